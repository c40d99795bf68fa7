#include "codec/blanks.h"
#include "dialogs/dialog_commands.h"
#include "dialogs/dropped_files.h"
#include "dialogs/element_editing.h"
#include "dialogs/forms/anker.h"
#include "dialogs/forms/ankerlink.h"
#include "dialogs/forms/bild.h"
#include "dialogs/forms/mailto.h"
#include "editor/editor_control.h"
#include "editor/window_frame.h"
#include "insert/editor_insertion.h"
#include "insert/markup.h"
#include "platform/host.h"
#include "platform/picture_size.h"

namespace {

bool entities(const CommandContext& c) {
    return c.frame.isChecked(Switch::Men_Umlaute);
}

void openAnkerLink(const CommandContext& c) {
    openAnkerLinkFor(c, std::nullopt);
}

void openAnker(const CommandContext& c) {
    if (const auto fields = showDialog<Anker>(c, {c.editor.selectedText(), entities(c)}))
        applyInsertion(c.editor, ankerMarkup(*fields));
}

void openMailto(const CommandContext& c) {
    if (const auto fields = showDialog<Mailto>(c, {c.editor.selectedText(), entities(c)}))
        applyInsertion(c.editor, mailtoMarkup(*fields));
}

void openBild(const CommandContext& c) {
    openBildFor(c, std::nullopt);
}

constexpr DialogCommand dialogs[] = {
    {"Men_Seite", openAnkerLink},
    {"Men_Bild", openBild},
    {"Men_Anker_setzen", openAnker},
    {"Men_MailTo", openMailto},
};

} // namespace

void openAnkerLinkFor(const CommandContext& c, const std::optional<BrowsedFile>& dropped) {
    const AnkerLink::Input input{c.editor.selectedText(), entities(c),
                                 linkedFileBrowser(c, LinkedFileKind::Link), dropped};
    if (const auto fields = showDialog<AnkerLink>(c, input))
        applyInsertion(c.editor, ankerLinkMarkup(*fields));
}

namespace {

Bild::Input bildInput(const CommandContext& c) {
    Bild::Input input;
    input.css = c.frame.isChecked(Switch::Men_CSS);
    input.entities = entities(c);
    input.browse = linkedFileBrowser(c, LinkedFileKind::Grafik);
    input.measurePicture = [&host = c.host](const QString& path) {
        BusyPointer busy(host);
        return pictureSizeWithin(path);
    };
    return input;
}

// "0" is no border; any other width a solid black line, as the insertion writes it.
ShownValue borderOf(const markup::Tag& start) {
    const auto value =
        markup::readField(start, {QStringLiteral("border"), QStringLiteral("border")});
    if (!value)
        return {};
    if (!value->fromCss)
        return value->value;
    const QString css = value->value.trimmed();
    if (css.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("0");
    const QString width = css.section(u' ', 0, 0);
    return width.endsWith(QLatin1String("px"), Qt::CaseInsensitive) ? width.chopped(2) : width;
}

QList<markup::ElementChange> writeBorder(const ShownValue& value, bool css) {
    const QString width = trimBlanks(value);
    const QString cssValue = width.isEmpty() || width == u"0"
                                 ? (width.isEmpty() ? QString() : QStringLiteral("none"))
                                 : width + QStringLiteral("px solid black");
    return markup::writeField({QStringLiteral("border"), QStringLiteral("border")},
                              css ? cssValue : width, css);
}

// hspace and vspace: one attribute, or the same margin on two sides.
template <const char* attribute, const char* first, const char* second>
ShownValue spacingOf(const markup::Tag& start) {
    const ElementField field{"", ElementField::Shape::Length, attribute, first};
    return prefillOf(field, FoundElement{0, QString(), {start, std::nullopt}}).value;
}

template <const char* attribute, const char* first, const char* second>
QList<markup::ElementChange> writeSpacing(const ShownValue& value, bool css) {
    const ElementField field{"", ElementField::Shape::Length, attribute, first};
    QList<markup::ElementChange> changes = changesFor(field, value, css);
    const QString length = cssLength(value, false);
    if (css && !length.isEmpty())
        changes << markup::ElementChange::setDeclaration(QLatin1String(second), length);
    else
        changes << markup::ElementChange::removeDeclaration(QLatin1String(second));
    return changes;
}

constexpr char hspace[] = "hspace";
constexpr char marginLeft[] = "margin-left";
constexpr char marginRight[] = "margin-right";
constexpr char vspace[] = "vspace";
constexpr char marginTop[] = "margin-top";
constexpr char marginBottom[] = "margin-bottom";

// The picture's alignment frame, in the order of BildAlignment.
constexpr ChoiceSpelling imageAlignments[] = {
    {"", "", ""},
    {"left", "float", "left"},
    {"right", "float", "right"},
    {"top", "vertical-align", "top"},
    {"middle", "vertical-align", "middle"},
    {"bottom", "vertical-align", "bottom"},
    {"", "vertical-align", "text-top"},
    {"", "vertical-align", "text-bottom"},
    {"", "vertical-align", "baseline"},
};

constexpr ElementField bildFields[] = {
    {"TXT_Dateiname", ElementField::Shape::Text, "src", "", {}, true},
    {"TXT_ALT", ElementField::Shape::Text, "alt", "", {}, true},
    {"TXT_Rahmen", ElementField::Shape::Custom, "", "", {}, false, borderOf, writeBorder},
    {"TXT_HSpace",
     ElementField::Shape::Custom,
     "",
     "",
     {},
     false,
     spacingOf<hspace, marginLeft, marginRight>,
     writeSpacing<hspace, marginLeft, marginRight>},
    {"TXT_VSpace",
     ElementField::Shape::Custom,
     "",
     "",
     {},
     false,
     spacingOf<vspace, marginTop, marginBottom>,
     writeSpacing<vspace, marginTop, marginBottom>},
    {"TXT_WIDTH", ElementField::Shape::Length, "width"},
    {"TXT_HEIGHT", ElementField::Shape::Length, "height"},
    {"Ausrichtung_Bild", ElementField::Shape::Choice, "align", "", imageAlignments},
};

constexpr ElementDialog elements[] = {
    elementDialog<Bild, bildInput>("img", bildFields),
};

} // namespace

std::span<const ElementDialog> linkElementDialogs() {
    return elements;
}

void openBildFor(const CommandContext& c, const std::optional<BrowsedFile>& dropped) {
    Bild::Input input = bildInput(c);
    input.dropped = dropped;
    if (const auto fields = showDialog<Bild>(c, input))
        applyInsertion(c.editor, bildMarkup(*fields, c.frame.isChecked(Switch::Men_CSS)));
}

std::span<const DialogCommand> linkDialogs() {
    return dialogs;
}
