#include "dialogs/forms/kopieren1.h"

#include "dialogs/kit/dialog_form.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QLabel* namedLabel(QWidget* parent, const QString& name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

kopieren1::kopieren1(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("kopieren1"), QStringLiteral("Tessilor"), parent) {
    auto* column = new QVBoxLayout(this);
    column->addWidget(
        namedLabel(this, QStringLiteral("Bezeichnung1"),
                   QStringLiteral("Die gewählte Datei befindet sich nicht im aktuellen")));
    column->addWidget(
        namedLabel(this, QStringLiteral("Bezeichnung2"),
                   QStringLiteral("Arbeitsverzeichnis von Tessilor. Was soll geschehen?")));
    Opt_kopieren = optionButton(this, QStringLiteral("Opt_kopieren"),
                                QStringLiteral("Datei in das aktuelle Verzeichnis kopieren "));
    column->addWidget(Opt_kopieren);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Linie1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    column->addWidget(line);
    column->addWidget(
        namedLabel(this, QStringLiteral("Bezeichnung3"), QStringLiteral("Datei NICHT kopieren:")));
    Opt_relativer_Pfad = optionButton(this, QStringLiteral("Opt_relativer_Pfad"),
                                      QStringLiteral("relativen Pfad übernehmen "));
    Opt_absoluter_Pfad = optionButton(this, QStringLiteral("Opt_absoluter_Pfad"),
                                      QStringLiteral("absoluten Pfad übernehmen "));
    Opt_ohne_Pfad =
        optionButton(this, QStringLiteral("Opt_ohne_Pfad"), QStringLiteral("ohne Pfadangabe "));
    for (QRadioButton* option : {Opt_relativer_Pfad, Opt_absoluter_Pfad, Opt_ohne_Pfad})
        column->addWidget(option);
    Bef_OK = createOkButton();
    Bef_Abbrechen = createCancelButton();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Bef_OK);
    buttons->addWidget(Bef_Abbrechen);
    column->addLayout(buttons);

    Opt_kopieren->setChecked(true);
    Opt_relativer_Pfad->setEnabled(input.relativeOffered);
    fixSizeTwips(4695, 3180);
}

kopieren1::Result kopieren1::result() const {
    if (Opt_relativer_Pfad->isChecked())
        return {CopyChoice::Relativ};
    if (Opt_absoluter_Pfad->isChecked())
        return {CopyChoice::Absolut};
    if (Opt_ohne_Pfad->isChecked())
        return {CopyChoice::Ohne};
    return {CopyChoice::Kopieren};
}
