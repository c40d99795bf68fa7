/*
 * Opens the link, anchor, mail, image, frameset, frame and iframe dialogs by pressing F2 with the
 * caret inside an existing element, through ElementEditingFixture. Each case gives markup with a
 * '|' for the caret, a CSS switch setting, the dialog that must open, the values it must show, the
 * controls it must disable, and a change to make; the resulting markup is compared with an
 * expected string. Further tests cover OK without a change under both CSS settings, F2 inside a
 * generated frame layout, and an a element with no href, name or id, which opens nothing.
 */
#include "app/status_panels.h"
#include "dialog_script.h"
#include "editor/editor_control.h"
#include "element_editing_fixture.h"
#include "insert/frame_markup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <map>

// F2 on the elements of the link and frame dialogs: a, img, frameset, frame, iframe.

namespace {

// What a control shows: a text box's or combo box's text, "1" or "" for a check box or
// option button.
QString shown(QDialog& dialog, const char* name) {
    // Looked up as a plain QWidget so one helper serves every control type; the casts below choose
    // how to read it by its type.
    auto* control = dialog.findChild<QWidget*>(QLatin1String(name));
    // A missing control fails this check, but the function goes on. qobject_cast of a null pointer
    // gives null, so the result is then the empty string.
    EXPECT_NE(control, nullptr) << name;
    if (auto* box = qobject_cast<QLineEdit*>(control))
        return box->text();
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    // Tested last because it catches check boxes, option buttons and tool buttons alike; a line
    // edit or combo box has already returned above.
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->isChecked() ? QStringLiteral("1") : QString();
    return {};
}

void check(QDialog& dialog, const char* name) {
    // Uses setChecked rather than click, so choosing an option that is already checked does
    // nothing. An auto-exclusive option button clears the others in its group.
    control<QRadioButton>(dialog, name)->setChecked(true);
}

void click(QDialog& dialog, const char* name) {
    // click toggles a check box and emits the same signals a mouse click would, so the dialog
    // reacts as it would to the user.
    control<QAbstractButton>(dialog, name)->click();
}

class LinkFrameEditingTest : public ElementEditingFixture {};

// One F2 edit. It holds the starting markup, whether the CSS switch is on, and the objectName of
// the dialog that must open. It also holds what the controls show on opening, which controls must
// be disabled, the change the script makes, and the markup expected afterwards.
struct EditCase {
    const char* text; // '|' marks the caret
    bool css;
    const char* dialog;
    // Keys are const char* and compare by address, so the checks run in no name order; none of
    // them depends on another.
    std::map<const char*, const char*> shown; // control: what it shows
    std::vector<const char*> disabled;
    std::function<void(QDialog&)> change;
    const char* expected;
};

} // namespace

