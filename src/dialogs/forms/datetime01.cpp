#include "dialogs/forms/datetime01.h"

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The example format of each entry of `Kombi_Type`.
constexpr const char* examples[] = {"2024-01-15", "16:05", "2024-01-15T16:05", "2024-W05",
                                    "2024-01"};

// Ctrl+C, Ctrl+X and Ctrl+V on a line edit, done here and consumed.
class ClipboardKeys : public QObject {
public:
    explicit ClipboardKeys(QLineEdit* box) : QObject(box) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (mods != Qt::ControlModifier)
            return false;
        auto* box = static_cast<QLineEdit*>(watched);
        QClipboard* clipboard = QGuiApplication::clipboard();
        switch (key->key()) {
        case Qt::Key_C:
        case Qt::Key_X:
            clipboard->clear();
            clipboard->setText(box->selectedText());
            if (key->key() == Qt::Key_X && box->hasSelectedText())
                box->del();
            return true;
        case Qt::Key_V:
            box->insert(clipboard->text());
            return true;
        default:
            return false;
        }
    }
};

QLineEdit* dateTimeField(QWidget* parent, const char* name) {
    QLineEdit* field =
        filteredField(parent, QString::fromLatin1(name), KeyFilter::Kind::DateTime, 0);
    new ClipboardKeys(field); // after the key filter, so it sees the keys first
    return field;
}

} // namespace

DateTime01::DateTime01(const Input&, QWidget* parent)
    : TessilorDialog(QStringLiteral("DateTime01"), QStringLiteral("DATE / TIME"), parent),
      Kombi_Type(listCombo(this, QStringLiteral("Kombi_Type"),
                           {"Date", "Time", "Datetime-local", "Week", "Month"})),
      TXT_Name(nameField(this)), TXT_Value(dateTimeField(this, "TXT_Value")),
      TXT_Min(dateTimeField(this, "TXT_Min")), TXT_Max(dateTimeField(this, "TXT_Max")),
      TXT_Step(filteredField(this, QStringLiteral("TXT_Step"), KeyFilter::Kind::Digit, 0)),
      Bezeichnung_Format(new QLabel(QString::fromLatin1(examples[0]), this)) {
    const DatalistControls list = datalistControls(this);
    Kontr_Kombi = list.box;
    TXT_List = list.name;
    Kontr_readonly = checkBox(this, QStringLiteral("Kontr_readonly"), ReadonlyCaption);
    Kontr_disabled = checkBox(this, QStringLiteral("Kontr_disabled"), DisabledCaption);
    Kontr_required = checkBox(this, QStringLiteral("Kontr_required"), RequiredCaption);
    Bezeichnung_Format->setObjectName(QStringLiteral("Bezeichnung_Format"));
    Bezeichnung_Format->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Bezeichnung_Format->setStyleSheet(QStringLiteral("color: blue"));

    QVBoxLayout* column = formColumn(this);
    auto* grid = new QGridLayout;
    addFieldRows(grid, {{QStringLiteral("INPUT TYPE"), Kombi_Type},
                        {QStringLiteral("Objektname:"), TXT_Name},
                        {QStringLiteral("Vorgabewert:"), TXT_Value}});
    column->addLayout(grid);
    column->addLayout(fieldLine({{QStringLiteral("MIN"), TXT_Min},
                                 {QStringLiteral("MAX"), TXT_Max},
                                 {QStringLiteral("STEP"), TXT_Step}}));
    auto* example = new QHBoxLayout;
    example->addWidget(new QLabel(QStringLiteral("Format für Value, Min und Max..."), this));
    example->addWidget(new QLabel(QStringLiteral("Beispiel:"), this));
    example->addWidget(Bezeichnung_Format);
    example->addStretch();
    column->addLayout(example);
    column->addLayout(datalistLine(Kontr_Kombi, TXT_List));
    QPushButton* ok = createOkButton();
    addButtonRow(column, ok, createCancelButton(),
                 stacked({Kontr_readonly, Kontr_disabled, Kontr_required}));

    connect(Kombi_Type, &QComboBox::currentIndexChanged, this, [this](int index) {
        Bezeichnung_Format->setText(QString::fromLatin1(examples[index]));
    });
    fixSizeTwips(6435, 4260);
}

DateTime01::Result DateTime01::result() const {
    Result r;
    r.type = Kombi_Type->currentText().toLower();
    r.name = TXT_Name->text();
    r.value = TXT_Value->text();
    r.min = TXT_Min->text();
    r.max = TXT_Max->text();
    r.step = TXT_Step->text();
    r.list = {Kontr_Kombi->isChecked(), TXT_List->text()};
    r.readonly = Kontr_readonly->isChecked();
    r.disabled = Kontr_disabled->isChecked();
    r.required = Kontr_required->isChecked();
    return r;
}
