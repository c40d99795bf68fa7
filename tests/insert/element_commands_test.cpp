/*
 * Drives the element commands of a started window through its menu actions, runCommand, the lower
 * toolbar's buttons and entries, and keyboard shortcuts, then checks the text they write into the
 * editor. Each case puts a selection between square brackets, runs one command with the CSS switch
 * set as given, and compares what ends up between the brackets, the caret position and the
 * collapsed selection. The brackets make any change outside the selection show up as a failure.
 */
#include "app/tool_bar.h"
#include "editor/editor_control.h"
#include "window_fixture.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolButton>

namespace {

// A command run on "[" S "]" with S selected; the result is checked between the brackets.
struct CommandCase {
    // Name of the menu action or toolbar key, also printed when a check fails.
    const char* command;
    // State of the Men_CSS switch during the run; true asks for the style-attribute form.
    bool css;
    // Text put between the brackets and selected before the command runs.
    const char* selection;
    // Expected text between the brackets afterwards, replacing the selection.
    const char* result;
    int caretFromEnd = 0; // characters between the caret and the end of the result
};

} // namespace

// Each test gets a started window, opened after the fixture's own setup.
class ElementCommandsTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        startWindow();
    }

    // The selection starts at 1, just past the opening bracket, and covers exactly the given text;
    // an empty selection leaves a bare caret between the brackets.
    void select(const QString& selection) {
        EditorControl& editor = window->editor();
        editor.setWholeText(QLatin1Char('[') + selection + QLatin1Char(']'));
        editor.setSelStart(1);
        editor.setSelLength(selection.size());
    }

    // The CSS switch is set before selecting and running, so the command sees the chosen form;
    // afterwards the text, caret and zero selection length are all checked, each failure naming
    // the command, form and selection.
    void check(const CommandCase& c, const std::function<void()>& run) {
        window->setChecked(Switch::Men_CSS, c.css);
        select(QString::fromUtf8(c.selection));
        run();
        const QString result = QString::fromUtf8(c.result);
        EXPECT_EQ(window->editor().wholeText(), QLatin1Char('[') + result + QLatin1Char(']'))
            << c.command << (c.css ? " css" : " html") << " [" << c.selection << "]";
        // Example: "<!--  -->" has 9 characters, and with caretFromEnd 4 the expected caret is 1 +
        // 9 − 4 = 6, between the two spaces inside the comment.
        EXPECT_EQ(window->editor().selStart(), 1 + result.size() - c.caretFromEnd) << c.command;
        EXPECT_EQ(window->editor().selLength(), 0) << c.command;
    }
};

