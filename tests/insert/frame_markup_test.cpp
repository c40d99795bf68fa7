/*
 * Checks the frameset, frame, inline-frame and numbered-layout builders by comparing their text
 * with literal expected markup. Each table-driven test passes a fields struct, and for framesets
 * and iframes a selection, to a builder and compares its `.text`. A non-empty selection is
 * expected on its own line between the opening and closing tags. The layout test rebuilds each
 * expected layout from a short phrase description with a local helper and compares line by line,
 * so a failure names the layout and line. Across the cases, values come out trimmed, with '"'
 * written as &quot;.
 */
#include "insert/frame_markup.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

// The braces fill cols, rows, the border switch and the spacing, in that order as the cases read.
// Both cols and rows are written when both are empty, but an empty one is dropped once the other
// is set. With the border hidden, framespacing and border are "0" whatever the spacing. With it
// shown, both take the spacing, and an empty spacing or "0" becomes "1".
TEST(FramesetMarkup, Cases) {
    const struct {
        const char* what;
        FramesetFields fields;
        const char* selection;
        const char* text;
    } cases[] = {
        {"defaults",
         {},
         "",
         "<frameset cols=\"\" rows=\"\" frameborder=\"no\" framespacing=\"0\" border=\"0\">\r\n"
         "</frameset>"},
        {"cols with the border shown",
         {QStringLiteral("200,*"), {}, true, QStringLiteral("5")},
         "",
         "<frameset cols=\"200,*\" frameborder=\"yes\" framespacing=\"5\" border=\"5\">\r\n"
         "</frameset>"},
        {"border shown, spacing emptied",
         {QStringLiteral("*,*"), {}, true, {}},
         "",
         "<frameset cols=\"*,*\" frameborder=\"yes\" framespacing=\"1\" border=\"1\">\r\n"
         "</frameset>"},
        {"border shown, spacing 0",
         {{}, QStringLiteral("20%,80%"), true, QStringLiteral("0")},
         "",
         "<frameset rows=\"20%,80%\" frameborder=\"yes\" framespacing=\"1\" border=\"1\">\r\n"
         "</frameset>"},
        {"only rows, selection wrapped",
         {{}, QStringLiteral(" 90,* "), false, {}},
         "<frame>\r\n<frame>",
         "<frameset rows=\"90,*\" frameborder=\"no\" framespacing=\"0\" border=\"0\">\r\n"
         "<frame>\r\n<frame>\r\n</frameset>"},
        {"a '\"' in a value",
         {QStringLiteral("1\"0,*"), {}, true, QStringLiteral("2\"")},
         "",
         "<frameset cols=\"1&quot;0,*\" frameborder=\"yes\" framespacing=\"2&quot;\" "
         "border=\"2&quot;\">\r\n</frameset>"},
    };
    // Streaming `c.what` labels a failing row, since the loop otherwise gives no hint which case
    // broke.
    for (const auto& c : cases) {
        EXPECT_EQ(framesetMarkup(c.fields, QString::fromUtf8(c.selection)).text,
                  QString::fromUtf8(c.text))
            << c.what;
    }
}

// "00" giving "1" shows the spacing is compared as a number, not as text. " 7 " shows surrounding
// blanks are trimmed.
TEST(FramesetMarkup, SpacingCorrectedBelowOne) {
    EXPECT_EQ(framespacingValue({}), QStringLiteral("1"));
    EXPECT_EQ(framespacingValue(QStringLiteral("0")), QStringLiteral("1"));
    EXPECT_EQ(framespacingValue(QStringLiteral("00")), QStringLiteral("1"));
    EXPECT_EQ(framespacingValue(QStringLiteral(" 7 ")), QStringLiteral("7"));
}

