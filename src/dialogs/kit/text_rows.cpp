/*
 * Builds dialogs of labelled text boxes from tables of rows. A row is a plain box or a box that
 * turns special letters into entities, and a path row also gets a browse button. Boxes are looked
 * up by object name. TextRowsDialog stacks its rows over an OK and Cancel row, fills the visible
 * text's box with the selection, and fixes its size.
 */
#include "dialogs/kit/text_rows.h"

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

void addTextRows(QWidget* dialog, QGridLayout* grid, std::span<const TextRow> rows, bool umlaute) {
    int row = grid->count() == 0 ? 0 : grid->rowCount();
    for (const TextRow& text : rows) {
        const QString name = QString::fromLatin1(text.name);
        QLineEdit* box =
            text.entities ? entityField(dialog, name, umlaute) : lineEdit(dialog, name);
        grid->addWidget(labelFor(box, QString::fromUtf8(text.caption)), row, 0);
        grid->addWidget(box, row++, 1);
    }
}

QLineEdit* addBrowseRow(QWidget* dialog, QGridLayout* grid, const TextRow& row,
                        const QString& whatItDoes, const BrowseForFile& browse,
                        std::function<void(const BrowsedFile&)> followUp) {
    QLineEdit* box = lineEdit(dialog, QString::fromLatin1(row.name));
    QToolButton* button = browseButton(dialog, QStringLiteral("Bef_Suchen"), whatItDoes);
    addFieldRows(grid, {{QString::fromUtf8(row.caption), box, button}});
    // The browse button writes a picked file into this box before the follow-up runs with the
    // browsed file.
    connectBrowseButton(button, box, browse, std::move(followUp));
    return box;
}

QLineEdit* textBox(const QWidget* dialog, const char* name) {
    auto* box = dialog->findChild<QLineEdit*>(QLatin1String(name));
    Q_ASSERT_X(box, "textBox", name);
    return box;
}

TextRowsDialog::TextRowsDialog(const Form& form, const Input& input, QWidget* parent)
    : TessilorDialog(QString::fromLatin1(form.name), QString::fromUtf8(form.caption), parent) {
    auto* grid = new QGridLayout(this);
    addTextRows(this, grid, form.rows, input.entities);
    // form.rows must not be empty, and both the first row's name and visibleText must name boxes
    // of the table. Otherwise textBox's assertion stops debug builds.
    textBox(this, form.rows.front().name)->setMinimumWidth(form.minimumWidth);
    textBox(this, form.visibleText)->setText(input.selectedText);
    QPushButton* ok;
    QPushButton* cancel;
    // createOkCancelRow receives the two pointers to fill them with the created buttons. Their row
    // spans both columns below the last text row.
    grid->addLayout(createOkCancelRow(ok, cancel), grid->rowCount(), 0, 1, 2);
    // Fixing the size to the size hint keeps the dialog from being resized.
    setFixedSize(sizeHint());
}