TEST_F(LinkFrameEditingTest, EachDialogOpensPrefilledAndWritesOnlyWhatChanged) {
    const EditCase cases[] = {
        // Links: the href split into page and anchor.
        {"<p><a href=\"seite2.htm#oben\" target=\"_blank\" title=\"T\" download>Wei|ter</a></p>",
         false,
         "AnkerLink",
         {{"TXT_Seite", "seite2.htm"},
          {"TXT_Ankername", "oben"},
          {"TXT_Clicktext", "Weiter"},
          {"TXT_Title", "T"},
          {"Kombi_Target", "_blank"},
          {"Kontr_Download", "1"}},
         {},
         [](QDialog& d) { setText(d, "TXT_Ankername", QStringLiteral("unten")); },
         "<p><a href=\"seite2.htm#unten\" target=\"_blank\" title=\"T\" download>Weiter</a></p>"},
        {"<A HREF='a.htm' Class=x\r\n  TITLE=alt|>Text</A>",
         true,
         "AnkerLink",
         {{"TXT_Seite", "a.htm"}, {"TXT_Ankername", ""}, {"TXT_Title", "alt"}},
         {},
         [](QDialog& d) {
             // Tag and attribute letter case, the quoting of untouched attributes and the CRLF
             // inside the tag all stay as written; only changed values are rewritten.
             setText(d, "TXT_Seite", QStringLiteral("b.htm"));
             // A leading # in the anchor field is not doubled: page b.htm and anchor #k give
             // HREF='b.htm#k'.
             setText(d, "TXT_Ankername", QStringLiteral("#k"));
             // Quotation marks in a value become &quot;, and the rewritten value is put in double
             // quotes in place of the bare TITLE=alt.
             setText(d, "TXT_Title", QStringLiteral("Ein \"Titel\""));
         },
         "<A HREF='b.htm#k' Class=x\r\n  TITLE=\"Ein &quot;Titel&quot;\">Text</A>"},
        {"<a href=\"#top\" title=\"x\" download>nach oben|</a>",
         false,
         "AnkerLink",
         {{"TXT_Seite", ""}, {"TXT_Ankername", "top"}, {"TXT_Clicktext", "nach oben"}},
         {},
         [](QDialog& d) {
             // Emptying the title and unchecking Kontr_Download remove both attributes rather than
             // writing them empty.
             setText(d, "TXT_Title", QString());
             click(d, "Kontr_Download");
             setText(d, "TXT_Clicktext", QStringLiteral("Anfang"));
         },
         "<a href=\"#top\">Anfang</a>"},
        {"<a href=\"a.htm\"><b>fe|tt</b></a>",
         false,
         "AnkerLink",
         {{"TXT_Clicktext", ""}, {"Kombi_Target", ""}},
         {"TXT_Clicktext"},
         [](QDialog& d) {
             // The link text holds markup, so TXT_Clicktext shows nothing and stays disabled. A
             // target typed into the combo box is added after href, and the inner <b> is kept.
             control<QComboBox>(d, "Kombi_Target")->setEditText(QStringLiteral("_top"));
         },
         "<a href=\"a.htm\" target=\"_top\"><b>fett</b></a>"},
        // Anchors: by id, or by name where there is no id.
        {"<a name=\"oben\">Anf|ang</a>",
         true,
         "Anker",
         {{"TXT_Ankername", "oben"}, {"TXT_Ankertext", "Anfang"}},
         {},
         [](QDialog& d) { setText(d, "TXT_Ankername", QStringLiteral("start")); },
         "<a name=\"start\">Anfang</a>"},
        {"<A ID=x NAME=x>|</A>",
         false,
         "Anker",
         {{"TXT_Ankername", "x"}, {"TXT_Ankertext", ""}},
         {},
         [](QDialog& d) { setText(d, "TXT_Ankername", QStringLiteral(" y z ")); },
         "<A ID=\"y z\" NAME=\"y z\"></A>"},
        {"<a id='k2'>Kapitel| 2</a>",
         false,
         "Anker",
         {{"TXT_Ankername", "k2"}},
         {},
         [](QDialog& d) { setText(d, "TXT_Ankertext", QStringLiteral("Kapitel zwei")); },
         "<a id='k2'>Kapitel zwei</a>"},
        // Mail links: address and subject inside the href, other parameters kept.
        {"<a href=\"mailto:anna@example.org?subject=Hallo Welt\" title=\"Mail\">An|na</a>",
         false,
         "Mailto",
         {{"TXT_Mailto", "anna@example.org"},
          {"TXT_Betreff", "Hallo Welt"},
          {"TXT_Clicktext", "Anna"},
          {"TXT_Title", "Mail"}},
         {},
         [](QDialog& d) { setText(d, "TXT_Betreff", QStringLiteral("Neu")); },
         "<a href=\"mailto:anna@example.org?subject=Neu\" title=\"Mail\">Anna</a>"},
        {"<a href='MAILTO:b@x.de?cc=c@x.de&amp;Subject=Alt'>|b</a>",
         true,
         "Mailto",
         {{"TXT_Mailto", "b@x.de"}, {"TXT_Betreff", "Alt"}},
         {},
         [](QDialog& d) {
             // The address is replaced inside the href while the cc parameter stays. The uppercase
             // MAILTO: prefix and the single quotes are kept.
             setText(d, "TXT_Mailto", QStringLiteral("d@x.de"));
             setText(d, "TXT_Betreff", QString());
         },
         "<a href='MAILTO:d@x.de?cc=c@x.de'>b</a>"},
        {"<a href=\"mailto:b@x.de?subject=Alt&amp;cc=c@x.de\">b|</a>",
         false,
         "Mailto",
         {{"TXT_Betreff", "Alt"}},
         {},
         [](QDialog& d) { setText(d, "TXT_Betreff", QString()); },
         "<a href=\"mailto:b@x.de?cc=c@x.de\">b</a>"},
        {"<a href=\"mailto:b@x.de?cc=c@x.de\">b|</a>",
         false,
         "Mailto",
         {{"TXT_Betreff", ""}},
         {},
         [](QDialog& d) { setText(d, "TXT_Betreff", QStringLiteral("Ein \"Gruß\"")); },
         "<a href=\"mailto:b@x.de?cc=c@x.de&subject=Ein &quot;Gruß&quot;\">b</a>"},
        {"<a href=mailto:b@x.de>b|</a>",
         false,
         "Mailto",
         {{"TXT_Mailto", "b@x.de"}},
         {},
         [](QDialog& d) { setText(d, "TXT_Betreff", QStringLiteral("Hallo Welt")); },
         "<a href=\"mailto:b@x.de?subject=Hallo Welt\">b</a>"},
        // Framesets: the layout is structure; border and spacing follow each other.
        {"<frameset cols=\"200,*\" frameborder=\"no\" framespacing=\"0\" border=\"0\">|\r\n"
         "<frame src=\"a.htm\">\r\n</frameset>",
         false,
         "Frameset",
         {{"TXT_Cols", ""}, {"Kontr_Frameborder", ""}, {"TXT_Framespacing", "0"}},
         {"TXT_Cols", "TXT_Rows", "TXT_Framespacing"},
         [](QDialog& d) { click(d, "Kontr_Frameborder"); },
         "<frameset cols=\"200,*\" frameborder=\"yes\" framespacing=\"5\" border=\"5\">\r\n"
         "<frame src=\"a.htm\">\r\n</frameset>"},
        {"<FRAMESET ROWS=\"90,*\" FRAMEBORDER=yes FRAMESPACING=3 BORDER=3|>\r\n</FRAMESET>",
         true,
         "Frameset",
         {{"Kontr_Frameborder", "1"}, {"TXT_Framespacing", "3"}},
         {"TXT_Cols", "TXT_Rows"},
         [](QDialog& d) { click(d, "Kontr_Frameborder"); },
         "<FRAMESET ROWS=\"90,*\" FRAMEBORDER=no FRAMESPACING=0 BORDER=0>\r\n</FRAMESET>"},
        {"<frameset rows=\"*,*\" frameborder=\"1\" border=\"2\"|></frameset>",
         false,
         "Frameset",
         {{"Kontr_Frameborder", "1"}, {"TXT_Framespacing", "2"}},
         {"TXT_Cols", "TXT_Rows"},
         [](QDialog& d) { setText(d, "TXT_Framespacing", QStringLiteral("4")); },
         "<frameset rows=\"*,*\" frameborder=\"1\" border=\"4\" framespacing=\"4\"></frameset>"},
        // Frames.
        {"<frame src=\"menu.htm\" name=\"links\" scrolling=\"no\" noresize|>",
         false,
         "Frame",
         {{"TXT_Dateiname", "menu.htm"},
          {"TXT_Framename", "links"},
          {"TXT_MARGINWIDTH", ""},
          {"Opt_no", "1"},
          {"Kontr_noresize", "1"}},
         {},
         [](QDialog& d) {
             // The new margin width is appended at the end of the tag.
             setText(d, "TXT_MARGINWIDTH", QStringLiteral("10"));
             // Opt_auto rewrites scrolling="no" in place.
             check(d, "Opt_auto");
             // Unchecking Kontr_noresize removes the bare noresize attribute.
             click(d, "Kontr_noresize");
         },
         "<frame src=\"menu.htm\" name=\"links\" scrolling=\"auto\" marginwidth=\"10\">"},
        {"<FRAME SRC=a.htm MARGINHEIGHT=4|>",
         true,
         "Frame",
         {{"TXT_Dateiname", "a.htm"}, {"TXT_MARGINHEIGHT", "4"}, {"Opt_auto", "1"}},
         {},
         [](QDialog& d) {
             // Clearing the file name keeps the SRC attribute, written as SRC="". Clearing the
             // margin height removes MARGINHEIGHT, and the new name is appended with a lowercase
             // attribute name.
             setText(d, "TXT_Dateiname", QString());
             setText(d, "TXT_MARGINHEIGHT", QString());
             setText(d, "TXT_Framename", QStringLiteral("haupt"));
         },
         "<FRAME SRC=\"\" name=\"haupt\">"},
        // Inline frames in both forms.
        {"<iframe src=\"info.htm\" name=\"info\" width=\"100%\" height=\"300\" "
         "scrolling=\"auto\" align=\"middle\" frameborder=\"0\">|\r\n</iframe>",
         false,
         "IFrame",
         {{"TXT_Dateiname", "info.htm"},
          {"TXT_WIDTH", "100%"},
          {"TXT_HEIGHT", "300"},
          {"Kontr_Frameborder", ""},
          {"Opt_middle", "1"},
          {"Opt_auto", "1"}},
         {},
         [](QDialog& d) {
             // With the CSS switch off the attribute form stays: the check box writes
             // frameborder="1", and the options rewrite align and scrolling in place.
             click(d, "Kontr_Frameborder");
             check(d, "Opt_bottom");
             check(d, "Opt_no");
         },
         "<iframe src=\"info.htm\" name=\"info\" width=\"100%\" height=\"300\" "
         "scrolling=\"no\" align=\"bottom\" frameborder=\"1\">\r\n</iframe>"},
        {"<iframe src=\"info.htm\" name=\"info\" style=\"width: 100%; height: 300px; "
         "vertical-align: middle; border: none\">|\r\n</iframe>",
         true,
         "IFrame",
         {{"TXT_WIDTH", "100%"},
          {"TXT_HEIGHT", "300"},
          {"Kontr_Frameborder", ""},
          {"Opt_middle", "1"}},
         {"TXT_MARGINWIDTH", "TXT_MARGINHEIGHT"},
         [](QDialog& d) {
             // In the style form, the height is written as 200px inside the style attribute and
             // the checked border becomes 2px solid gray. This case also expects the margin fields
             // to be disabled.
             setText(d, "TXT_HEIGHT", QStringLiteral("200"));
             click(d, "Kontr_Frameborder");
         },
         "<iframe src=\"info.htm\" name=\"info\" style=\"width: 100%; height: 200px; "
         "vertical-align: middle; border: 2px solid gray\">\r\n</iframe>"},
        {"<iframe src=\"a.htm\" width=\"50\" frameborder=\"0\" align=\"left\">|</iframe>",
         true,
         "IFrame",
         {{"TXT_WIDTH", "50"}, {"Opt_left", "1"}, {"Kontr_Frameborder", ""}},
         {},
         [](QDialog& d) {
             // With the CSS switch on, a change to an attribute-form iframe moves width, alignment
             // and border into a single style attribute. 60 becomes width: 60px, Opt_right becomes
             // float: right, and the checked border becomes border: 2px solid gray.
             setText(d, "TXT_WIDTH", QStringLiteral("60"));
             check(d, "Opt_right");
             click(d, "Kontr_Frameborder");
         },
         "<iframe src=\"a.htm\" style=\"width: 60px; float: right; border: 2px solid "
         "gray\"></iframe>"},
        {"<iframe src=\"a.htm\" name=\"n\" width=\"50\" style=\"height: 40px\">|</iframe>",
         false,
         "IFrame",
         {{"TXT_WIDTH", "50"}, {"TXT_HEIGHT", "40"}, {"Kontr_Frameborder", "1"}},
         {},
         [](QDialog& d) {
             // With the switch off, the emptied width attribute stays as width="". The height that
             // came from the style is written as a height attribute, and the style attribute goes
             // away.
             setText(d, "TXT_WIDTH", QString());
             setText(d, "TXT_HEIGHT", QStringLiteral("45"));
             // Opt_Standard writes no align attribute.
             check(d, "Opt_Standard");
         },
         "<iframe src=\"a.htm\" name=\"n\" width=\"\" height=\"45\"></iframe>"},
    };
    for (const EditCase& c : cases) {
        editAndExpect(
            c.text, c.css,
            [&](QDialog& dialog) {
                // The opened dialog is identified by its objectName, which must match the case's
                // dialog name.
                EXPECT_EQ(dialog.objectName(), QLatin1String(c.dialog));
                for (const auto& [name, value] : c.shown)
                    EXPECT_EQ(shown(dialog, name), QString::fromUtf8(value)) << name;
                // Disabled states are checked before the change runs, so they describe the dialog
                // as it opened.
                for (const char* name : c.disabled)
                    EXPECT_FALSE(control<QWidget>(dialog, name)->isEnabled()) << name;
                // The change runs only after all opening checks, so it cannot mask a wrong
                // prefill.
                c.change(dialog);
            },
            c.expected);
    }
}

