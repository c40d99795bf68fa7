#pragma once

#include "insert/insertion_forms.h"

#include <QString>

// Markup of the form dialogs: the form element, its input fields, choice fields and
// buttons. Field texts are taken as typed and trimmed of blanks; a '"' in an
// attribute value is written as "&quot;", nothing else is escaped.

// The datalist behind an input field: written while the box is checked, even
// without a name.
struct DatalistChoice {
    bool on = false;
    QString name;
};

enum class FormEncoding { TextPlain, UrlEncoded, Multipart };

// The form element wrapped around the selection.
struct FormFields {
    bool toUrl = false; // else to an e-mail address
    QString address;    // "mailto:" in any case at its start is dropped
    QString subject;    // e-mail only
    FormEncoding encoding = FormEncoding::TextPlain;
    bool get = false; // else post
    QString charset;
    QString target;
};
Insertion formMarkup(const FormFields& fields, const QString& selection);
// The form's action: the URL, or "mailto:" and the address with "?subject=" and the
// subject behind it.
QString formAction(bool toUrl, const QString& address, const QString& subject);

// An input element. Its attributes follow in one order, each only when its field is
// not empty or its box checked; a dialog leaves the fields it lacks empty.
struct InputFields {
    QString type;
    QString name; // always written
    QString value;
    QString size;
    QString minlength;
    QString maxlength;
    QString min;
    QString max;
    QString step;
    QString placeholder;
    DatalistChoice list;
    bool readonly = false;
    bool disabled = false;
    bool required = false;
};
Insertion inputMarkup(const InputFields& fields);

// A hidden field: name and value always written.
struct HiddenFields {
    QString name;
    QString value;
};
Insertion hiddenMarkup(const HiddenFields& fields);

struct TextareaFields {
    QString name;
    QString value; // its line breaks stay
    QString cols;
    QString rows;
    QString wrap; // "soft", "hard", "off", or empty for the browser's own
    QString minlength;
    QString maxlength;
    QString placeholder;
    bool readonly = false;
    bool disabled = false;
    bool required = false;
};
Insertion textareaMarkup(const TextareaFields& fields);

// A radio button or check box with its visible text behind it.
struct ChoiceFields {
    QString type; // "radio" or "checkbox"
    QString name;
    QString value;
    QString text;
    bool checked = false;
    bool disabled = false;
    bool required = false;
};
Insertion choiceMarkup(const ChoiceFields& fields);

// A selection list wrapped around the selection (its option lines).
struct SelectFields {
    QString name;
    bool listBox = false; // else pull-down, size 1
    QString size;
    bool multiple = false;
    bool disabled = false;
    bool required = false;
};
Insertion selectMarkup(const SelectFields& fields, const QString& selection);
// The rows of a list box: a text that reads as a number below 2 becomes "2".
QString listBoxSize(const QString& size);

struct OptionFields {
    QString value;
    QString text;
    bool selected = false;
    bool disabled = false;
};
Insertion optionMarkup(const OptionFields& fields);

struct OptGroupFields {
    QString label;
    bool disabled = false;
};
Insertion optGroupMarkup(const OptGroupFields& fields, const QString& selection);

// A label wrapped around the selection.
Insertion labelMarkup(const QString& forId, const QString& selection);

struct SubmitResetFields {
    bool reset = false;
    QString value;
};
Insertion submitResetMarkup(const SubmitResetFields& fields);

enum class ImageAlign { Standard, Left, Right, Top, Middle, Bottom };

// An image button; in the CSS form border, alignment and spacing become a style.
struct ImageButtonFields {
    QString src;
    QString alt;
    QString border = QStringLiteral("0");
    QString hspace;
    QString vspace;
    QString width;
    QString height;
    ImageAlign align = ImageAlign::Standard;
};
Insertion imageButtonMarkup(const ImageButtonFields& fields, bool css);

// An input push button: name, value and onclick always written.
struct PushButtonFields {
    QString name;
    QString value;
    QString onclick;
};
Insertion pushButtonMarkup(const PushButtonFields& fields);

enum class ButtonType { Submit, Reset, Button };

// A button element with its text as content.
struct ButtonElementFields {
    ButtonType type = ButtonType::Submit;
    QString text;
    QString name;
    QString value;
    QString onclick;
};
Insertion buttonElementMarkup(const ButtonElementFields& fields);