// An empty FrameFields still writes src and name as empty attributes and defaults scrolling to
// "auto". The margins appear only when set, in the order marginwidth then marginheight, before
// scrolling. A true noresize becomes a bare attribute at the end.
TEST(FrameMarkup, Cases) {
    FrameFields menu;
    menu.file = QStringLiteral("menu.htm");
    menu.name = QStringLiteral("links");
    menu.scrolling = Scrolling::No;
    menu.noresize = true;
    FrameFields margins;
    margins.marginWidth = QStringLiteral("4");
    margins.marginHeight = QStringLiteral("6");
    margins.scrolling = Scrolling::Yes;
    EXPECT_EQ(frameMarkup(menu).text,
              QStringLiteral("<frame src=\"menu.htm\" name=\"links\" scrolling=\"no\" noresize>"));
    EXPECT_EQ(frameMarkup({}).text,
              QStringLiteral("<frame src=\"\" name=\"\" scrolling=\"auto\">"));
    EXPECT_EQ(frameMarkup(margins).text,
              QStringLiteral("<frame src=\"\" name=\"\" marginwidth=\"4\" marginheight=\"6\" "
                             "scrolling=\"yes\">"));
    FrameFields quoted;
    quoted.file = QStringLiteral("a\"b.htm");
    quoted.name = QStringLiteral("\"x\"");
    EXPECT_EQ(
        frameMarkup(quoted).text,
        QStringLiteral("<frame src=\"a&quot;b.htm\" name=\"&quot;x&quot;\" scrolling=\"auto\">"));
}

// The bool selects between HTML attributes and a CSS style. In HTML mode, width and height are
// written even when empty, and the border becomes frameborder "0" or "1". In CSS mode, a bare
// height such as "300" becomes "300px" while "100%" stays as given. Bottom maps to vertical-align:
// baseline, margins and scrolling are dropped, and the border becomes "none" or "2px solid gray".
TEST(IFrameMarkup, Cases) {
    IFrameFields info;
    info.file = QStringLiteral("info.htm");
    info.name = QStringLiteral("info");
    info.width = QStringLiteral("100%");
    info.height = QStringLiteral("300");
    info.alignment = IFrameAlignment::Middle;
    // `full` starts as a copy of `info`, so both share file, name, width and height, and only the
    // margins, scrolling, border and alignment differ.
    IFrameFields full = info;
    full.marginWidth = QStringLiteral("2");
    full.marginHeight = QStringLiteral("3");
    full.scrolling = Scrolling::No;
    full.border = true;
    full.alignment = IFrameAlignment::Bottom;
    const struct {
        const char* what;
        IFrameFields fields;
        bool css;
        const char* selection;
        const char* text;
    } cases[] = {
        {"html example", info, false, "",
         "<iframe src=\"info.htm\" name=\"info\" width=\"100%\" height=\"300\" scrolling=\"auto\" "
         "align=\"middle\" frameborder=\"0\">\r\n</iframe>"},
        {"css example", info, true, "",
         "<iframe src=\"info.htm\" name=\"info\" style=\"width: 100%; height: 300px; "
         "vertical-align: middle; border: none\">\r\n</iframe>"},
        {"html empty",
         {},
         false,
         "",
         "<iframe src=\"\" name=\"\" width=\"\" height=\"\" scrolling=\"auto\" "
         "frameborder=\"0\">\r\n</iframe>"},
        {"css empty",
         {},
         true,
         "",
         "<iframe src=\"\" name=\"\" style=\"border: none\">\r\n</iframe>"},
        {"html bottom, margins, border, selection", full, false, "Kein Frame",
         "<iframe src=\"info.htm\" name=\"info\" width=\"100%\" height=\"300\" marginwidth=\"2\" "
         "marginheight=\"3\" scrolling=\"no\" align=\"bottom\" frameborder=\"1\">\r\nKein "
         "Frame\r\n</iframe>"},
        {"css bottom is baseline, no margins or scrolling", full, true, "",
         "<iframe src=\"info.htm\" name=\"info\" style=\"width: 100%; height: 300px; "
         "vertical-align: baseline; border: 2px solid gray\">\r\n</iframe>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(iframeMarkup(c.fields, c.css, QString::fromUtf8(c.selection)).text,
                  QString::fromUtf8(c.text))
            << c.what;
    }
    // Left and Right are checked only by substring. In CSS mode, Left becomes a float placed just
    // before the border rule.
    IFrameFields left;
    left.alignment = IFrameAlignment::Left;
    IFrameFields right;
    right.alignment = IFrameAlignment::Right;
    EXPECT_TRUE(iframeMarkup(left, true, {}).text.contains(QStringLiteral("float: left; border")));
    EXPECT_TRUE(iframeMarkup(right, false, {}).text.contains(QStringLiteral(" align=\"right\"")));
    IFrameFields quoted;
    quoted.file = QStringLiteral("a\"b.htm");
    quoted.name = QStringLiteral("\"x\"");
    // Quoting is checked in both modes through the shared src and name prefix, which is the only
    // part both modes write alike.
    for (const bool css : {false, true})
        EXPECT_TRUE(iframeMarkup(quoted, css, {})
                        .text.startsWith(
                            QStringLiteral("<iframe src=\"a&quot;b.htm\" name=\"&quot;x&quot;\" ")))
            << css;
}

