/*
 * Builds the preview-browser dialog: two caption lines, a path field with a program browse button,
 * and an OK/Cancel row in one grid. The field starts with the saved path, or with the first
 * installed browser when the saved path is blank. result() returns the field's text trimmed.
 */
#include "dialogs/forms/browse.h"

#include "codec/blanks.h"
#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/program_browse.h"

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
    path_ = lineEdit(this, QStringLiteral("TXT_Browser"));
    path_->setMinimumWidth(320);
    label2->setBuddy(path_);
    QToolButton* browse =
        browseButton(this, QStringLiteral("Bef_Suchen"), QStringLiteral("Browser suchen"));
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QHBoxLayout* buttons = createOkCancelRow(ok, cancel);
    grid->addWidget(label1, 0, 0, 1, 2);
    grid->addWidget(label2, 1, 0, 1, 2);
    grid->addWidget(path_, 2, 0);
    grid->addWidget(browse, 2, 1);
    grid->addLayout(buttons, 3, 0, 1, 2);

    // A path of blanks only counts as empty. QStringList::value(0) gives an empty string when no
    // browser is listed, so the field then starts empty.
    const QString path = trimBlanks(input.browserPath);
    path_->setText(path.isEmpty() ? input.installedBrowsers.value(0) : path);
    connectProgramBrowse(browse, path_, nullptr, input.browseForProgram);
    // Fixed to the laid-out size, so the dialog cannot be resized.
    setFixedSize(sizeHint());
}

Browse::Result Browse::result() const {
    return {trimBlanks(path_->text())};
}
