#include "dialogs/forms/browse.h"

#include "codec/blanks.h"
#include "dialogs/kit/dialog_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

Browse::Browse(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Browse"), QStringLiteral("Browser auswählen"), parent) {
    auto* grid = new QGridLayout(this);
    auto* label1 = new QLabel(QStringLiteral("Pfad und Dateiname des HTML-Browsers"), this);
    label1->setObjectName(QStringLiteral("Bezeichnung1"));
    auto* label2 = new QLabel(QStringLiteral("für die Vorschau:"), this);
    label2->setObjectName(QStringLiteral("Bezeichnung2"));
    TXT_Browser = lineEdit(this, QStringLiteral("TXT_Browser"));
    TXT_Browser->setMinimumWidth(320);
    label2->setBuddy(TXT_Browser);
    Bef_Suchen = browseButton(this, QStringLiteral("Bef_Suchen"), QStringLiteral("Browser suchen"));
    Bef_OK = createOkButton();
    Bef_Abbrechen = createCancelButton();
    grid->addWidget(label1, 0, 0, 1, 2);
    grid->addWidget(label2, 1, 0, 1, 2);
    grid->addWidget(TXT_Browser, 2, 0);
    grid->addWidget(Bef_Suchen, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Bef_OK);
    buttons->addWidget(Bef_Abbrechen);
    grid->addLayout(buttons, 3, 0, 1, 2);

    const QString path = trimBlanks(input.browserPath);
    TXT_Browser->setText(path.isEmpty() ? input.installedBrowsers.value(0) : path);
    connect(Bef_Suchen, &QToolButton::clicked, this, [this, browse = input.browseForProgram] {
        if (const auto chosen = browse())
            TXT_Browser->setText(*chosen);
        TXT_Browser->setFocus();
    });
    setFixedSize(sizeHint());
}

Browse::Result Browse::result() const {
    return {trimBlanks(TXT_Browser->text())};
}
