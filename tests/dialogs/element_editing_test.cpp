/*
 * Checks editing an element with F2: the headline and picture dialogs open filled from the element
 * at the caret. The element may use attributes or CSS, and on OK only what changed is written
 * back, in the form chosen by the Men_CSS switch. That write is a single undo step, leaves the
 * caret at a known place and gives the focus back to the editor. It also checks that OK without a
 * change and Escape leave everything alone, and that outside such elements only the status bar
 * answers. ElementEditingFixture supplies place(), pressF2() and the okWithoutChange and noDialog
 * checks.
 */
#include "app/status_panels.h"
#include "dialog_script.h"
#include "editor/editor_control.h"
#include "element_editing_fixture.h"

#include <QAction>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <map>

namespace {

// True when the named radio button of the dialog is checked.
bool isChecked(QDialog& dialog, const char* name) {
    return control<QRadioButton>(dialog, name)->isChecked();
}

// Checks the named radio button of the dialog.
void check(QDialog& dialog, const char* name) {
    control<QRadioButton>(dialog, name)->setChecked(true);
}

} // namespace

class ElementEditingTest : public ElementEditingFixture {};

// Each case gives the marked text, the values the headline dialog must show, one change and the
// text expected afterwards. The changed alignment is written as a style in CSS mode and as align
// otherwise. Unchanged attributes, including their case, quoting and line breaks, stay as they
// were.
TEST_F(ElementEditingTest, TheHeadlineDialogOpensPrefilledAndWritesOnlyWhatChanged) {
    const struct {
        const char* text; // '|' marks the caret
        bool css;
        const char* shownText;
        bool textEnabled;
        const char* shownLevel;
        const char* shownAlignment;
        std::function<void(QDialog&)> change;
        const char* expected;
        // The caret is given as the length of this prefix. In the first case it ends up after "Ti"
        // inside the rewritten headline.
        const char* caretAfter; // the expected text up to the caret afterwards
    } cases[] = {
        {"<p>a</p>\r\n<h2 align=\"right\">Ti|tel</h2>", true, "Titel", true, "Opt_Ebene2",
         "Opt_rechts", [](QDialog& d) { check(d, "Opt_zentriert"); },
         "<p>a</p>\r\n<h2 style=\"text-align: center\">Titel</h2>",
         "<p>a</p>\r\n<h2 style=\"text-align: center\">Ti"},
        {"<h2 align=\"right\">Ti|tel</h2>", false, "Titel", true, "Opt_Ebene2", "Opt_rechts",
         [](QDialog& d) { check(d, "Opt_zentriert"); }, "<h2 align=\"center\">Titel</h2>",
         "<h2 align=\"center\">Ti"},
        {"<H3 Class=x\r\n  STYLE='color: red; text-align: left' align=right|>Alt</H3>", true, "Alt",
         true, "Opt_Ebene3", "Opt_links",
         [](QDialog& d) {
             // Only the level and the text change here, so both tag names become H1. The style and
             // align attributes stay untouched even though they disagree.
             check(d, "Opt_Ebene1");
             setText(d, "TXT_Headline", QStringLiteral("Neu & \"gut\""));
         },
         "<H1 Class=x\r\n  STYLE='color: red; text-align: left' align=right>Neu & \"gut\"</H1>",
         "<H1 Class=x\r\n  STYLE='color: red; text-align: left' align=right>"},
        {"<h2>Titel <b>fe|tt</b></h2>", false, "", false, "Opt_Ebene2", "Opt_Standard",
         [](QDialog& d) { check(d, "Opt_rechts"); }, "<h2 align=\"right\">Titel <b>fett</b></h2>",
         "<h2 align=\"right\">Titel <b>fe"},
        {"<h4 align=center style=\"color: red\">x|</h4>", true, "x", true, "Opt_Ebene4",
         "Opt_zentriert", [](QDialog& d) { check(d, "Opt_Standard"); },
         "<h4 style=\"color: red\">x</h4>", "<h4 style=\"color: red\">x"},
        {"<h1>a</h1>|\r\n", false, "a", true, "Opt_Ebene1", "Opt_Standard",
         [](QDialog& d) { setText(d, "TXT_Headline", QStringLiteral("b")); }, "<h1>b</h1>\r\n",
         "<h1>b</h1>"},
        {"<h5>a</h|5>", false, "a", true, "Opt_Ebene5", "Opt_Standard",
         [](QDialog& d) { check(d, "Opt_Ebene6"); }, "<h6>a</h6>", "<h6>"},
        {"<h2>Ti|tel</h2>", false, "Titel", true, "Opt_Ebene2", "Opt_Standard",
         [](QDialog& d) { setText(d, "TXT_Headline", QStringLiteral("Neu")); }, "<h2>Neu</h2>",
         "<h2>"},
    };
    for (const auto& c : cases) {
        // Chooses whether this case writes attributes or CSS.
        window->setChecked(Switch::Men_CSS, c.css);
        place(QString::fromUtf8(c.text));
        fillAndConfirm<QDialog>(host, [&](QDialog& dialog) {
            EXPECT_EQ(dialog.objectName(), QStringLiteral("Headline"));
            auto* field = control<QLineEdit>(dialog, "TXT_Headline");
            EXPECT_EQ(field->text(), QString::fromUtf8(c.shownText)) << c.text;
            EXPECT_EQ(field->isEnabled(), c.textEnabled) << c.text;
            EXPECT_TRUE(isChecked(dialog, c.shownLevel)) << c.text;
            EXPECT_TRUE(isChecked(dialog, c.shownAlignment)) << c.text;
            c.change(dialog);
        });
        pressF2();
        EXPECT_EQ(editor().wholeText(), QString::fromUtf8(c.expected)) << c.text;
        // The caret is compared with the prefix length, for example 45 characters for the first
        // case.
        EXPECT_EQ(editor().selStart(), QString::fromUtf8(c.caretAfter).size()) << c.text;
        EXPECT_EQ(window->focusWidget(), &editor());
        // One undo must restore the marked text, and no further undo may remain, so the whole edit
        // is one step.
        editor().undo();
        EXPECT_EQ(editor().wholeText(), QString::fromUtf8(c.text).remove(u'|'))
            << "one undo step restores " << c.text;
        EXPECT_FALSE(editor().isUndoAvailable()) << c.text;
    }
}