TEST_F(LinkFrameEditingTest, OkWithoutAChangeLeavesTheTextAsItWas) {
    const struct {
        const char* text;
        const char* dialog;
    } cases[] = {
        {"<a href=\"a.htm#x\" TARGET=_top title='t' download>|x</a>", "AnkerLink"},
        {"<A\r\n HREF=\"#oben\"\r\n>na|ch oben</A>", "AnkerLink"},
        {"<a href=\"a.htm\"><img src=\"b.png\" alt=\"\"> Te|xt</a>", "AnkerLink"},
        {"<a name=anker>|</a>", "Anker"},
        {"<a id=\"k\" name='k'>Kap|itel &amp; mehr</a>", "Anker"},
        {"<a href=\"mailto:a@b.de?cc=c@d.de&amp;subject=Hallo%20Welt\" title=\"M\">|Mail</a>",
         "Mailto"},
        {"<a href=\" MAILTO:x@y.z? \">x|</a>", "Mailto"},
        {"<frameset cols=\"50%,50%\" frameborder=\"yes\" framespacing=\"0\" border=\"0\">|"
         "<frame></frameset>",
         "Frameset"},
        {"<frameset rows=\"*\" >|</frameset>", "Frameset"},
        {"<frame src='a.htm' scrolling=YES noresize|>", "Frame"},
        {"<frame|>", "Frame"},
        {"<frame src=\"a.htm\" scrolling=\"sometimes\" /|>", "Frame"},
        {"<iframe src=\"a\" style=\"border: 1px solid red; width: 50%\">|</iframe>", "IFrame"},
        {"<IFRAME SRC=a WIDTH=50 HEIGHT=40 ALIGN=bottom SCROLLING=no FRAMEBORDER=1 "
         "MARGINWIDTH=3>|</IFRAME>",
         "IFrame"},
        {"<iframe src=\"a\" style=\"vertical-align: bottom\">|</iframe>", "IFrame"},
        {"<img src=\"a&quot;b.png\" alt='Ein \"Bild\"' border=0|>", "Bild"},
    };
    // Every case runs with the CSS switch on and with it off. Neither setting may rewrite
    // unchanged markup, whatever its quoting, letter case, line breaks, entities or unknown values
    // such as scrolling="sometimes".
    for (const bool css : {true, false}) {
        window->setChecked(Switch::Men_CSS, css);
        // okWithoutChange returns the objectName of the dialog it opened, which is compared here
        // with the expected dialog.
        for (const auto& c : cases)
            EXPECT_EQ(okWithoutChange(QString::fromUtf8(c.text)), QLatin1String(c.dialog))
                << c.text;
    }
}

