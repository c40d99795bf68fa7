/*
 * Builds the markup the form dialogs insert: the form element, its fields, its lists, labels and
 * buttons. Each builder fills a StartTag attribute by attribute in a fixed order. It then either
 * returns the finished tag as the whole insertion or, through wrapped, pairs the tag with its
 * closing tag around the selection or a dialog text, using an insertion form. Values written by
 * always, and texts placed between tags, pass through trimBlanks first.
 */
#include "insert/form_markup.h"

#include "codec/blanks.h"
#include "insert/markup.h"

namespace {

// CR LF, the line break the datalist puts before and between its lines.
const QString crlf = QStringLiteral("\r\n");

// A start tag built attribute by attribute.
class StartTag {
public:
    // The text stays open, without its ">", so that attributes can keep being added.
    explicit StartTag(QLatin1StringView element) : text_(QLatin1Char('<') + element) {}

    // Written even when the value is empty.
    StartTag& always(QLatin1StringView name, const QString& value) {
        // The value passes through trimBlanks and quotedValue, and the attribute is written
        // whatever the value is.
        text_ += QLatin1Char(' ') + name + QLatin1Char('=') + quotedValue(trimBlanks(value));
        return *this;
    }
    // Left out when the value is empty.
    StartTag& attribute(QLatin1StringView name, const QString& value) {
        text_ += htmlAttribute(name, value);
        return *this;
    }
    // A boolean attribute is written bare, as " readonly", and left out when it is off.
    StartTag& flag(QLatin1StringView name, bool on) {
        if (on)
            text_ += QLatin1Char(' ') + name;
        return *this;
    }
    // Appends the text exactly as given, with no blank in front; imageButtonMarkup uses it for the
    // style attribute.
    StartTag& raw(const QString& text) {
        text_ += text;
        return *this;
    }
    // Adds ">" to a copy and leaves text_ unchanged.
    QString text() const { return text_ + QLatin1Char('>'); }

private:
    QString text_;
};

// The id passes through the same trimBlanks and quotedValue as the input's list attribute, so both
// carry the same name and HTML links the two. The leading CR LF puts the datalist on the line
// after the input, and the three empty options are there to be filled in.
QString datalist(const QString& name) {
    const QString option = QStringLiteral(" <option value=\"\">") + crlf;
    return crlf + QStringLiteral("<datalist id=") + quotedValue(trimBlanks(name)) +
           QLatin1Char('>') + crlf + option + option + option + QStringLiteral("</datalist>");
}

Insertion wrapped(const StartTag& tag, QLatin1StringView element, InsertionForm form,
                  const QString& selection) {
    // The closing tag is built from the element name, as "</form>" for form.
    return buildInsertion(form, tag.text(), QStringLiteral("</") + element + QLatin1Char('>'),
                          selection);
}

// Indexed by the encoding choice cast to int, so the rows must keep that enum's order.
constexpr QLatin1StringView encodings[] = {
    QLatin1StringView("text/plain"),
    QLatin1StringView("application/x-www-form-urlencoded"),
    QLatin1StringView("multipart/form-data"),
};

// Indexed the same way by the button element's type, in that enum's order.
constexpr QLatin1StringView buttonTypes[] = {
    QLatin1StringView("submit"),
    QLatin1StringView("reset"),
    QLatin1StringView("button"),
};

// One align choice, both as the HTML attribute value and as a CSS property and value.
struct AlignForms {
    QLatin1StringView html;
    QLatin1StringView cssProperty;
    QLatin1StringView cssValue;
};

// By ImageAlign; Standard writes nothing.
constexpr AlignForms alignments[] = {
    {},
    {QLatin1StringView("left"), QLatin1StringView("float"), QLatin1StringView("left")},
    {QLatin1StringView("right"), QLatin1StringView("float"), QLatin1StringView("right")},
    {QLatin1StringView("top"), QLatin1StringView("vertical-align"), QLatin1StringView("text-top")},
    {QLatin1StringView("middle"), QLatin1StringView("vertical-align"), QLatin1StringView("middle")},
    {QLatin1StringView("bottom"), QLatin1StringView("vertical-align"),
     QLatin1StringView("text-bottom")},
};

} // namespace

// Builds the form's action. A mail target becomes "mailto:" and the address; a URL target keeps
// the address as entered. A non-empty subject is added as "?subject=" and the subject.
QString formAction(bool toUrl, const QString& address, const QString& subject) {
    QString to = trimBlanks(address);
    // A typed "mailto:" prefix, in any case, is cut off (7 characters) so that it is not doubled.
    // This happens when toUrl is set too, and there it is not put back. " MAILTO:info " with the
    // subject "Offer" gives "mailto:info?subject=Offer".
    if (to.startsWith(QLatin1StringView("mailto:"), Qt::CaseInsensitive))
        to = trimBlanks(to.mid(7));
    QString action = toUrl ? to : QStringLiteral("mailto:") + to;
    const QString about = trimBlanks(subject);
    if (!about.isEmpty())
        action += QStringLiteral("?subject=") + about;
    return action;
}

