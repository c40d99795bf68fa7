#include "dialogs/kit/text_rows.h"

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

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

QLineEdit* textBox(const QWidget* dialog, const char* name) {
    auto* box = dialog->findChild<QLineEdit*>(QLatin1String(name));
    Q_ASSERT_X(box, "textBox", name);
    return box;
}

QString textIn(const QWidget* dialog, const char* name) {
    return textBox(dialog, name)->text();
}