// A ready-made layout is a frameset like any other: F2 in it opens the frameset dialog,
// and in one of its frames the frame dialog.
TEST_F(LinkFrameEditingTest, AReadyMadeLayoutOpensTheFramesetAndFrameDialogs) {
    // Caret positions are taken from the generated markup itself, so they stay valid if
    // frameLayoutMarkup's output moves.
    const QString layout = frameLayoutMarkup(1);
    const struct {
        qsizetype caret;
        const char* dialog;
    } cases[] = {
        {layout.indexOf(QLatin1String("rows=")), "Frameset"},
        {layout.indexOf(QLatin1String("cols=")), "Frameset"},
        {layout.indexOf(QLatin1String("<frame ")) + 3, "Frame"},
        {layout.lastIndexOf(QLatin1String("</frameset>")) + 3, "Frameset"},
    };
    // An offset of 3 puts the caret inside the tag name. Within <frame it must open the frame
    // dialog, and within the last </frameset> the frameset dialog.
    for (const auto& c : cases) {
        // The layout is put back each round, so every F2 starts from the same markup.
        editor().setWholeText(layout);
        editor().setSelStart(c.caret);
        QString opened;
        host.dialogScripts.push_back([&opened](QDialog& dialog) {
            opened = dialog.objectName();
            // OK is pressed without a change, and the text must afterwards equal the layout again.
            return pressOk(dialog);
        });
        pressF2();
        EXPECT_EQ(opened, QLatin1String(c.dialog)) << c.caret;
        EXPECT_EQ(editor().wholeText(), layout) << c.caret;
    }
}

TEST_F(LinkFrameEditingTest, AnAWithoutHrefNameOrIdHasNoDialog) {
    // The a element has only a class, so F2 finds no element with a dialog.
    place(QStringLiteral("<a class=\"x\">Te|xt</a>"));
    pressF2();
    EXPECT_TRUE(host.shownDialogs.empty());
    // The reason appears in the Hinweis status panel instead of a dialog.
    EXPECT_EQ(window->statusPanels().text(QStringLiteral("Hinweis")),
              QStringLiteral("Kein Element mit Dialog an der Schreibmarke."));
}