Insertion formMarkup(const FormFields& fields, const QString& selection) {
    StartTag tag(QLatin1StringView("form"));
    // action, method and enctype are written even when empty; accept-charset and target only when
    // filled.
    tag.always(QLatin1StringView("action"),
               formAction(fields.toUrl, fields.address, fields.subject))
        .always(QLatin1StringView("method"),
                fields.get ? QStringLiteral("get") : QStringLiteral("post"))
        .always(QLatin1StringView("enctype"), encodings[static_cast<int>(fields.encoding)])
        .attribute(QLatin1StringView("accept-charset"), fields.charset)
        .attribute(QLatin1StringView("target"), fields.target);
    return wrapped(tag, QLatin1StringView("form"), InsertionForm::BlockWrap, selection);
}

Insertion inputMarkup(const InputFields& f) {
    StartTag tag(QLatin1StringView("input"));
    tag.always(QLatin1StringView("type"), f.type)
        .always(QLatin1StringView("name"), f.name)
        .attribute(QLatin1StringView("value"), f.value)
        .attribute(QLatin1StringView("size"), f.size)
        .attribute(QLatin1StringView("minlength"), f.minlength)
        .attribute(QLatin1StringView("maxlength"), f.maxlength)
        .attribute(QLatin1StringView("min"), f.min)
        .attribute(QLatin1StringView("max"), f.max)
        .attribute(QLatin1StringView("step"), f.step)
        .attribute(QLatin1StringView("placeholder"), f.placeholder);
    // The list attribute is written only together with its datalist, which follows the tag in the
    // same insertion.
    if (f.list.on)
        tag.always(QLatin1StringView("list"), f.list.name);
    tag.flag(QLatin1StringView("readonly"), f.readonly)
        .flag(QLatin1StringView("disabled"), f.disabled)
        .flag(QLatin1StringView("required"), f.required);
    // Only the text of the insertion is set.
    return {f.list.on ? tag.text() + datalist(f.list.name) : tag.text()};
}

Insertion hiddenMarkup(const HiddenFields& fields) {
    StartTag tag(QLatin1StringView("input"));
    // All three attributes are written even when empty, so a hidden field always carries a value
    // attribute.
    tag.always(QLatin1StringView("type"), QStringLiteral("hidden"))
        .always(QLatin1StringView("name"), fields.name)
        .always(QLatin1StringView("value"), fields.value);
    return {tag.text()};
}

Insertion textareaMarkup(const TextareaFields& f) {
    StartTag tag(QLatin1StringView("textarea"));
    tag.always(QLatin1StringView("name"), f.name)
        .attribute(QLatin1StringView("cols"), f.cols)
        .attribute(QLatin1StringView("rows"), f.rows)
        .attribute(QLatin1StringView("wrap"), f.wrap)
        .attribute(QLatin1StringView("minlength"), f.minlength)
        .attribute(QLatin1StringView("maxlength"), f.maxlength)
        .attribute(QLatin1StringView("placeholder"), f.placeholder)
        .flag(QLatin1StringView("readonly"), f.readonly)
        .flag(QLatin1StringView("disabled"), f.disabled)
        .flag(QLatin1StringView("required"), f.required);
    // The trimmed default value, not the editor's selection, becomes the content between the tags.
    return wrapped(tag, QLatin1StringView("textarea"), InsertionForm::BlockWrap,
                   trimBlanks(f.value));
}

Insertion choiceMarkup(const ChoiceFields& f) {
    StartTag tag(QLatin1StringView("input"));
    tag.always(QLatin1StringView("type"), f.type)
        .always(QLatin1StringView("name"), f.name)
        .always(QLatin1StringView("value"), f.value)
        .flag(QLatin1StringView("checked"), f.checked)
        .flag(QLatin1StringView("disabled"), f.disabled)
        .flag(QLatin1StringView("required"), f.required);
    const QString text = trimBlanks(f.text);
    // A non-empty caption follows the tag after one blank.
    return {text.isEmpty() ? tag.text() : tag.text() + QLatin1Char(' ') + text};
}

QString listBoxSize(const QString& size) {
    const QString v = trimBlanks(size);
    // toLongLong gives 0 for empty or non-numeric text. Those values, like "1" or a negative
    // number, become "2", while "5" stays "5".
    return v.toLongLong() < 2 ? QStringLiteral("2") : v;
}

Insertion selectMarkup(const SelectFields& f, const QString& selection) {
    StartTag tag(QLatin1StringView("select"));
    tag.always(QLatin1StringView("name"), f.name);
    // Only a list box takes the typed size and the multiple flag; a drop-down always gets size 1.
    if (f.listBox)
        tag.always(QLatin1StringView("size"), listBoxSize(f.size))
            .flag(QLatin1StringView("multiple"), f.multiple);
    else
        tag.always(QLatin1StringView("size"), QStringLiteral("1"));
    tag.flag(QLatin1StringView("disabled"), f.disabled)
        .flag(QLatin1StringView("required"), f.required);
    return wrapped(tag, QLatin1StringView("select"), InsertionForm::BlockWrap, selection);
}

