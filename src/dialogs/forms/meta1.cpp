/*
 * Builds the meta dialog in three group boxes: HTML 5, HTML 4 and search engines. Each group is
 * laid out as a label-and-field grid. Both charset combos are built from the single charsets list;
 * the HTML 4 one prefixes each entry with a content-type string. result() copies the two combo
 * texts directly and reads the seven line edits through the texts table by object name. An event
 * filter selects a line edit's existing text when the field gains focus.
 */
#include "dialogs/forms/meta1.h"

#include "dialogs/kit/dialog_fields.h"
#include "dialogs/kit/dialog_form.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QStringList charsets{QStringLiteral("Windows-1252"), QStringLiteral("ISO-8859-1"),
                           QStringLiteral("ISO-8859-15"), QStringLiteral("UTF-8")};
// Index of "UTF-8" in charsets; reordering that list means changing this number too.
constexpr int Utf8Entry = 3;

// Each object name here must match a name given to textField in the constructor. Otherwise that
// MetaFields member is not filled from its field.
constexpr TextMember<MetaFields> texts[] = {
    {"TXT_language", &MetaFields::language},   {"TXT_viewport", &MetaFields::viewport},
    {"TXT_generator", &MetaFields::generator}, {"TXT_robots", &MetaFields::robots},
    {"TXT_author", &MetaFields::author},       {"TXT_description", &MetaFields::description},
    {"TXT_keywords", &MetaFields::keywords},
};

// Builds the entries as prefix plus charset, e.g. "text/html; charset=" gives "text/html;
// charset=UTF-8". The box preselects UTF-8 when utf8 is set and the first entry, Windows-1252,
// otherwise.
QComboBox* charsetBox(QWidget* parent, const QString& name, const QString& caption,
                      const QString& prefix, bool utf8) {
    QStringList entries;
    for (const QString& charset : charsets)
        entries << prefix + charset;
    QComboBox* box = comboBox(parent, name, caption, entries, true);
    box->setCurrentIndex(utf8 ? Utf8Entry : 0);
    return box;
}

// The caption doubles as the accessible name of the group.
QGroupBox* frame(QWidget* parent, const QString& caption) {
    auto* box = new QGroupBox(caption, parent);
    box->setAccessibleName(caption);
    return box;
}

// Every group gets the same 90-pixel minimum for its label column, which keeps the three grids
// aligned one below the other.
void fill(QGroupBox* frame, std::initializer_list<FieldRow> rows) {
    auto* grid = new QGridLayout(frame);
    grid->setColumnMinimumWidth(0, 90);
    addFieldRows(grid, rows);
}

QLineEdit* textField(QWidget* parent, const QString& name, const QString& text = QString()) {
    QLineEdit* field = lineEdit(parent, name);
    field->setText(text);
    field->setMinimumWidth(300);
    return field;
}

} // namespace

Meta1::Meta1(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Meta1"), QStringLiteral("META"), parent) {
    auto* column = new QVBoxLayout(this);
    // The dialog takes the layout's size and cannot be resized.
    column->setSizeConstraint(QLayout::SetFixedSize);
    // Controls are created inside their group, one group after the other.
    QGroupBox* html5 = frame(this, QStringLiteral("HTML 5"));
    Kombi_charset = charsetBox(html5, QStringLiteral("Kombi_charset"), QStringLiteral("charset"),
                               QString(), input.utf8);
    QLineEdit* viewport = textField(html5, QStringLiteral("TXT_viewport"),
                                    QStringLiteral("width=device-width, initial-scale=1.0"));
    fill(html5,
         {{QStringLiteral("charset"), Kombi_charset}, {QStringLiteral("viewport"), viewport}});

    QGroupBox* html4 = frame(this, QStringLiteral("HTML 4"));
    Kombi_content_type =
        charsetBox(html4, QStringLiteral("Kombi_content_type"), QStringLiteral("content-type"),
                   QStringLiteral("text/html; charset="), input.utf8);
    QLineEdit* language = textField(html4, QStringLiteral("TXT_language"), QStringLiteral("de"));
    fill(html4, {{QStringLiteral("content-type"), Kombi_content_type},
                 {QStringLiteral("language"), language}});

    QGroupBox* search = frame(this, QStringLiteral("Angaben für Suchmaschinen"));
    QLineEdit* generator = textField(search, QStringLiteral("TXT_generator"), input.generator);
    QLineEdit* robots =
        textField(search, QStringLiteral("TXT_robots"), QStringLiteral("index, follow"));
    QLineEdit* author = textField(search, QStringLiteral("TXT_author"), input.author);
    QLineEdit* description = textField(search, QStringLiteral("TXT_description"));
    QLineEdit* keywords = textField(search, QStringLiteral("TXT_keywords"));
    fill(search, {{QStringLiteral("generator"), generator},
                  {QStringLiteral("robots"), robots},
                  {QStringLiteral("author"), author},
                  {QStringLiteral("description"), description},
                  {QStringLiteral("keywords"), keywords}});

    // Only the line edits get the filter, so only they select their text on focus; the combos keep
    // the normal behaviour.
    for (QLineEdit* field : {viewport, language, generator, robots, author, description, keywords})
        field->installEventFilter(this);
    column->addWidget(html5);
    column->addWidget(html4);
    column->addWidget(search);

    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    column->addLayout(createOkCancelRow(ok, cancel));
}

Meta1::Result Meta1::result() const {
    Result result;
    result.charset = Kombi_charset->currentText();
    result.contentType = Kombi_content_type->currentText();
    // Fills the remaining seven text members from the fields listed in texts.
    readTexts<Result>(*this, texts, result);
    return result;
}

bool Meta1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // Empty fields are skipped. The zero-delay timer runs selectAll after the line edit has
        // handled the focus change and any click that caused it.
        if (auto* field = qobject_cast<QLineEdit*>(watched); field && !field->text().isEmpty())
            QTimer::singleShot(0, field, &QLineEdit::selectAll);
    }
    // The event is passed on, so focus handling continues as usual.
    return TessilorDialog::eventFilter(watched, event);
}
