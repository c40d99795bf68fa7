/*
 * Asks how to handle a file picked outside the working folder. The dialog shows a copy option, a
 * separator line, and then one radio button for each row of the linkChoices table. The same table
 * drives both the constructor and result(), so adding a row adds a button and a possible result
 * together. result() returns the choice of the first checked table button. When none of them is
 * checked, the copy button is the one that is on, so result() reports Kopieren.
 */
#include "dialogs/forms/kopieren1.h"

#include "dialogs/kit/dialog_fields.h"
#include "dialogs/kit/dialog_form.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Gives the label an object name so it can be looked up by that name, like the other controls.
QLabel* namedLabel(QWidget* parent, const QString& name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

// The options of not copying, below the line.
struct LinkChoice {
    const char* name;
    const char* caption; // UTF-8
    CopyChoice choice;
};
// The row order here is the top-to-bottom order of the buttons. result() also checks the rows in
// this order.
constexpr LinkChoice linkChoices[] = {
    {"Opt_relativer_Pfad", "relativen Pfad übernehmen ", CopyChoice::Relativ},
    {"Opt_absoluter_Pfad", "absoluten Pfad übernehmen ", CopyChoice::Absolut},
    {"Opt_ohne_Pfad", "ohne Pfadangabe ", CopyChoice::Ohne},
};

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
    QRadioButton* copy =
        optionButton(this, QStringLiteral("Opt_kopieren"),
                     QStringLiteral("Datei in das aktuelle Verzeichnis kopieren "));
    column->addWidget(copy);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Linie1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    column->addWidget(line);
    column->addWidget(
        namedLabel(this, QStringLiteral("Bezeichnung3"), QStringLiteral("Datei NICHT kopieren:")));
    for (const LinkChoice& choice : linkChoices) {
        QRadioButton* option =
            optionButton(this, QLatin1String(choice.name), QString::fromUtf8(choice.caption));
        // Only the relative option depends on the input. With relativeOffered false, Relativ is
        // greyed out, while Absolut and Ohne stay enabled.
        option->setEnabled(choice.choice != CopyChoice::Relativ || input.relativeOffered);
        column->addWidget(option);
    }
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    column->addLayout(createOkCancelRow(ok, cancel));

    // Copying is preselected, so OK without any other choice yields Kopieren through the fallback
    // in result().
    copy->setChecked(true);
    fixSizeTwips(4695, 3180);
}

kopieren1::Result kopieren1::result() const {
    for (const LinkChoice& choice : linkChoices) {
        if (checkedIn(*this, choice.name))
            return {choice.choice};
    }
    // Reached when no link option is checked, which means the copy button is on.
    return {CopyChoice::Kopieren};
}
