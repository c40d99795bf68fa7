/*
 * Builds the markup of the frame dialogs: a frameset or iframe wrapped around the selection, a
 * single frame, and the twelve ready-made layout blocks. Dialog texts are trimmed and quoted
 * through the shared markup helpers. Attributes that must appear even when empty go through
 * alwaysAttribute, the rest through htmlAttribute. Each layout is a fixed list of line kinds:
 * layoutLine turns one kind into text, and frameLayoutMarkup joins the lines with CRLF. The
 * scrolling table and the alignment spellings are indexed by enum value, so their order must match
 * the enums in the header.
 */
#include "insert/frame_markup.h"

#include "codec/blanks.h"
#include "insert/markup.h"

#include <array>
#include <vector>

namespace {

// Every literal passed here is plain ASCII, so reading it as Latin-1 gives the same characters.
QString latin1(const char* text) {
    return QString::fromLatin1(text);
}

// An attribute written even when its value is empty.
QString alwaysAttribute(const char* name, const QString& value) {
    // The value is trimmed before it is quoted, so a name typed with blanks around it is written
    // without them.
    return QLatin1Char(' ') + latin1(name) + QLatin1Char('=') + quotedValue(trimBlanks(value));
}

// Indexed by Scrolling: Yes is 0, No is 1 and Auto is 2, so a Scrolling value maps straight to its
// word.
constexpr std::array<const char*, 3> scrollingValues = {"yes", "no", "auto"};

} // namespace

// With a border the spacing must be at least 1. "0" becomes "1" and " 4 " becomes "4"; a text that
// reads as 1 or more is kept as trimmed.
QString framespacingValue(const QString& text) {
    const QString v = trimBlanks(text);
    return leadingNumber(v) < 1 ? QStringLiteral("1") : v;
}

Insertion framesetMarkup(const FramesetFields& f, const QString& selection) {
    QString attributes;
    // When both fields are blank the element still gets cols="" and rows=""; otherwise each field
    // goes through htmlAttribute on its own.
    if (trimBlanks(f.cols).isEmpty() && trimBlanks(f.rows).isEmpty()) {
        attributes = QStringLiteral(" cols=\"\" rows=\"\"");
    } else {
        attributes = htmlAttribute(QStringLiteral("cols"), f.cols) +
                     htmlAttribute(QStringLiteral("rows"), f.rows);
    }
    // Without a border the spacing text is ignored and both framespacing and border are written as
    // 0. With a border, spacing "0" becomes "1". The one value feeds both attributes.
    const QString spacing = f.border ? framespacingValue(f.spacing) : QStringLiteral("0");
    attributes +=
        alwaysAttribute("frameborder", f.border ? QStringLiteral("yes") : QStringLiteral("no")) +
        alwaysAttribute("framespacing", spacing) + alwaysAttribute("border", spacing);
    // Block wrap puts the selection on its own line between the tags, or just a CRLF between them
    // when nothing is selected.
    return buildInsertion(InsertionForm::BlockWrap,
                          QStringLiteral("<frameset") + attributes + QLatin1Char('>'),
                          QStringLiteral("</frameset>"), selection);
}

Insertion frameMarkup(const FrameFields& f) {
    // A frame wraps nothing: the selection is not used and caretBack stays 0. src and name are
    // written even when empty.
    return {QStringLiteral("<frame") + alwaysAttribute("src", f.file) +
            alwaysAttribute("name", f.name) +
            htmlAttribute(QStringLiteral("marginwidth"), f.marginWidth) +
            htmlAttribute(QStringLiteral("marginheight"), f.marginHeight) +
            alwaysAttribute("scrolling", latin1(scrollingValues[size_t(f.scrolling)])) +
            (f.noresize ? QStringLiteral(" noresize") : QString()) + QLatin1Char('>')};
}

