/*
 * Builds the FORM dialog, which sends a form either to a mailto: address with an optional subject
 * or to a URL. It fills its controls from an existing form start tag and writes them back as
 * attribute changes through the fields table. The one action attribute is split into receiver
 * kind, address and subject on reading, and rebuilt from those three controls on writing.
 * Switching the receiver option goes through sendTo, which resets the address prefix and the
 * encoding. result() gathers every control into FormFields for the caller.
 */
#include "dialogs/forms/form1.h"

#include "dialogs/kit/dialog_fields.h"
#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/element_fields.h"
#include "dialogs/kit/form_controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using Shape = ElementField::Shape;

// The order gives the index that checkedIndex returns and FormEncoding is cast from: 0 text/plain,
// 1 url-encoded, 2 multipart. encodingOf relies on index 1 being url-encoded.
constexpr OptionChoice encodings[] = {
    {"Opt_text_plain", "text/plain "},
    {"Opt_urlencoded", "application/x-www-form-urlencoded "},
    {"Opt_multipart", "multipart/form-data "},
};
// Index 0 is get and index 1 is post; the constructor checks post.
constexpr OptionChoice methods[] = {
    {"Opt_get", "get "},
    {"Opt_post", "post "},
};

// Shared tooltips: the first goes to text/plain and get, the second to url-encoded and post.
const QString forEmail = QStringLiteral("Geeignet für den Versand per eMail.");
const QString standard = QStringLiteral("Standardversand als speziell codierter Text.");

// Finds the option by object name inside the frame and gives it the tooltip.
void setTip(QGroupBox* frame, const char* name, const QString& tip) {
    optionIn(frame, name)->setToolTip(tip);
}

// A combo box that takes typed text too, as typed.
QComboBox* editableCombo(QWidget* parent, const QString& name,
                         std::initializer_list<const char*> items) {
    QComboBox* combo = listCombo(parent, name, items);
    takeTypedText(combo);
    return combo;
}

// The action stands for the kind of receiver, the address and the subject together:
// "mailto:" and the address with "?subject=" and the subject behind it, or a URL.
constexpr QLatin1StringView subjectKey("?subject=");

// The test ignores case, so "MAILTO:" also counts as an e-mail receiver; every other action, an
// empty one included, is treated as a URL.
bool toMail(const QString& action) {
    return action.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
}

qsizetype subjectAt(const QString& action) {
    return toMail(action) ? action.indexOf(subjectKey, 0, Qt::CaseInsensitive) : -1;
}

// Read as the state of Opt_URL: "1" for any action that is not mailto, an empty one included, and
// empty for a mailto action.
ShownValue toUrlOf(const markup::Tag& start) {
    return toMail(attributeValue(start, "action")) ? QString() : QStringLiteral("1");
}

ShownValue addressOf(const markup::Tag& start) {
    const QString action = attributeValue(start, "action");
    return action.left(subjectAt(action));
}

// The subject is the text after the key: 12 plus the 9 characters of "?subject=" gives 21, so the
// example above yields "Hi". Without the key the subject is empty.
ShownValue subjectOf(const markup::Tag& start) {
    const QString action = attributeValue(start, "action");
    const qsizetype at = subjectAt(action);
    return at < 0 ? QString() : action.mid(at + subjectKey.size());
}

// Shared by all three action fields. Whichever of them is written, the whole action is rebuilt
// from the current URL option, address field and subject field, and never from the tag.
QList<markup::ElementChange> writeAction(const QWidget& dialog, const markup::Tag&, bool) {
    return {markup::ElementChange::setAttribute(QStringLiteral("action"),
                                                formAction(checkedIn(dialog, "Opt_URL"),
                                                           textIn(dialog, "TXT_eMail"),
                                                           textIn(dialog, "TXT_Betreff")))};
}

constexpr ChoiceSpelling encodingSpellings[] = {{"text/plain", "", ""},
                                                {"application/x-www-form-urlencoded", "", ""},
                                                {"multipart/form-data", "", ""}};
// Describes enctype as a choice among encodingSpellings, which list the encodings in the same
// order as the option frame.
constexpr ElementField encodingField{"Codierung", Shape::Choice, "enctype", "", encodingSpellings};

// Without enctype a form is sent url-encoded.
ShownValue encodingOf(const markup::Tag& start) {
    // When enctype is present, choiceIn finds its index; when it is absent, index 1 is shown. So a
    // tag with no enctype shows "1" and checks Opt_urlencoded.
    return QString::number(
        start.attribute(QStringLiteral("enctype")) ? choiceIn(start, encodingField) : 1);
}

// The shown index goes through the generic choice field, which turns it into the matching enctype
// spelling; css is passed on unchanged.
QList<markup::ElementChange> writeEncoding(const ShownValue& index, bool css) {
    return changesFor(encodingField, index, css);
}

// Same order as methods, so index 0 reads and writes get, and index 1 post.
constexpr ChoiceSpelling methodSpellings[] = {{"get", "", ""}, {"post", "", ""}};

// Pairs each control, by object name, with how it is read from a form start tag and written back.
// The first three entries all read from and write to the one action attribute.
constexpr ElementField fields[] = {
    customField("Opt_URL", toUrlOf, writeAction),
    customField("TXT_eMail", addressOf, writeAction),
    customField("TXT_Betreff", subjectOf, writeAction),
    customField("Codierung", encodingOf, writeEncoding),
    // The frame "Übertragung", its name in Latin-1.
    {"\xDC"
     "bertragung",
     Shape::Choice, "method", "", methodSpellings},
    {"Kombi_Zeichensatz", Shape::Text, "accept-charset"},
    {"Kombi_Target", Shape::Text, "target"},
};

