/*
 * Provides the frame menu commands and the element editors for frameset, frame and iframe. Each
 * open function builds its dialog's Input, shows it with showDialog, and on confirmation inserts
 * the markup made from the result. The elements table pairs the same dialogs and input builders
 * with field tables, which map controls to attributes when an existing tag is edited. Custom rows
 * translate between one shown value and several attributes, such as the border settings.
 */
#include "codec/blanks.h"
#include "dialogs/dialog_commands.h"
#include "dialogs/element_editing.h"
#include "dialogs/forms/frame.h"
#include "dialogs/forms/frameset.h"
#include "dialogs/forms/iframe.h"
#include "dialogs/forms/standardframe.h"
#include "dialogs/kit/element_fields.h"
#include "editor/editor_control.h"
#include "editor/window_frame.h"
#include "insert/editor_insertion.h"

namespace {

Frameset::Input framesetInput(const CommandContext&) {
    return {};
}

// The frame dialog only needs a browser for linked HTML files.
Frame::Input frameInput(const CommandContext& c) {
    return {linkedFileBrowser(c, LinkedFileKind::Html)};
}

// The main window's CSS switch decides whether an iframe border is written as CSS or as
// attributes.
IFrame::Input iframeInput(const CommandContext& c) {
    return {c.frame.isChecked(Switch::Men_CSS), linkedFileBrowser(c, LinkedFileKind::Html)};
}

void openFrameset(const CommandContext& c) {
    // A cancelled dialog yields no fields and nothing is inserted; the current selection goes into
    // the frameset markup.
    if (const auto fields = showDialog<Frameset>(c, framesetInput(c)))
        applyInsertion(c.editor, framesetMarkup(*fields, c.editor.selectedText()));
}

void openFrame(const CommandContext& c) {
    if (const auto fields = showDialog<Frame>(c, frameInput(c)))
        applyInsertion(c.editor, frameMarkup(*fields));
}

void openStandardframe(const CommandContext& c) {
    // The chosen ready-made layout is inserted as one piece of markup.
    if (const auto chosen = showDialog<Standardframe>(c, {}))
        applyInsertion(c.editor, {frameLayoutMarkup(chosen->layout)});
}

void openIFrame(const CommandContext& c) {
    // The input is kept so that iframeMarkup receives the same css flag the dialog was built with.
    const IFrame::Input input = iframeInput(c);
    if (const auto fields = showDialog<IFrame>(c, input))
        applyInsertion(c.editor, iframeMarkup(*fields, input.css, c.editor.selectedText()));
}

// Each entry pairs a menu command's object name with its opener.
constexpr DialogCommand dialogs[] = {
    {"Men_Frameset", openFrameset},
    {"Men_Frame", openFrame},
    {"Men_Standardframe", openStandardframe},
    {"Men_IFrame", openIFrame},
};

using markup::ElementChange;

// Each keyword is compared with the trimmed value, ignoring case, so " YES " matches "yes"; an
// empty value matches nothing.
bool isKeyword(const QString& value, std::initializer_list<const char*> keywords) {
    return std::any_of(keywords.begin(), keywords.end(), [&value](const char* keyword) {
        return trimBlanks(value).compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
    });
}

// A frameset's border: frameborder "yes", or "no" with the spacing 0, as the insertion
// writes it.
ShownValue framesetBorderOf(const markup::Tag& start) {
    // The box shows checked ("1") only for frameborder "yes" or "1". A value of "no" or "0", any
    // other value, and a missing attribute all show unchecked.
    return isKeyword(attributeValue(start, "frameborder"), {"yes", "1"}) ? QStringLiteral("1")
                                                                         : QString();
}

// Checked writes only frameborder="yes". Unchecked also sets framespacing and border to 0. The
// bool argument is ignored here.
QList<ElementChange> writeFramesetBorder(const ShownValue& value, bool) {
    if (!value.isEmpty())
        return {ElementChange::setAttribute(QStringLiteral("frameborder"), QStringLiteral("yes"))};
    return {ElementChange::setAttribute(QStringLiteral("frameborder"), QStringLiteral("no")),
            ElementChange::setAttribute(QStringLiteral("framespacing"), QStringLiteral("0")),
            ElementChange::setAttribute(QStringLiteral("border"), QStringLiteral("0"))};
}

// framespacing, or border where it has none; written to both.
ShownValue framespacingOf(const markup::Tag& start) {
    // Only the presence of framespacing is tested, so an empty framespacing hides a border value;
    // for example framespacing="" with border="5" shows empty.
    return start.attribute(u"framespacing") ? attributeValue(start, "framespacing")
                                            : attributeValue(start, "border");
}

QList<ElementChange> writeFramespacing(const ShownValue& value, bool) {
    // The same string goes to both attributes, so they always agree after a write.
    const QString spacing = framespacingValue(value);
    return {ElementChange::setAttribute(QStringLiteral("framespacing"), spacing),
            ElementChange::setAttribute(QStringLiteral("border"), spacing)};
}

constexpr ElementField framesetFields[] = {
    {"TXT_Cols", ElementField::Shape::Structure},
    {"TXT_Rows", ElementField::Shape::Structure},
    customField("Kontr_Frameborder", framesetBorderOf, writeFramesetBorder),
    customField("TXT_Framespacing", framespacingOf, writeFramespacing),
};

// The scrolling frames, in the order of Scrolling; a frame without the attribute
// scrolls as needed.
constexpr const char* scrollingValues[] = {"yes", "no", "auto"};

// Shows the index into scrollingValues, matched without regard to case. A missing or unknown value
// shows the index of Scrolling::Auto; for example scrolling="NO" shows "1".
ShownValue scrollingOf(const markup::Tag& start) {
    const QString value = attributeValue(start, "scrolling");
    for (int i = 0; i < int(std::size(scrollingValues)); ++i) {
        if (isKeyword(value, {scrollingValues[i]}))
            return QString::number(i);
    }
    return QString::number(int(Scrolling::Auto));
}

// The index must lie between 0 and 2, as the array has three entries; "2" writes scrolling="auto".
QList<ElementChange> writeScrolling(const ShownValue& index, bool) {
    return {ElementChange::setAttribute(QStringLiteral("scrolling"),
                                        QLatin1String(scrollingValues[index.toInt()]))};
}

// The frame table reuses the scrolling pair but has no border row.
constexpr ElementField frameFields[] = {
    {"TXT_Dateiname", ElementField::Shape::Text, "src", "", {}, true},
    {"TXT_Framename", ElementField::Shape::Text, "name", "", {}, true},
    {"TXT_MARGINWIDTH", ElementField::Shape::Text, "marginwidth"},
    {"TXT_MARGINHEIGHT", ElementField::Shape::Text, "marginheight"},
    customField("Scrolling_Frame", scrollingOf, writeScrolling),
    {"Kontr_noresize", ElementField::Shape::Flag, "noresize"},
};

// An inline frame's border: frameborder 1 or 0, in the CSS form a grey line or none.
// Without either the browser draws one.
ShownValue iframeBorderOf(const markup::Tag& start) {
    // The box is unchecked only when the value readField finds is 0, no, none or 0px. A missing
    // border or any other value, such as "2px solid gray", shows checked.
    const auto border =
        markup::readField(start, {QStringLiteral("frameborder"), QStringLiteral("border")});
    return border && isKeyword(border->value, {"0", "no", "none", "0px"}) ? QString()
                                                                          : QStringLiteral("1");
}

QList<ElementChange> writeIFrameBorder(const ShownValue& value, bool css) {
    const bool on = !value.isEmpty();
    // All four spellings read back as written: "none" and "0" are keywords that show unchecked,
    // while "2px solid gray" and "1" are not keywords and show checked.
    const QString written = css ? (on ? QStringLiteral("2px solid gray") : QStringLiteral("none"))
                                : (on ? QStringLiteral("1") : QStringLiteral("0"));
    return markup::writeField({QStringLiteral("frameborder"), QStringLiteral("border")}, written,
                              css);
}

// In the order the insertion writes them, so that new declarations follow it.
constexpr ElementField iframeFields[] = {
    {"TXT_Dateiname", ElementField::Shape::Text, "src", "", {}, true},
    {"TXT_Framename", ElementField::Shape::Text, "name", "", {}, true},
    {"TXT_WIDTH", ElementField::Shape::Length, "width", "width", {}, true},
    {"TXT_HEIGHT", ElementField::Shape::Length, "height", "height", {}, true},
    {"TXT_MARGINWIDTH", ElementField::Shape::Text, "marginwidth"},
    {"TXT_MARGINHEIGHT", ElementField::Shape::Text, "marginheight"},
    {"Ausrichtung", ElementField::Shape::Choice, "align", "", iframeAlignmentSpellings},
    customField("Kontr_Frameborder", iframeBorderOf, writeIFrameBorder),
    customField("Scrolling_Frame", scrollingOf, writeScrolling),
};

// A frameset that a ready-made layout wrote is edited in the frameset dialog.
constexpr ElementDialog elements[] = {
    elementDialog<Frameset, framesetInput>("frameset", framesetFields),
    elementDialog<Frame, frameInput>("frame", frameFields),
    elementDialog<IFrame, iframeInput>("iframe", iframeFields),
};

} // namespace

// The tables are static arrays, so the returned spans stay valid for the whole run.
std::span<const DialogCommand> frameDialogs() {
    return dialogs;
}

std::span<const ElementDialog> frameElementDialogs() {
    return elements;
}
