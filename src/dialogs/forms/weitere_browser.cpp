#include "dialogs/forms/weitere_browser.h"

#include "codec/blanks.h"
#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/program_browse.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

WeitereBrowser::WeitereBrowser(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("WeitereBrowser"), QStringLiteral("Weitere Browser wählen"),
                     parent) {
    const settings::FurtherBrowsers& browsers = input.browsers;
    auto* grid = new QGridLayout(this);
    const struct {
        const char* name;
        const char* text;
    } labels[] = {
        {"Bezeichnung1", "Pfade und Dateinamen der alternativen HTML-Browser."},
        {"Bezeichnung2", "Browser:"},
        {"Bezeichnung3", "Pfad und Dateiname des Browsers:"},
    };
    QLabel* made[3];
    for (int i = 0; i < 3; ++i) {
        made[i] = new QLabel(QString::fromUtf8(labels[i].text), this);
        made[i]->setObjectName(QString::fromLatin1(labels[i].name));
    }
    grid->addWidget(made[0], 0, 0, 1, 3);
    grid->addWidget(made[1], 1, 0);
    grid->addWidget(made[2], 1, 1, 1, 2);
    for (int row = 0; row < 5; ++row) {
        const QString number = QString::number(row + 1);
        TXT_Eintrag[row] = lineEdit(this, QStringLiteral("TXT_Eintrag") + number);
        TXT_Eintrag[row]->setText(browsers[row].caption);
        TXT_Eintrag[row]->setAccessibleName(QStringLiteral("Browser ") + number);
        TXT_Browser[row] = lineEdit(this, QStringLiteral("TXT_Browser") + number);
        TXT_Browser[row]->setText(browsers[row].path);
        TXT_Browser[row]->setAccessibleName(QStringLiteral("Pfad des Browsers ") + number);
        TXT_Browser[row]->setMinimumWidth(280);
        Bef_Suchen[row] = browseButton(this, QStringLiteral("Bef_Suchen") + number,
                                       QStringLiteral("Browser suchen ") + number);
        grid->addWidget(TXT_Eintrag[row], row + 2, 0);
        grid->addWidget(TXT_Browser[row], row + 2, 1);
        grid->addWidget(Bef_Suchen[row], row + 2, 2);
        connect(Bef_Suchen[row], &QToolButton::clicked, this,
                [this, row, browse = input.browseForProgram] {
                    if (const auto chosen = browse()) {
                        TXT_Browser[row]->setText(*chosen);
                        TXT_Eintrag[row]->setText(programCaption(*chosen));
                    }
                    TXT_Browser[row]->setFocus();
                });
    }
    made[1]->setBuddy(TXT_Eintrag[0]);
    made[2]->setBuddy(TXT_Browser[0]);
    Bef_OK = createOkButton();
    Bef_Abbrechen = createCancelButton();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Bef_OK);
    buttons->addWidget(Bef_Abbrechen);
    grid->addLayout(buttons, 7, 0, 1, 3);
    setFixedSize(sizeHint());
}

WeitereBrowser::Result WeitereBrowser::result() const {
    Result chosen;
    for (int row = 0; row < 5; ++row)
        chosen.browsers[row] = {trimBlanks(TXT_Eintrag[row]->text()),
                                trimBlanks(TXT_Browser[row]->text())};
    return chosen;
}
