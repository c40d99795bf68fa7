/*
 * Builds the dialog for five further browsers. A grid holds three labels, then one row per browser
 * with a caption box, a path box and a browse button that is wired to the opener's program
 * chooser. The boxes carry numbered object names, TXT_EintragN and TXT_BrowserN. result() finds
 * them again by those names and trims their texts into the five settings entries.
 */
#include "dialogs/forms/weitere_browser.h"

#include "codec/blanks.h"
#include "dialogs/kit/dialog_fields.h"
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
    // The heading spans all three columns, and the path label spans the path and button columns.
    grid->addWidget(made[0], 0, 0, 1, 3);
    grid->addWidget(made[1], 1, 0);
    grid->addWidget(made[2], 1, 1, 1, 2);
    // Rows 0 to 4 index browsers[row] and sit in grid rows 2 to 6. Object names count from 1, so
    // row 0 gives TXT_Eintrag1 and TXT_Browser1.
    for (int row = 0; row < 5; ++row) {
        const QString number = QString::number(row + 1);
        QLineEdit* caption = lineEdit(this, QStringLiteral("TXT_Eintrag") + number);
        caption->setText(browsers[row].caption);
        caption->setAccessibleName(QStringLiteral("Browser ") + number);
        QLineEdit* path = lineEdit(this, QStringLiteral("TXT_Browser") + number);
        path->setText(browsers[row].path);
        path->setAccessibleName(QStringLiteral("Pfad des Browsers ") + number);
        path->setMinimumWidth(280);
        QToolButton* browse = browseButton(this, QStringLiteral("Bef_Suchen") + number,
                                           QStringLiteral("Browser suchen ") + number);
        grid->addWidget(caption, row + 2, 0);
        grid->addWidget(path, row + 2, 1);
        grid->addWidget(browse, row + 2, 2);
        connectProgramBrowse(browse, path, caption, input.browseForProgram);
        // Only the first row's boxes become buddies, so each column label's shortcut focuses the
        // top entry.
        if (row == 0) {
            made[1]->setBuddy(caption);
            made[2]->setBuddy(path);
        }
    }
    // createOkCancelRow fills ok and cancel, which are not used afterwards. Grid row 7 follows the
    // last browser row.
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    grid->addLayout(createOkCancelRow(ok, cancel), 7, 0, 1, 3);
    // Fixed at its size hint, so the dialog cannot be resized.
    setFixedSize(sizeHint());
}

WeitereBrowser::Result WeitereBrowser::result() const {
    Result chosen;
    for (int row = 0; row < 5; ++row) {
        // Names are rebuilt exactly as in the constructor; for example row 4 reads TXT_Eintrag5
        // and TXT_Browser5, and a mismatch trips textIn's assertion.
        const QByteArray number = QByteArray::number(row + 1);
        chosen.browsers[row] = {trimBlanks(textIn(*this, ("TXT_Eintrag" + number).constData())),
                                trimBlanks(textIn(*this, ("TXT_Browser" + number).constData()))};
    }
    return chosen;
}