Insertion iframeMarkup(const IFrameFields& f, bool css, const QString& selection) {
    // The alignment picks one row of iframeAlignmentSpellings by its enum value. The CSS form uses
    // the row's property and value, the HTML form its attribute value.
    const ChoiceSpelling& alignment = iframeAlignmentSpellings[size_t(f.alignment)];
    QString attributes = alwaysAttribute("src", f.file) + alwaysAttribute("name", f.name);
    // The CSS form writes size, alignment and border as one style attribute and leaves out the
    // margin and scrolling fields.
    if (css) {
        attributes += StyleBuilder()
                          .add(QStringLiteral("width"), cssLength(f.width, true))
                          .add(QStringLiteral("height"), cssLength(f.height, true))
                          .add(latin1(alignment.property), latin1(alignment.propertyValue))
                          .add(QStringLiteral("border"),
                               f.border ? QStringLiteral("2px solid gray") : QStringLiteral("none"))
                          .attribute();
    } else {
        // In the HTML form width and height are always written, and the border is "1" or "0"
        // rather than the yes/no that the frameset uses.
        attributes +=
            alwaysAttribute("width", f.width) + alwaysAttribute("height", f.height) +
            htmlAttribute(QStringLiteral("marginwidth"), f.marginWidth) +
            htmlAttribute(QStringLiteral("marginheight"), f.marginHeight) +
            alwaysAttribute("scrolling", latin1(scrollingValues[size_t(f.scrolling)])) +
            htmlAttribute(QStringLiteral("align"), latin1(alignment.attributeValue)) +
            alwaysAttribute("frameborder", f.border ? QStringLiteral("1") : QStringLiteral("0"));
    }
    return buildInsertion(InsertionForm::BlockWrap,
                          QStringLiteral("<iframe") + attributes + QLatin1Char('>'),
                          QStringLiteral("</iframe>"), selection);
}