Insertion optionMarkup(const OptionFields& f) {
    StartTag tag(QLatin1StringView("option"));
    // The value is left out when empty, and the trimmed text becomes the option's content.
    tag.attribute(QLatin1StringView("value"), f.value)
        .flag(QLatin1StringView("selected"), f.selected)
        .flag(QLatin1StringView("disabled"), f.disabled);
    return wrapped(tag, QLatin1StringView("option"), InsertionForm::InlineWrap, trimBlanks(f.text));
}

Insertion optGroupMarkup(const OptGroupFields& f, const QString& selection) {
    StartTag tag(QLatin1StringView("optgroup"));
    // label is written even when empty.
    tag.always(QLatin1StringView("label"), f.label).flag(QLatin1StringView("disabled"), f.disabled);
    return wrapped(tag, QLatin1StringView("optgroup"), InsertionForm::BlockWrap, selection);
}

Insertion labelMarkup(const QString& forId, const QString& selection) {
    StartTag tag(QLatin1StringView("label"));
    // for is left out when empty.
    tag.attribute(QLatin1StringView("for"), forId);
    return wrapped(tag, QLatin1StringView("label"), InsertionForm::InlineWrap, selection);
}

Insertion submitResetMarkup(const SubmitResetFields& f) {
    StartTag tag(QLatin1StringView("input"));
    tag.always(QLatin1StringView("type"),
               f.reset ? QStringLiteral("reset") : QStringLiteral("submit"))
        .attribute(QLatin1StringView("value"), f.value);
    return {tag.text()};
}

Insertion imageButtonMarkup(const ImageButtonFields& f, bool css) {
    // This is the row for the dialog's align choice cast to int, so the table must follow that
    // enum's order.
    const AlignForms& align = alignments[static_cast<int>(f.align)];
    StartTag tag(QLatin1StringView("input"));
    tag.always(QLatin1StringView("type"), QStringLiteral("image"))
        .always(QLatin1StringView("src"), f.src)
        .always(QLatin1StringView("alt"), f.alt)
        .attribute(QLatin1StringView("width"), f.width)
        .attribute(QLatin1StringView("height"), f.height);
    // HTML output writes border, align, hspace and vspace as attributes. An empty value, like the
    // standard choice's empty align, leaves its attribute out.
    if (!css) {
        tag.attribute(QLatin1StringView("border"), f.border)
            .attribute(QLatin1StringView("align"), align.html)
            .attribute(QLatin1StringView("hspace"), f.hspace)
            .attribute(QLatin1StringView("vspace"), f.vspace);
        return {tag.text()};
    }
    const QString border = trimBlanks(f.border);
    const QString hspace = cssLength(f.hspace, false);
    const QString vspace = cssLength(f.vspace, false);
    StyleBuilder style;
    // A border of "0" writes "border: none", while another value n writes "npx solid black", so
    // "2" gives "2px solid black". An empty border writes no border declaration.
    if (border == QLatin1StringView("0"))
        style.add(QStringLiteral("border"), QStringLiteral("none"));
    else if (!border.isEmpty())
        style.add(QStringLiteral("border"), border + QStringLiteral("px solid black"));
    // hspace sets both side margins and vspace both the top and bottom margins, each through
    // cssLength.
    style.add(align.cssProperty, align.cssValue)
        .add(QStringLiteral("margin-left"), hspace)
        .add(QStringLiteral("margin-right"), hspace)
        .add(QStringLiteral("margin-top"), vspace)
        .add(QStringLiteral("margin-bottom"), vspace);
    // The style attribute follows width and height as the last text of the tag.
    return {tag.raw(style.attribute()).text()};
}

Insertion pushButtonMarkup(const PushButtonFields& f) {
    StartTag tag(QLatin1StringView("input"));
    tag.always(QLatin1StringView("type"), QStringLiteral("button"))
        .always(QLatin1StringView("name"), f.name)
        .always(QLatin1StringView("value"), f.value)
        .always(QLatin1StringView("onclick"), f.onclick);
    return {tag.text()};
}

Insertion buttonElementMarkup(const ButtonElementFields& f) {
    StartTag tag(QLatin1StringView("button"));
    // type always comes from the table, while name, value and onclick appear only when filled. The
    // trimmed text becomes the button's content.
    tag.always(QLatin1StringView("type"), buttonTypes[static_cast<int>(f.type)])
        .attribute(QLatin1StringView("name"), f.name)
        .attribute(QLatin1StringView("value"), f.value)
        .attribute(QLatin1StringView("onclick"), f.onclick);
    return wrapped(tag, QLatin1StringView("button"), InsertionForm::InlineWrap, trimBlanks(f.text));
}