// Control names that result() reads into FormFields. Opt_get unchecked means post, since the
// method frame has only the two options.
constexpr TextMember<FormFields> texts[] = {{"TXT_eMail", &FormFields::address},
                                            {"TXT_Betreff", &FormFields::subject}};
constexpr CheckMember<FormFields> checks[] = {{"Opt_URL", &FormFields::toUrl},
                                              {"Opt_get", &FormFields::get}};

} // namespace

// Defaults are set before the signals are connected: post is checked, the character set follows
// input.utf8, and the target starts with no entry.
Form1::Form1(const Input& input, QWidget* parent)
    : ProtocolDialog(QStringLiteral("Form1"), QStringLiteral("FORM"), parent) {
    QRadioButton* toMail = optionButton(this, QStringLiteral("Opt_eMail"),
                                        QStringLiteral("Formular-Versand an eine eMail-Adresse "));
    QRadioButton* toUrl = optionButton(this, QStringLiteral("Opt_URL"),
                                       QStringLiteral("Übergabe an eine URL (Script-Programm) "));
    // Kept as a member because sendTo and showEvent both move its caret.
    address_ = named(lineEdit(this, QStringLiteral("TXT_eMail")), QStringLiteral("TXT_eMail"),
                     QStringLiteral("eMail-Adresse oder URL"));
    subject_ = lineEdit(this, QStringLiteral("TXT_Betreff"));
    // encoding_ is kept for sendTo and result(), which check and read it by index.
    encoding_ = optionFrame(this, QStringLiteral("Codierung"), encodings);
    setTip(encoding_, "Opt_text_plain", forEmail);
    setTip(encoding_, "Opt_urlencoded", standard);
    setTip(encoding_, "Opt_multipart", QStringLiteral("Geeignet auch für den Upload von Dateien."));
    QGroupBox* method = optionFrame(this, QStringLiteral("Übertragung"), methods);
    setTip(method, "Opt_get", forEmail);
    setTip(method, "Opt_post", standard);
    QComboBox* charset = editableCombo(this, QStringLiteral("Kombi_Zeichensatz"),
                                       {"Windows-1252", "ISO-8859-1", "ISO-8859-15", "UTF-8"});
    QComboBox* target =
        editableCombo(this, QStringLiteral("Kombi_Target"), {"_self", "_top", "_blank", "_parent"});
    optionIn(method, "Opt_post")->setChecked(true);
    charset->setCurrentText(input.utf8 ? QStringLiteral("UTF-8") : QStringLiteral("Windows-1252"));
    // Index -1 leaves the editable target empty, so result() returns an empty target unless the
    // user picks or types one.
    target->setCurrentIndex(-1);

    // formBody takes the receiver options and the address, the subject row, and the encoding
    // frame. The two combos and the method frame are added below them in one row.
    QVBoxLayout* column = formBody(this, {toMail, toUrl, address_},
                                   {{QStringLiteral("Betreff der eMail:"), subject_}}, {encoding_});
    auto* combos = new QGridLayout;
    addFieldRows(combos,
                 {{QStringLiteral("Zeichensatz:"), charset}, {QStringLiteral("Target:"), target}});
    auto* lower = new QHBoxLayout;
    lower->addLayout(combos);
    lower->addWidget(method);
    column->addLayout(lower);
    QPushButton* ok = createOkButton();
    addButtonRow(column, ok, createCancelButton());

    // Only the option being switched on acts. Exclusive radio buttons also toggle the one that
    // goes off, and without this check sendTo would run twice.
    connect(toMail, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            sendTo(false);
    });
    connect(toUrl, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            sendTo(true);
    });
    // This must come after the connects: the first check fires toggled, so the dialog opens with
    // "mailto:", the subject enabled and text/plain checked.
    toMail->setChecked(true);
    fixSizeTwips(5325, 5400);
}

void Form1::sendTo(bool url) {
    enableField(subject_, !url);
    checkIndex(encoding_, int(url ? FormEncoding::Multipart : FormEncoding::TextPlain));
    address_->setText(url ? QStringLiteral("https://") : QStringLiteral("mailto:"));
    address_->setFocus();
    address_->end(false);
}

// A zero timeout moves the caret only after the focus handling of showing has finished. With
// address_ as the context object, the call is dropped if the field no longer exists.
void Form1::showEvent(QShowEvent* event) {
    TessilorDialog::showEvent(event);
    // Showing focuses the address as if tabbed to, which selects it; the caret
    // belongs behind the prefix instead.
    QTimer::singleShot(0, address_, [this] { address_->end(false); });
}

// Address, subject, toUrl and get come through the tables. The encoding is the checked index cast
// to FormEncoding. Charset and target are the combos' current text, whether picked or typed.
Form1::Result Form1::result() const {
    Result r;
    readTexts<Result>(*this, texts, r);
    readChecks<Result>(*this, checks, r);
    r.encoding = static_cast<FormEncoding>(checkedIndex(encoding_));
    r.charset = findChild<const QComboBox*>(QStringLiteral("Kombi_Zeichensatz"))->currentText();
    r.target = findChild<const QComboBox*>(QStringLiteral("Kombi_Target"))->currentText();
    return r;
}

// The span views the static fields table, so it stays valid for the life of the program.
std::span<const ElementField> Form1::elementFields() {
    return fields;
}