namespace {

// One line of a layout block.
enum class Line {
    OuterRows, // "<frameset rows=...>", the value follows
    OuterCols,
    InnerRows, // the same one blank in
    InnerCols,
    // Empty becomes a blank line: layoutLine returns an empty string and frameLayoutMarkup still
    // adds the CRLF.
    Empty,
    Frame1No, // a frame one blank in, scrolling "no"
    Frame1Auto,
    Frame2No, // two blanks in
    Frame2Auto,
    // InnerEnd closes an inner frameset one blank in; OuterEnd closes the outer one at the margin.
    InnerEnd,
    OuterEnd,
};

struct LayoutLine {
    // value is read only by the four frameset start kinds; the other kinds keep the empty default.
    Line line;
    const char* value = "";
};

struct FrameLayout {
    // description is the text a screen reader names; lines run top to bottom, and each one becomes
    // one CRLF-ended line.
    const char* description;
    std::vector<LayoutLine> lines;
};

using L = Line;

// clang-format off
const FrameLayout layouts[FrameLayoutCount] = {
    {"Kopfleiste, darunter linke Spalte und Hauptbereich",
     {{L::OuterRows, "90,*"}, {L::Empty}, {L::Frame1No}, {L::Empty}, {L::InnerCols, "160,*"},
      {L::Frame2No}, {L::Frame2Auto}, {L::InnerEnd}, {L::Empty}, {L::OuterEnd}}},
    {"Linke Spalte und Hauptbereich über einer Fußleiste",
     {{L::OuterRows, "*,90"}, {L::Empty}, {L::InnerCols, "160,*"}, {L::Frame2No},
      {L::Frame2Auto}, {L::InnerEnd}, {L::Empty}, {L::Frame1No}, {L::Empty}, {L::OuterEnd}}},
    {"Linke Spalte, rechts Kopfleiste über dem Hauptbereich",
     {{L::OuterCols, "160,*"}, {L::Empty}, {L::Frame1No}, {L::Empty}, {L::InnerRows, "90,*"},
      {L::Frame2No}, {L::Frame2Auto}, {L::InnerEnd}, {L::Empty}, {L::OuterEnd}}},
    {"Linke Spalte, rechts Hauptbereich über einer Fußleiste",
     {{L::OuterCols, "160,*"}, {L::Empty}, {L::Frame1No}, {L::Empty}, {L::InnerRows, "*,90"},
      {L::Frame2Auto}, {L::Frame2No}, {L::InnerEnd}, {L::Empty}, {L::OuterEnd}}},
    {"Kopfleiste über dem Hauptbereich",
     {{L::OuterRows, "90,*"}, {L::Empty}, {L::Frame1No}, {L::Frame1Auto}, {L::Empty},
      {L::OuterEnd}}},
    {"Hauptbereich über einer Fußleiste",
     {{L::OuterRows, "*,90"}, {L::Empty}, {L::Frame1Auto}, {L::Frame1No}, {L::Empty},
      {L::OuterEnd}}},
    {"Linke Spalte neben dem Hauptbereich",
     {{L::OuterCols, "160,*"}, {L::Empty}, {L::Frame1No}, {L::Frame1Auto}, {L::Empty},
      {L::OuterEnd}}},
    {"Hauptbereich neben einer rechten Spalte",
     {{L::OuterCols, "*,160"}, {L::Empty}, {L::Frame1Auto}, {L::Frame1No}, {L::Empty},
      {L::OuterEnd}}},
    {"Kopfleiste, Hauptbereich, Fußleiste",
     {{L::OuterRows, "80,*,80"}, {L::Empty}, {L::Frame1No}, {L::Frame1Auto}, {L::Frame1No},
      {L::Empty}, {L::OuterEnd}}},
    {"Kopfleiste, linke Spalte und Hauptbereich, Fußleiste",
     {{L::OuterRows, "80,*,80"}, {L::Empty}, {L::Frame1No}, {L::Empty}, {L::InnerCols, "160,*"},
      {L::Frame2No}, {L::Frame2Auto}, {L::InnerEnd}, {L::Empty}, {L::Frame1No}, {L::Empty},
      {L::OuterEnd}}},
    {"Linke Spalte, rechts Kopfleiste, Hauptbereich und Fußleiste",
     {{L::OuterCols, "160,*"}, {L::Empty}, {L::Frame1No}, {L::Empty}, {L::InnerRows, "80,*,80"},
      {L::Frame2No}, {L::Frame2Auto}, {L::Frame2No}, {L::InnerEnd}, {L::Empty}, {L::OuterEnd}}},
    {"Linke Spalte, Hauptbereich, rechte Spalte",
     {{L::OuterCols, "150,*,150"}, {L::Empty}, {L::Frame1No}, {L::Frame1Auto}, {L::Frame1No},
      {L::Empty}, {L::OuterEnd}}},
};
// clang-format on

QString startLine(const char* indent, const char* attribute, const char* value) {
    // Every frameset in a layout is borderless (frameborder no, framespacing and border 0); only
    // the rows or cols value changes.
    return latin1(indent) + QStringLiteral("<frameset ") + latin1(attribute) +
           QStringLiteral("=\"") + latin1(value) +
           QStringLiteral("\" frameborder=\"no\" framespacing=\"0\" border=\"0\">");
}

QString frameLine(const char* indent, const char* scrolling) {
    // Frames come with empty src and name to fill in, margins of 10 and noresize; only the indent
    // and the scrolling word differ.
    return latin1(indent) +
           QStringLiteral(
               "<frame src=\"\" name=\"\" marginwidth=\"10\" marginheight=\"10\" scrolling=\"") +
           latin1(scrolling) + QStringLiteral("\" noresize>");
}

QString layoutLine(const LayoutLine& l) {
    switch (l.line) {
    case Line::OuterRows:
        return startLine("", "rows", l.value);
    case Line::OuterCols:
        return startLine("", "cols", l.value);
    case Line::InnerRows:
        return startLine(" ", "rows", l.value);
    case Line::InnerCols:
        return startLine(" ", "cols", l.value);
    case Line::Empty:
        return {};
    case Line::Frame1No:
        return frameLine(" ", "no");
    case Line::Frame1Auto:
        return frameLine(" ", "auto");
    case Line::Frame2No:
        return frameLine("  ", "no");
    case Line::Frame2Auto:
        return frameLine("  ", "auto");
    case Line::InnerEnd:
        return QStringLiteral(" </frameset>");
    case Line::OuterEnd:
        return QStringLiteral("</frameset>");
    }
    // Reached only for a value outside the enum, which gives an empty line.
    return {};
}

} // namespace

QString frameLayoutMarkup(int layout) {
    QString text;
    // Layouts are numbered from 1, so layout 5 reads layouts[4] and gives six lines. Blank lines
    // become a bare CRLF, and the last line ends in CRLF too.
    for (const LayoutLine& line : layouts[layout - 1].lines)
        text += layoutLine(line) + QStringLiteral("\r\n");
    return text;
}

QString frameLayoutDescription(int layout) {
    // The same numbering as frameLayoutMarkup; the text is read as UTF-8.
    return QString::fromUtf8(layouts[layout - 1].description);
}