// The picture dialog reads border, spacing, size and alignment from either attributes or style. On
// OK it writes the changed values in the active form: in CSS mode HSPACE becomes margin styles,
// while without CSS the style's border and float become attributes.
TEST_F(ElementEditingTest, TheBildDialogReadsBothFormsAndWritesTheActiveOne) {
    const struct {
        const char* text; // '|' marks the caret
        bool css;
        std::map<const char*, const char*> shown; // field: text
        const char* shownAlignment;
        std::function<void(QDialog&)> change;
        const char* expected;
    } cases[] = {
        {"<p><img src=\"a.png\" alt=\"Alt\" width=10 height=20 style=\"border: none; float: "
         "left\">|</p>",
         true,
         {{"TXT_Dateiname", "a.png"},
          {"TXT_ALT", "Alt"},
          {"TXT_Rahmen", "0"},
          {"TXT_HSpace", ""},
          {"TXT_WIDTH", "10"},
          {"TXT_HEIGHT", "20"}},
         "Opt_left",
         [](QDialog& d) { setText(d, "TXT_ALT", QStringLiteral("Ein \"Bild\"")); },
         "<p><img src=\"a.png\" alt=\"Ein &quot;Bild&quot;\" width=10 height=20 "
         "style=\"border: none; float: left\"></p>"},
        {"<IMG SRC='b.gif' BORDER=2 HSPACE=5 ALIGN=mid|dle>",
         true,
         {{"TXT_Dateiname", "b.gif"}, {"TXT_Rahmen", "2"}, {"TXT_HSpace", "5"}},
         "Opt_middle",
         [](QDialog& d) { setText(d, "TXT_HSpace", QStringLiteral("8")); },
         "<IMG SRC='b.gif' BORDER=2 ALIGN=middle style=\"margin-left: 8px; margin-right: "
         "8px\">"},
        {"<img src=a.png style=\"margin-left: 4px;margin-right: 4px; vertical-align: "
         "text-top\"|>",
         true,
         {{"TXT_HSpace", "4"}, {"TXT_VSpace", ""}},
         "Opt_text_top",
         [](QDialog& d) {
             // Back to standard alignment with no spacing leaves nothing in the style, so the
             // style attribute is removed entirely.
             check(d, "Opt_Standard");
             setText(d, "TXT_HSpace", QString());
         },
         "<img src=a.png>"},
        {"<img src=\"a.png\" align=\"left\" style=\"border: 1px solid black\"|>",
         false,
         {{"TXT_Rahmen", "1"}},
         "Opt_left",
         [](QDialog& d) {
             // Without CSS the right alignment and border 3 are written as attributes, and the
             // style that held the old border is dropped.
             check(d, "Opt_right");
             setText(d, "TXT_Rahmen", QStringLiteral("3"));
         },
         "<img src=\"a.png\" align=\"right\" border=\"3\">"},
        {"<img src=\"a.png\"|>",
         true,
         {{"TXT_WIDTH", ""}},
         "Opt_Standard",
         [](QDialog& d) { setText(d, "TXT_WIDTH", QStringLiteral("100")); },
         "<img src=\"a.png\" width=\"100\">"},
    };
    for (const auto& c : cases) {
        window->setChecked(Switch::Men_CSS, c.css);
        place(QString::fromUtf8(c.text));
        fillAndConfirm<QDialog>(host, [&](QDialog& dialog) {
            EXPECT_EQ(dialog.objectName(), QStringLiteral("Bild"));
            // Each named field must show its text. A field not in the map is not checked.
            for (const auto& [name, text] : c.shown)
                EXPECT_EQ(control<QLineEdit>(dialog, name)->text(), QString::fromUtf8(text))
                    << c.text << " " << name;
            EXPECT_TRUE(isChecked(dialog, c.shownAlignment)) << c.text;
            c.change(dialog);
        });
        pressF2();
        EXPECT_EQ(editor().wholeText(), QString::fromUtf8(c.expected)) << c.text;
    }
}