namespace {

// A layout as its description reads: phrases joined by "; ".
QString layoutFromDescription(const QString& description) {
    // Every frameset line of every layout ends with this tail, which hides the border.
    const QString tail = QStringLiteral(" frameborder=\"no\" framespacing=\"0\" border=\"0\">");
    // Every layout frame is expected to have an empty src and name, margins of 10 and noresize;
    // only the scrolling value, filled into %1, differs.
    const QString frame = QStringLiteral(
        "<frame src=\"\" name=\"\" marginwidth=\"10\" marginheight=\"10\" scrolling=\"%1\" "
        "noresize>");
    // Matches a phrase like `inner cols "160,*"`. An inner frameset is indented by one space, an
    // outer one not at all.
    const QRegularExpression start(QStringLiteral("^(outer|inner) (rows|cols) \"([^\"]*)\"$"));
    // The digit is the frame's indent in spaces. For example, "frame 2 auto" gives two spaces and
    // then the template with scrolling="auto".
    const QRegularExpression frameLine(QStringLiteral("^frame ([12]) (no|auto)$"));
    QString text;
    for (const QString& phrase : description.split(QStringLiteral("; "))) {
        QString line;
        if (const auto m = start.match(phrase); m.hasMatch()) {
            line = (m.captured(1) == QLatin1String("inner") ? QStringLiteral(" ") : QString()) +
                   QStringLiteral("<frameset ") + m.captured(2) + QStringLiteral("=\"") +
                   m.captured(3) + QLatin1Char('"') + tail;
        } else if (const auto f = frameLine.match(phrase); f.hasMatch()) {
            line = QString(f.captured(1).toInt(), QLatin1Char(' ')) + frame.arg(f.captured(2));
        } else if (phrase == QLatin1String("inner end")) {
            line = QStringLiteral(" </frameset>");
        } else if (phrase == QLatin1String("outer end")) {
            line = QStringLiteral("</frameset>");
        } else {
            // Any phrase other than the known forms fails the test here, and "empty" leaves `line`
            // blank, which stands for an empty line in the layout.
            EXPECT_EQ(phrase, QStringLiteral("empty"));
        }
        // Every phrase, the last included, ends in "\r\n". Splitting therefore yields a trailing
        // empty item, which matches the split of markup that ends in "\r\n".
        text += line + QStringLiteral("\r\n");
    }
    return text;
}

} // namespace