TEST_F(ElementCommandsTest, MenuCommandsWriteTheirTextsInBothForms) {
    // Pairs run with CSS on and off show where the two forms differ. Commands that only insert a
    // tag or entity, such as the line breaks, Men_WBR, the doctypes and the characters, replace
    // the selection; block elements put the selection on its own line between CRLF breaks; some
    // elements write only the opening tag when nothing is selected.
    const CommandCase cases[] = {
        {"Men_Bold", true, "Text", "<span style=\"font-weight: bold\">Text</span>"},
        {"Men_Bold", false, "Text", "<b>Text</b>"},
        {"Men_Bold", false, "", "<b></b>"},
        {"Men_Italic", true, "", "<span style=\"font-style: italic\"></span>"},
        {"Men_Underlined", false, "u", "<u>u</u>"},
        {"Men_Small", true, "k", "<span style=\"font-size: smaller\">k</span>"},
        {"Men_Big", false, "g", "<big>g</big>"},
        {"Men_TT", true, "", "<span style=\"font-family: monospace\"></span>"},
        {"Men_NOBR", false, "n", "<nobr>n</nobr>"},
        {"M_F3", true, "S", "<span style=\"font-size: small\">S</span>"},
        {"M_F3", false, "S", "<font size=\"3\">S</font>"},
        {"M_F7", true, "", "<span style=\"font-size: xx-large\"></span>"},
        {"M_P_Standard", true, "", "<p>"},
        {"M_P_Standard", false, "x", "<p>x</p>"},
        {"M_P_LEFT", false, "", "<p align=\"left\"></p>"},
        {"M_P_JUSTIFY", true, "a", "<p style=\"text-align: justify\">a</p>"},
        {"M_div_align_center", false, "", "<div align=\"center\"></div>"},
        {"M_div_align_right", true, "r", "<div style=\"text-align: right\">r</div>"},
        {"M_BR_Standard", true, "weg", "<br>"},
        {"M_BR_ALL", true, "", "<br style=\"clear: both\">"},
        {"M_BR_ALL", false, "", "<br clear=\"all\">"},
        {"M_BR_LEFT", false, "x", "<br clear=\"left\">"},
        {"Men_type_gross_A", false, "", "<ol type=\"A\">\r\n</ol>"},
        {"Men_type_klein_i", true, "li",
         "<ol style=\"list-style-type: lower-roman\">\r\nli\r\n</ol>"},
        {"M_square", false, "", "<ul type=\"square\">\r\n</ul>"},
        {"M_disc", true, "", "<ul style=\"list-style-type: disc\">\r\n</ul>"},
        {"Men_HTML", true, "x", "<html lang=\"de\">\r\nx\r\n</html>"},
        {"Men_HEAD", false, "", "<head>\r\n</head>"},
        {"Men_Title", true, "T", "<title>T</title>"},
        {"M_Internes_Stylesheet", true, "", "<style>\r\n</style>"},
        {"M_Internes_Script", false, "a;", "<script>\r\na;\r\n</script>"},
        {"M_Noscript", true, "", "<noscript></noscript>"},
        {"M_Noscript", true, "n", "<noscript>\r\nn\r\n</noscript>"},
        {"M_Style_Attribut", true, "color: red", "style=\"color: red\""},
        {"M_Style_Attribut", false, "", "style=\"\""},
        {"Men_Favicon", true, "",
         "<link rel=\"shortcut icon\" type=\"image/x-icon\" href=\"favicon.ico\">"},
        {"M_Doctype_HTML5", true, "alt", "<!DOCTYPE html>"},
        {"M_Doctype_Transitional", false, "",
         "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"\r\n"
         " \"http://www.w3.org/TR/html4/loose.dtd\">"},
        {"M_Doctype_Frameset", true, "x",
         "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\"\r\n"
         " \"http://www.w3.org/TR/html4/frameset.dtd\">"},
        {"Men_Kommentar", true, "", "<!--  -->", 4},
        {"Men_Kommentar", false, "alt", "<!-- alt -->"},
        {"Men_Address", true, "a", "<address>a</address>"},
        {"Men_Blockquote", true, "", "<blockquote></blockquote>"},
        {"Men_Span", false, "s", "<span>s</span>"},
        {"M_div_Standard", false, "", "<div></div>"},
        {"Men_PRE", true, "p", "<pre>p</pre>"},
        {"Men_WBR", true, "x", "<wbr>"},
        {"Men_Standard_OL", true, "", "<ol>\r\n</ol>"},
        {"M_Standard_UL", false, "i", "<ul>\r\ni\r\n</ul>"},
        {"Men_DL", true, "", "<dl>\r\n</dl>"},
        {"Men_Li", true, "", "<li>"},
        {"Men_Li", true, "eins", "<li>eins</li>"},
        {"Men_DT", false, "", "<dt>"},
        {"Men_DD", false, "d", "<dd>d</dd>"},
        {"M_abbr", true, "z.B.", "<abbr title=\"\">z.B.</abbr>"},
        {"M_quote", true, "", "<q></q>"},
        {"Men_SUP", true, "2", "<sup>2</sup>"},
        {"Men_SUB", false, "", "<sub></sub>"},
        {"Men_Noframes", true, "", "<noframes></noframes>"},
        {"Men_Fieldset", true, "f", "<fieldset>\r\nf\r\n</fieldset>"},
        {"Men_Legend", false, "", "<legend></legend>"},
        {"Men_Und", true, "und", "&amp;"},
        {"Men_Anfuerungszeichen", false, "", "&quot;"},
        {"Men_Euro", true, "", "&euro;"},
        {"Men_nbsp", true, "", "&nbsp;"},
        {"Men_shy", true, "", "&shy;"},
        {"Men_SS", true, "", "&szlig;"},
    };
    // Goes through the menu's action, so the action's trigger wiring is tested along with the
    // text.
    for (const CommandCase& c : cases)
        check(c, [&] { window->menuAction(QString::fromLatin1(c.command))->trigger(); });
}

// The same command run twice shows the switch is read on each run rather than fixed once.
TEST_F(ElementCommandsTest, ToggledSwitchChangesTheNextRun) {
    check({"Men_Bold", true, "a", "<span style=\"font-weight: bold\">a</span>"},
          [&] { window->runCommand(QStringLiteral("Men_Bold")); });
    check({"Men_Bold", false, "a", "<b>a</b>"},
          [&] { window->runCommand(QStringLiteral("Men_Bold")); });
}