// Eight elements in unusual spellings: upper case, entities, line breaks inside the tag, an
// unclosed headline and a self-closing picture with a percent width. In both modes, OK without a
// change must leave the text, the caret and the undo history untouched.
TEST_F(ElementEditingTest, OkWithoutAChangeLeavesTheTextAsItWas) {
    const char* texts[] = {
        "<H2 ALIGN=Center>Ti|tel</H2>",
        "<h3 style=\"text-align:justify;color:red\" id=a>x &amp;| y</h3>",
        "<h1\r\n  class='a'\r\n>|t</h1>",
        "<h6 style=\"TEXT-ALIGN: RIGHT;\" align=left>x<br>|y</h6>",
        "<h2>offen|",
        "<img\r\n src='a.png' ALT=x style=\"border:1px dotted red;margin-left:3px\"|>",
        "<p>a <img src=a.png width=50% align=top /|> b</p>",
        "<img src=\"a.png\" style=\"vertical-align: baseline; float: none\" hspace=2|>",
    };
    for (const bool css : {true, false}) {
        window->setChecked(Switch::Men_CSS, css);
        for (const char* marked : texts)
            okWithoutChange(QString::fromUtf8(marked));
    }
}

// Escape rejects the dialog after a level change, so nothing is written and no undo step appears.
TEST_F(ElementEditingTest, CancelChangesNothing) {
    place(QStringLiteral("<h2 align=right>Ti|tel</h2>"));
    host.dialogScripts.push_back([](QDialog& dialog) {
        check(dialog, "Opt_Ebene1");
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return dialog.result() == QDialog::Accepted;
    });
    pressF2();
    EXPECT_TRUE(host.dialogScripts.empty());
    EXPECT_EQ(editor().wholeText(), QStringLiteral("<h2 align=right>Titel</h2>"));
    EXPECT_FALSE(editor().isUndoAvailable());
}

// Inside comments, script strings, style blocks, plain paragraphs, plain text or the doctype, F2
// opens no dialog, leaves the text unchanged and only shows the note in the status bar.
TEST_F(ElementEditingTest, WithoutAnElementThatHasADialogOnlyTheStatusBarSpeaks) {
    const char* texts[] = {
        "<p>Te|xt</p>",
        "Nur| Text",
        "<!-- <h2>Ti|tel</h2> -->",
        "<script>s = \"<h2>Ti|tel</h2>\";</script>",
        "<style>h2 { col|or: red }</style>",
        "<h2>a</h2> <p>|b</p>",
        "<!DOC|TYPE html>",
    };
    for (const char* marked : texts)
        noDialog(QString::fromUtf8(marked));
}

// The context menu's entries are checked with the edit commands.
TEST_F(ElementEditingTest, TheCommandEndsTheEditMenu) {
    // The command is looked up by its object name. It needs the text "Element &bearbeiten..." and
    // F2 as its shortcut.
    QAction* command = window->menuAction(QStringLiteral("Men_Element_bearbeiten"));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->text(), QStringLiteral("Element &bearbeiten..."));
    EXPECT_EQ(command->shortcut(), QKeySequence(Qt::Key_F2));
    const QList<QAction*> edit = window->menu(QStringLiteral("Menu_Bearbeiten"))->actions();
    ASSERT_GE(edit.size(), 2);
    // The command must be the last entry of the Bearbeiten menu, with a separator just before it.
    EXPECT_EQ(edit.last(), command);
    EXPECT_TRUE(edit[edit.size() - 2]->isSeparator());
}