TEST(FrameLayouts, EachAsDescribedLineByLine) {
    // Layouts are numbered from 1, so layout n is described by entry n - 1.
    const char* descriptions[FrameLayoutCount] = {
        R"(outer rows "90,*"; empty; frame 1 no; empty; inner cols "160,*"; frame 2 no; frame 2 auto; inner end; empty; outer end)",
        R"(outer rows "*,90"; empty; inner cols "160,*"; frame 2 no; frame 2 auto; inner end; empty; frame 1 no; empty; outer end)",
        R"(outer cols "160,*"; empty; frame 1 no; empty; inner rows "90,*"; frame 2 no; frame 2 auto; inner end; empty; outer end)",
        R"(outer cols "160,*"; empty; frame 1 no; empty; inner rows "*,90"; frame 2 auto; frame 2 no; inner end; empty; outer end)",
        R"(outer rows "90,*"; empty; frame 1 no; frame 1 auto; empty; outer end)",
        R"(outer rows "*,90"; empty; frame 1 auto; frame 1 no; empty; outer end)",
        R"(outer cols "160,*"; empty; frame 1 no; frame 1 auto; empty; outer end)",
        R"(outer cols "*,160"; empty; frame 1 auto; frame 1 no; empty; outer end)",
        R"(outer rows "80,*,80"; empty; frame 1 no; frame 1 auto; frame 1 no; empty; outer end)",
        R"(outer rows "80,*,80"; empty; frame 1 no; empty; inner cols "160,*"; frame 2 no; frame 2 auto; inner end; empty; frame 1 no; empty; outer end)",
        R"(outer cols "160,*"; empty; frame 1 no; empty; inner rows "80,*,80"; frame 2 no; frame 2 auto; frame 2 no; inner end; empty; outer end)",
        R"(outer cols "150,*,150"; empty; frame 1 no; frame 1 auto; frame 1 no; empty; outer end)",
    };
    for (int layout = 1; layout <= FrameLayoutCount; ++layout) {
        const QStringList expected =
            layoutFromDescription(QString::fromLatin1(descriptions[layout - 1]))
                .split(QStringLiteral("\r\n"));
        const QStringList actual = frameLayoutMarkup(layout).split(QStringLiteral("\r\n"));
        // ASSERT stops this test on a line-count mismatch, so the loop below never indexes past
        // the shorter list.
        ASSERT_EQ(actual.size(), expected.size()) << "layout " << layout;
        for (qsizetype i = 0; i < expected.size(); ++i)
            EXPECT_EQ(actual[i], expected[i]) << "layout " << layout << " line " << i + 1;
        // Each layout must end with the outer closing tag followed by a line break, and each must
        // have a description.
        EXPECT_TRUE(frameLayoutMarkup(layout).endsWith(QStringLiteral("</frameset>\r\n")));
        EXPECT_FALSE(frameLayoutDescription(layout).isEmpty());
    }
}

// Layout 1 is also checked against fully written-out text, without layoutFromDescription. A fault
// in the helper therefore cannot mask a fault in the builder for this layout.
TEST(FrameLayouts, FirstLayoutWrittenOut) {
    const QString frame = QStringLiteral(
        "<frame src=\"\" name=\"\" marginwidth=\"10\" marginheight=\"10\" scrolling=\"%1\" "
        "noresize>");
    const QStringList lines = {
        QStringLiteral(
            "<frameset rows=\"90,*\" frameborder=\"no\" framespacing=\"0\" border=\"0\">"),
        QString(),
        QLatin1Char(' ') + frame.arg(QStringLiteral("no")),
        QString(),
        QStringLiteral(
            " <frameset cols=\"160,*\" frameborder=\"no\" framespacing=\"0\" border=\"0\">"),
        QStringLiteral("  ") + frame.arg(QStringLiteral("no")),
        QStringLiteral("  ") + frame.arg(QStringLiteral("auto")),
        QStringLiteral(" </frameset>"),
        QString(),
        QStringLiteral("</frameset>"),
    };
    // Joining with "\r\n" and appending one more gives the trailing line break that every layout
    // keeps.
    EXPECT_EQ(frameLayoutMarkup(1), lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}