// Bold gives <b> whether the CSS switch is on or off, unlike Men_Bold in the menu, while Font_Size
// still follows the switch. Entry cases trigger the toolbar's entry action for the key; the others
// click its button.
TEST_F(ElementCommandsTest, LowerToolbarButtonsAndEntries) {
    const struct {
        const char* key;
        bool entry;
        CommandCase expected;
    } cases[] = {
        {"Bold", false, {"Bold", true, "Text", "<b>Text</b>"}},
        {"Bold", false, {"Bold", false, "Text", "<b>Text</b>"}},
        {"Italic", false, {"Italic", true, "", "<i></i>"}},
        {"Underlined", false, {"Underlined", true, "u", "<u>u</u>"}},
        {"Font_Size",
         false,
         {"Font_Size", true, "m", "<span style=\"font-size: medium\">m</span>"}},
        {"Font_Size", false, {"Font_Size", false, "m", "<font size=\"4\">m</font>"}},
        {"Kommentar", false, {"Kommentar", true, "", "<!--  -->", 4}},
        {"BR", false, {"BR", true, "", "<br>"}},
        {"Paragraph", false, {"Paragraph", true, "", "<p>"}},
        {"DIV", false, {"DIV", true, "d", "<div>d</div>"}},
        {"OL", false, {"OL", true, "", "<ol>\r\n</ol>"}},
        {"LI", false, {"LI", true, "", "<li>"}},
        {"P_center", true, {"P_center", false, "", "<p align=\"center\"></p>"}},
        {"div_justify",
         true,
         {"div_justify", true, "", "<div style=\"text-align: justify\"></div>"}},
        {"Size_2", true, {"Size_2", false, "", "<font size=\"2\"></font>"}},
        {"strong", true, {"strong", true, "s", "<strong>s</strong>"}},
        {"small", true, {"small", true, "s", "<small>s</small>"}},
        {"mark", true, {"mark", false, "", "<mark></mark>"}},
        {"section", true, {"section", true, "", "<section></section>"}},
        {"section", true, {"section", true, "a", "<section>\r\na\r\n</section>"}},
        {"figcaption", true, {"figcaption", true, "a", "<figcaption>a</figcaption>"}},
        {"summary", true, {"summary", true, "", "<summary></summary>"}},
    };
    for (const auto& c : cases) {
        check(c.expected, [&] {
            const QString key = QString::fromLatin1(c.key);
            if (c.entry)
                window->toolbar2().entry(key)->trigger();
            else
                window->toolbar2().button(key)->click();
        });
    }
}

// These buttons only open their menus; clicking them must leave the bracketed text unchanged.
TEST_F(ElementCommandsTest, DropDownButtonsWithoutOwnActionDoNothing) {
    for (const char* key : {"Logische_Formate", "HTML5_Elemente"}) {
        select(QStringLiteral("x"));
        window->toolbar2().button(QString::fromLatin1(key))->click();
        EXPECT_EQ(window->editor().wholeText(), QStringLiteral("[x]")) << key;
    }
}

// The captions are set when a menu is about to show, so the test emits aboutToShow after each
// switch change: with CSS on they name the CSS size keyword, with it off the numeric size, an
// ampersand marking the mnemonic.
TEST_F(ElementCommandsTest, FontSizeCaptionsFollowTheSwitchWhenTheMenusOpen) {
    QMenu* schrift = window->menu(QStringLiteral("Menu_Schrift"));
    QMenu* sizes = window->toolbar2().dropDown(QStringLiteral("Font_Size"));
    window->setChecked(Switch::Men_CSS, true);
    emit schrift->aboutToShow();
    emit sizes->aboutToShow();
    EXPECT_EQ(window->menuAction(QStringLiteral("M_F1"))->text(), QStringLiteral("xx-&small"));
    EXPECT_EQ(window->menuAction(QStringLiteral("M_F7"))->text(), QStringLiteral("xx-lar&ge"));
    // Index 3 is the fourth size entry, which reads "Größe 4" once CSS is off.
    EXPECT_EQ(sizes->actions().at(3)->text(), QStringLiteral("medium"));
    window->setChecked(Switch::Men_CSS, false);
    emit schrift->aboutToShow();
    emit sizes->aboutToShow();
    EXPECT_EQ(window->menuAction(QStringLiteral("M_F1"))->text(), QStringLiteral("&1"));
    EXPECT_EQ(sizes->actions().at(3)->text(), QStringLiteral("Größe 4"));
}

// Ctrl+Q, Ctrl+N and Ctrl+Y insert the quote, no-break-space and soft-hyphen entities.
TEST_F(ElementCommandsTest, SpecialCharacterShortcuts) {
    const struct {
        Qt::Key key;
        const char* result;
    } cases[] = {{Qt::Key_Q, "&quot;"}, {Qt::Key_N, "&nbsp;"}, {Qt::Key_Y, "&shy;"}};
    for (const auto& c : cases) {
        // Cleared each round, so the check sees only the one entity this key inserted.
        window->editor().setWholeText(QString());
        QTest::keyClick(&window->editor(), c.key, Qt::ControlModifier);
        EXPECT_EQ(window->editor().wholeText(), QString::fromLatin1(c.result));
    }
}
