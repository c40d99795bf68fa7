#include "dialogs/forms/textarea.h"

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"
#include "dialogs/kit/raw_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPlainTextEdit* valueBox(QWidget* parent, bool umlaute) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QStringLiteral("TXT_Value"));
    box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    box->setTabChangesFocus(true);
    KeyFilter::install(box, KeyFilter::Kind::Entity, [umlaute] { return umlaute; });
    return box;
}

QLineEdit* digits(QWidget* parent, const char* name) {
    return filteredField(parent, QString::fromLatin1(name), KeyFilter::Kind::Digit, 4);
}

} // namespace

Textarea::Textarea(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Textarea"), QStringLiteral("TEXTAREA"), parent),
      TXT_Name(nameField(this)), Kombi_wrap(listCombo(this, QStringLiteral("Kombi_wrap"),
                                                      {"Standard", "Soft", "Hard", "Off"})),
      TXT_Value(valueBox(this, input.umlaute)),
      TXT_Placeholder(entityField(this, QStringLiteral("TXT_Placeholder"), input.umlaute)),
      TXT_Cols(digits(this, "TXT_Cols")), TXT_Rows(digits(this, "TXT_Rows")),
      TXT_Minlength(digits(this, "TXT_Minlength")), TXT_Maxlength(digits(this, "TXT_Maxlength")),
      Kontr_readonly(checkBox(this, QStringLiteral("Kontr_readonly"), ReadonlyCaption)),
      Kontr_disabled(checkBox(this, QStringLiteral("Kontr_disabled"), DisabledCaption)),
      Kontr_required(checkBox(this, QStringLiteral("Kontr_required"), RequiredCaption)) {
    showRawText(TXT_Value, input.selection);

    QVBoxLayout* column = formColumn(this);
    auto* grid = new QGridLayout;
    // The wrap choice beside the name; value and placeholder span both columns.
    addFieldRows(grid, {{QStringLiteral("Objektname:"), TXT_Name}});
    grid->addWidget(labelFor(Kombi_wrap, QStringLiteral("Zeilenumbruch:")), 0, 2);
    grid->addWidget(Kombi_wrap, 0, 3);
    grid->addWidget(labelFor(TXT_Value, QStringLiteral("Vorgabetext:")), 1, 0);
    grid->addWidget(TXT_Value, 1, 1, 1, 3);
    grid->addWidget(labelFor(TXT_Placeholder, QStringLiteral("Platzhalter:")), 2, 0);
    grid->addWidget(TXT_Placeholder, 2, 1, 1, 3);
    column->addLayout(grid);
    column->addLayout(fieldLine({{QStringLiteral("Spalten:"), TXT_Cols},
                                 {QStringLiteral("Zeilen:"), TXT_Rows},
                                 {QStringLiteral("MinLength:"), TXT_Minlength},
                                 {QStringLiteral("MaxLength:"), TXT_Maxlength}}));
    QPushButton* ok = createOkButton();
    ok->setDefault(false);
    addButtonRow(column, ok, createCancelButton(),
                 stacked({Kontr_readonly, Kontr_disabled, Kontr_required}));
    fixSizeTwips(6285, 3555);
}

Textarea::Result Textarea::result() const {
    static constexpr const char* wraps[] = {"", "soft", "hard", "off"};
    Result r;
    r.name = TXT_Name->text();
    r.value = rawText(TXT_Value);
    r.cols = TXT_Cols->text();
    r.rows = TXT_Rows->text();
    r.wrap = QString::fromLatin1(wraps[Kombi_wrap->currentIndex()]);
    r.minlength = TXT_Minlength->text();
    r.maxlength = TXT_Maxlength->text();
    r.placeholder = TXT_Placeholder->text();
    r.readonly = Kontr_readonly->isChecked();
    r.disabled = Kontr_disabled->isChecked();
    r.required = Kontr_required->isChecked();
    return r;
}
