/*
 * Tests the preview pane beside the editor: its settings files, the pane with a scripted view, and
 * the pane with the real web engine. The scripted fixture records each page handed to the view in
 * shown and each caret reveal in reveals. Those tests check when pages are sent, their bytes and
 * document path, the typing pause, the F5 entry, caret following and focus moves. The web engine
 * fixture counts shown and failed pages and runs scripts in the page. Those tests check the DOM,
 * scroll position, patching versus reloading, recovery from broken pages and accessibility.
 */
#include "editor/editor_control.h"
#include "file_helpers.h"
#include "key_typing.h"
#include "platform/live_preview.h"
#include "platform/web_preview_module.h"
#include "preview/preview_pane.h"
#include "settings/settings_files.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>

namespace {

// Menu entry names used to find the pane switch and the update command.
const QString paneEntry = QStringLiteral("Men_Voransicht_daneben");
const QString updateEntry = QStringLiteral("Men_Voransicht_aktualisieren");

} // namespace

TEST(PaneSettings, OddLinesKeepTheDefaultsAndSharesStayUsable) {
    QTemporaryDir dir;
    const QString extras = dir.filePath(QStringLiteral("Extras.ini"));
    const QString splitter = dir.filePath(QStringLiteral("Teiler.ini"));
    // The third line of Extras.ini turns the pane on only when it reads True. Blanks around it are
    // allowed, other letter case is not, and a missing line keeps the pane off. The share is
    // clamped to 50..950, so 2000 gives 950 and -5 gives 50. A word or an empty file gives no
    // share.
    const struct {
        const char* extras;
        bool beside;
        const char* splitter;
        std::optional<int> share;
    } cases[] = {
        {"True\r\nFalse\r\nTrue\r\n", true, "300\r\n", 300},
        {"True\r\nFalse\r\n", false, " 400 \r\n", 400},
        {"True\r\nFalse\r\ntrue\r\n", false, "viel\r\n", {}},
        {"False\r\nTrue\r\n True \r\n", true, "2000\r\n", 950},
        {"", false, "-5\r\n", 50},
        {"", false, "", {}},
    };
    for (const auto& c : cases) {
        writeBytes(extras, c.extras);
        writeBytes(splitter, c.splitter);
        EXPECT_EQ(settings::readExtraSwitches(extras).previewBeside, c.beside) << c.extras;
        EXPECT_EQ(settings::readEditorShare(splitter), c.share) << c.splitter;
    }
}

// The pane's own rules, with the view scripted.
class PreviewPaneTest : public WindowFixture {
protected:
    // livePreview exists only after the switch is triggered, and the first page must arrive before
    // the test goes on.
    void turnOn() {
        window->menuAction(paneEntry)->trigger();
        ASSERT_NE(livePreview, nullptr);
        ASSERT_TRUE(waitForPages(1));
    }
    // Pages are handed to the view once their copy is made.
    bool waitForPages(std::size_t count, int ms = 5000) {
        // shown grows by one for each page handed over, so count is a total that includes earlier
        // pages.
        return QTest::qWaitFor([&] { return livePreview->shown.size() >= count; }, ms);
    }
    // Decodes the latest page as Latin-1, so single-byte text such as E4 for ä reads back as
    // written; empty before any page.
    QString shownText() const {
        return livePreview->shown.empty() ? QString()
                                          : QString::fromLatin1(livePreview->shown.back().bytes);
    }
};

// Before the switch is used, no view is made, the update and swap entries are disabled and the
// splitter holds only the editor.
TEST_F(PreviewPaneTest, OffAtFirstWithoutAViewAndWithoutTheUpdateEntry) {
    startWindow();
    QAction* entry = window->menuAction(paneEntry);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), QStringLiteral("Voransicht &daneben"));
    EXPECT_TRUE(entry->isCheckable());
    EXPECT_FALSE(entry->isChecked());
    QAction* update = window->menuAction(updateEntry);
    EXPECT_EQ(update->text(), QStringLiteral("Voransicht &aktualisieren"));
    EXPECT_EQ(update->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_FALSE(update->isEnabled());
    EXPECT_FALSE(window->menuAction(QStringLiteral("Men_Voransicht_wechseln"))->isEnabled());
    EXPECT_EQ(livePreview, nullptr);
    EXPECT_EQ(window->editorSplitter().count(), 1);
}

TEST_F(PreviewPaneTest, TheSwitchAndTheSplitterAreRemembered) {
    startWindow();
    turnOn();
    EXPECT_TRUE(window->menuAction(updateEntry)->isEnabled());
    // The switch writes the third line as True at once, not only on close.
    EXPECT_EQ(readBytes(homePath("Extras.ini")), QByteArray("True\r\nFalse\r\nTrue\r\n"));
    QSplitter& splitter = window->editorSplitter();
    const int total = splitter.sizes()[0] + splitter.sizes()[1];
    // Three tenths of the width go to the editor, which the share file records as about 300, so
    // the share counts thousandths.
    splitter.setSizes({total * 3 / 10, total - total * 3 / 10});
    window->close();
    EXPECT_NEAR(settings::readEditorShare(homePath("Teiler.ini")).value_or(0), 300, 5);
    // livePreview still points at the old window's view, so it is cleared; the check after the
    // restart then proves a new view was made.
    window.reset();
    livePreview = nullptr;
    startWindow();
    EXPECT_TRUE(window->menuAction(paneEntry)->isChecked());
    ASSERT_NE(livePreview, nullptr);
    EXPECT_TRUE(livePreview->widget()->isVisible());
    EXPECT_NEAR(window->previewPane().editorShare(), 300, 5);
    // Switching off hides the view but keeps it, disables the update entry and writes False.
    window->menuAction(paneEntry)->trigger();
    EXPECT_FALSE(livePreview->widget()->isVisible());
    EXPECT_FALSE(window->menuAction(updateEntry)->isEnabled());
    EXPECT_EQ(readBytes(homePath("Extras.ini")), QByteArray("True\r\nFalse\r\nFalse\r\n"));
}

TEST_F(PreviewPaneTest, ChangesAreShownAfterAPauseFromMemoryWithPositionMarks) {
    startWindow();
    turnOn();
    const std::size_t before = livePreview->shown.size();
    window->editor().setFocus();
    typeText(&window->editor(), QStringLiteral("<p>Hallo"));
    EXPECT_EQ(livePreview->shown.size(), before);
    // Typing again within the pause restarts it. Half a pause after the first keys and two thirds
    // of a pause after the second, no page has gone out, though seven sixths of a pause have
    // passed since the first keys.
    QTest::qWait(PreviewPane::pauseMs / 2);
    typeText(&window->editor(), QStringLiteral("!"));
    QTest::qWait(PreviewPane::pauseMs * 2 / 3);
    EXPECT_EQ(livePreview->shown.size(), before);
    EXPECT_TRUE(QTest::qWaitFor([&] { return livePreview->shown.size() == before + 1; }));
    // The page is built from the editor text in memory, with a mark at offset 0 and a CRLF line
    // end added; no temp-00.htm is written.
    EXPECT_EQ(shownText(), QStringLiteral("<p data-tessilor-pos=\"0\">Hallo!\r\n"));
    EXPECT_FALSE(livePreview->shown.back().plainText);
    // An unsaved document is given the path noname.htm in the work folder.
    EXPECT_EQ(livePreview->shown.back().documentPath, workPath(QStringLiteral("noname.htm")));
    EXPECT_FALSE(QFileInfo::exists(workPath(QStringLiteral("temp-00.htm"))));
}

TEST_F(PreviewPaneTest, TheServedBytesAndAddressFollowTheDocumentLikeThePreviewTab) {
    startWindow();
    QDir().mkpath(workPath(QStringLiteral("site")));
    const QString style = workPath(QStringLiteral("site/style.css"));
    writeBytes(style, "p{}");
    window->global().Dateipfad = style;
    window->editor().setWholeText(QStringLiteral("p { color: red } /* <b> ä */"));
    turnOn();
    ASSERT_TRUE(waitForPages(1));
    // A stylesheet is sent as plain text in a single-byte encoding, so ä becomes the byte E4 and
    // no marks are added.
    EXPECT_TRUE(livePreview->shown.back().plainText);
    EXPECT_EQ(livePreview->shown.back().documentPath, style);
    EXPECT_EQ(livePreview->shown.back().bytes, QByteArray("p { color: red } /* <b> \xE4 */\r\n"));
    window->global().Dateipfad = workPath(QStringLiteral("site/index.htm"));
    // With Men_UTF8 checked, the HTML page carries ä as the character reference &#228;.
    window->setChecked(Switch::Men_UTF8, true);
    window->editor().setWholeText(QStringLiteral("<b>ä</b>"));
    window->runCommand(updateEntry);
    ASSERT_TRUE(waitForPages(2));
    EXPECT_EQ(livePreview->shown.size(), 2u);
    EXPECT_EQ(livePreview->shown.back().bytes,
              QByteArray("<b data-tessilor-pos=\"0\">&#228;</b>\r\n"));
    // Not yet saved there: the current folder stands in.
    EXPECT_EQ(livePreview->shown.back().documentPath, workPath(QStringLiteral("index.htm")));
}

TEST_F(PreviewPaneTest, LargeTextsWaitForALongerPauseOrF5) {
    startWindow();
    turnOn();
    // Each repeat is 10 characters, so one repeat more than largeText / 10 makes the text longer
    // than largeText.
    const QString large = QStringLiteral("<p>x</p>\r\n").repeated(PreviewPane::largeText / 10 + 1);
    window->editor().setWholeText(large);
    const std::size_t before = livePreview->shown.size();
    // Twice the normal pause is not enough for a large text.
    QTest::qWait(PreviewPane::pauseMs * 2);
    EXPECT_EQ(livePreview->shown.size(), before);
    // A change restarts the long pause; F5 shows the page well before it ends.
    window->editor().setWholeText(large + QStringLiteral("z"));
    window->editor().setFocus();
    QTest::keyClick(&window->editor(), Qt::Key_F5);
    // F5 must show the page before largePauseMs - 200 ms have passed, so the page cannot come from
    // the long pause.
    EXPECT_TRUE(waitForPages(before + 1, PreviewPane::largePauseMs - 200));
    window->editor().setWholeText(large + QStringLiteral("y"));
    // Without F5, the long pause still ends in a page.
    EXPECT_TRUE(QTest::qWaitFor([&] { return livePreview->shown.size() == before + 2; },
                                PreviewPane::largePauseMs * 3));
}

TEST_F(PreviewPaneTest, TheCaretIsFollowedAndAChosenElementTakesTheCaret) {
    startWindow();
    window->editor().setWholeText(QStringLiteral("<p>eins</p>\r\n<p>zwei</p>"));
    turnOn();
    // Drops the reveals caused by turning on, so only the caret move is checked.
    livePreview->reveals.clear();
    window->editor().setSelStart(17);
    // The caret at offset 17 is sent to the view as a reveal of 17.
    EXPECT_TRUE(QTest::qWaitFor([&] { return livePreview->reveals == QList<qsizetype>{17}; }));
    livePreview->choose(13);
    // Choosing offset 13 in the view puts the caret there and the focus on the editor.
    EXPECT_EQ(window->editor().selStart(), 13);
    EXPECT_EQ(QApplication::focusWidget(), &window->editor());
    livePreview->choose(1000);
    // An offset past the end is clamped to the text length.
    EXPECT_EQ(window->editor().selStart(), window->editor().textLength());
}

TEST_F(PreviewPaneTest, ShiftF6MovesTheFocusIntoThePaneAndBack) {
    startWindow();
    turnOn();
    // The scripted view is made focusable, so Shift+F6 can move focus into it.
    livePreview->widget()->setFocusPolicy(Qt::StrongFocus);
    window->editor().setFocus();
    QTest::keyClick(&window->editor(), Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), livePreview->widget());
    QTest::keyClick(livePreview->widget(), Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), &window->editor());
}

TEST_F(PreviewPaneTest, NothingIsShownOrFollowedWhileThePaneIsOff) {
    startWindow();
    turnOn();
    // Turns the pane off again; after that, typing, caret moves and the update command must send
    // nothing.
    window->menuAction(paneEntry)->trigger();
    livePreview->reveals.clear();
    const std::size_t before = livePreview->shown.size();
    window->editor().setWholeText(QStringLiteral("<p>x</p>"));
    window->editor().setSelStart(3);
    window->runCommand(updateEntry);
    QTest::qWait(PreviewPane::pauseMs * 2);
    EXPECT_EQ(livePreview->shown.size(), before);
    EXPECT_TRUE(livePreview->reveals.isEmpty());
}

// The pane with the real web engine, offscreen.
class LivePreviewTest : public WindowFixture {
protected:
    void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
        // The skip comes before the base SetUp, so no window is built.
        GTEST_SKIP() << "the web engine's own code trips AddressSanitizer";
#endif
        WindowFixture::SetUp();
        // The window makes its view through this factory: the real module, with each load report
        // counted as shown or failed.
        makeLivePreview = [this](QWidget* parent) {
            auto made = loadLivePreview(parent, {QStringLiteral(TESSILOR_MODULE_DIR)});
            made->setShown([this](bool ok) { ok ? ++shownPages : ++failedPages; });
            return made;
        };
    }

    void start(const QString& text) {
        startWindow();
        // A fixed window size gives the same layout in every run, which the scroll and click tests
        // depend on.
        window->resize(1000, 700);
        window->editor().setWholeText(text);
        window->menuAction(paneEntry)->trigger();
        // Waits up to 30 s for the first page from the web engine.
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownPages > 0; }, 30000));
    }

    LivePreview& view() {
        return *window->previewPane().view();
    }

    // The script's result in the page.
    QVariant js(const QString& script) {
        std::optional<QVariant> result;
        // The result arrives asynchronously; a null QVariant after 10 s stands for no answer.
        view().evaluate(script, [&](const QVariant& value) { result = value; });
        if (!QTest::qWaitFor([&] { return result.has_value(); }, 10000))
            return QVariant();
        return *result;
    }

    bool waitForJs(const QString& script, const QVariant& expected, int ms = 15000) {
        // Polls the script until it yields expected, since an update reaches the page some time
        // after the command.
        return QTest::qWaitFor([&] { return js(script) == expected; }, ms);
    }

    // After a page that broke (a script that loops, a renderer gone busy): a key is
    // answered at once, and the pane goes back to the page before, whose #alt reads
    // "vorher".
    void expectTheEditorFreeAndThePreviousPageBack() {
        // Gives the broken update time to start before the key is typed.
        QTest::qWait(200);
        window->editor().setFocus();
        QElapsedTimer key;
        key.start();
        typeText(&window->editor(), QStringLiteral("a"));
        // The key must be handled within 200 ms, so the editor is not held up by the page.
        EXPECT_LT(key.elapsed(), 200);
        EXPECT_TRUE(QTest::qWaitFor([&] { return failedPages > 0; }, 15000));
        EXPECT_TRUE(waitForJs(QStringLiteral("document.getElementById('alt').textContent"),
                              QStringLiteral("vorher")));
    }

    // Paragraph i gets id p<i> and text Absatz <i>, so a test can find it both in the page and in
    // the source.
    static QString paragraphs(int count) {
        QString text = QStringLiteral("<!DOCTYPE html>\r\n<html><body>\r\n");
        for (int i = 1; i <= count; ++i)
            text += QStringLiteral("<p id=\"p%1\">Absatz %1</p>\r\n").arg(i);
        return text + QStringLiteral("</body></html>");
    }

    int shownPages = 0;
    int failedPages = 0;
};

TEST_F(LivePreviewTest, TypedTextReachesThePagesDom) {
    start(QStringLiteral("<p id=\"gruss\">Hallo</p>"));
    EXPECT_EQ(js(QStringLiteral("document.getElementById('gruss').textContent")),
              QVariant(QStringLiteral("Hallo")));
    window->editor().setFocus();
    // Offset 19 is just before </p>: <p id="gruss"> is 14 characters and Hallo 5 more.
    window->editor().setSelStart(19);
    typeText(&window->editor(), QStringLiteral(" Welt"));
    EXPECT_TRUE(waitForJs(QStringLiteral("document.getElementById('gruss').textContent"),
                          QStringLiteral("Hallo Welt")));
    // The live page comes from memory; no temp file is written.
    EXPECT_FALSE(QFileInfo::exists(workPath(QStringLiteral("temp-00.htm"))));
}

// Implied and moved elements, text that looks like tags: every element marked in the
// page names its own start tag, and no text changes.
TEST_F(LivePreviewTest, EveryMarkedElementNamesItsOwnStartTag) {
    // Mixes implied and misnested elements, markup inside title, script, comment, CDATA and
    // textarea, quoted greater-than signs and an upper-case tag.
    const QString text = QStringLiteral(
        "<!DOCTYPE html><title>T<b></title><table><tr><td>1<td>2</table>\r\n"
        "<p>eins<p>zwei<div>drei</div>\r\n"
        "<script>var s = \"<p>\" + '</scr' + 'ipt>'; document.write('<i>w</i>');</script>\r\n"
        "<!-- <p>kommentar</p> --><svg><![CDATA[<p>]]><circle r=1 /></svg>\r\n"
        "<b><p>x</b>y</p><textarea><u></textarea><img alt='a>b' src=x.png><P CLASS=gross>Z");
    start(text);
    const QVariantList marks =
        js(QStringLiteral(
               "Array.from(document.querySelectorAll('[data-tessilor-pos]'), function (e) {"
               " return [+e.getAttribute('data-tessilor-pos'), e.localName]; })"))
            .toList();
    // The lower bound keeps a page with few or no marks from passing the loop below unnoticed.
    ASSERT_GE(marks.size(), 15);
    for (const QVariant& mark : marks) {
        const qsizetype at = mark.toList()[0].toLongLong();
        const QString name = mark.toList()[1].toString();
        // Case is ignored, because the DOM reports the tag P as p.
        EXPECT_TRUE(
            QStringView(text).mid(at).startsWith(QLatin1Char('<') + name, Qt::CaseInsensitive))
            << at << " " << name.toStdString();
    }
    // A mark inserted inside raw text would show up in these values.
    EXPECT_EQ(js(QStringLiteral("document.title")), QVariant(QStringLiteral("T<b>")));
    EXPECT_EQ(js(QStringLiteral("document.querySelector('textarea').value")),
              QVariant(QStringLiteral("<u>")));
    EXPECT_EQ(js(QStringLiteral("s")), QVariant(QStringLiteral("<p></script>")));
    EXPECT_EQ(js(QStringLiteral("document.querySelector('img').alt")),
              QVariant(QStringLiteral("a>b")));
    EXPECT_EQ(js(QStringLiteral("document.querySelectorAll('p').length")), QVariant(4));
}

TEST_F(LivePreviewTest, RelativeAddressesResolveAgainstTheDocumentsFolder) {
    QDir().mkpath(workPath(QStringLiteral("site/js")));
    writeBytes(workPath(QStringLiteral("site/js/mark.js")), "window.marked = 42;");
    const QString page = workPath(QStringLiteral("site/seite.htm"));
    writeBytes(page, "");
    startWindow();
    // With the document at site/seite.htm, js/mark.js resolves to site/js/mark.js, which sets
    // window.marked.
    window->global().Dateipfad = page;
    window->editor().setWholeText(QStringLiteral("<script src=\"js/mark.js\"></script>"));
    window->menuAction(paneEntry)->trigger();
    EXPECT_TRUE(waitForJs(QStringLiteral("window.marked"), 42));
}

TEST_F(LivePreviewTest, TheCaretOnThe150thParagraphBringsItIntoView) {
    const QString text = paragraphs(300);
    start(text);
    const QString inView = QStringLiteral(
        "(function () { var r = document.getElementById('p150').getBoundingClientRect();"
        " return r.top >= 0 && r.bottom <= innerHeight; })()");
    // With 300 paragraphs in a 700-pixel window, p150 starts out of view.
    EXPECT_EQ(js(inView), QVariant(false));
    // Plus 3 puts the caret inside the text Absatz 150, within the p150 element.
    window->editor().setSelStart(text.indexOf(QStringLiteral("Absatz 150<")) + 3);
    EXPECT_TRUE(waitForJs(inView, true));
}

// A page without scripts is patched in place, one with a script is loaded anew: the
// scroll position survives both.
TEST_F(LivePreviewTest, TheScrollPositionSurvivesAnUpdate) {
    start(QStringLiteral("<p>leer</p>"));
    for (const QString& end : {QString(), QStringLiteral("<script>var s = 1;</script>")}) {
        const QString text = paragraphs(300) + end;
        const int loaded = shownPages;
        window->editor().setWholeText(text);
        window->runCommand(updateEntry);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownPages > loaded; }, 15000));
        window->editor().setFocus();
        // Plus 10 is just after Absatz 200 and before </p>, where the X will be typed.
        window->editor().setSelStart(text.indexOf(QStringLiteral("Absatz 200<")) + 10);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return js(QStringLiteral("scrollY")).toDouble() > 1000; }));
        // Lets scrolling settle before the position is taken.
        QTest::qWait(300);
        const double scrolled = js(QStringLiteral("scrollY")).toDouble();
        const int pages = shownPages;
        typeText(&window->editor(), QStringLiteral("X"));
        ASSERT_TRUE(waitForJs(QStringLiteral("document.getElementById('p200').textContent"),
                              QStringLiteral("Absatz 200X")));
        // A new page was shown, whether by patch or by load.
        EXPECT_GT(shownPages, pages);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            // The scroll position must come back to within 2 pixels.
            return std::abs(js(QStringLiteral("scrollY")).toDouble() - scrolled) < 2;
        })) << end.toStdString();
    }
}

// Each version follows the one before. A value the test leaves in the page's script world
// survives a patch but not a load.
TEST_F(LivePreviewTest, NewVersionsArePatchedInPlaceUnlessLoadingThemShowsMore) {
    const QString head = QStringLiteral("<!DOCTYPE html><title>A</title><style>p { color: "
                                        "rgb(255, 0, 0) }</style>\r\n");
    const QString byId = QStringLiteral("document.getElementById('t').");
    // The marker set before each update survives only a patch, so typeof gives number after a
    // patch and undefined after a load. A new rendering mode, a new meta, body onload, a script, a
    // removed script and noscript force a load. Changed text, style, title, links and handlers are
    // patched.
    const struct {
        QString text;
        QString check;
        QVariant expected;
        bool patched;
    } cases[] = {
        // The rendering mode changes.
        {head + "<p id=t>eins</p>", byId + "textContent", QStringLiteral("eins"), false},
        {head + "<p id=t>zwei</p>", byId + "textContent", QStringLiteral("zwei"), true},
        {QStringLiteral("<!DOCTYPE html><title>A</title><style>p { color: rgb(0, 0, 255) }"
                        "</style><p id=t>drei</p>"),
         "getComputedStyle(" + byId.chopped(1) + ").color", QStringLiteral("rgb(0, 0, 255)"), true},
        {QStringLiteral("<!DOCTYPE html><title>B</title><style>p { color: rgb(0, 0, 255) }"
                        "</style><p id=t>drei</p>"),
         QStringLiteral("document.title"), QStringLiteral("B"), true},
        {head + "<p><a id=t href=\"unter/b.htm\">b</a></p>", byId + "href",
         QStringLiteral("tessilor-live:") + workPath(QStringLiteral("unter/b.htm")), true},
        {head + "<p id=t onclick=\"this.textContent = 'geklickt'\">vier</p>",
         "(function () { var t = " + byId.chopped(1) + "; t.click(); return t.textContent; })()",
         QStringLiteral("geklickt"), true},
        {head + "<meta name=description content=x><p id=t>fünf</p>", byId + "textContent",
         QStringLiteral("fünf"), false},
        {head + "<body onload=\"" + byId + "textContent = 'geladen'\"><p id=t>sechs</p>",
         byId + "textContent", QStringLiteral("geladen"), false},
        {head + "<p id=t>x</p><script>" + byId + "textContent = 'Skript 1'</script>",
         byId + "textContent", QStringLiteral("Skript 1"), false},
        {head + "<p id=t>x</p><script>" + byId + "textContent = 'Skript 2'</script>",
         byId + "textContent", QStringLiteral("Skript 2"), false},
        // The script that ran is gone.
        {head + "<p id=t>sieben</p>", byId + "textContent", QStringLiteral("sieben"), false},
        {head + "<p id=t>acht</p><noscript><p>n</p></noscript>",
         QStringLiteral("document.querySelector('noscript').children.length"), 0, false},
    };
    start(QStringLiteral("<p>leer</p>"));
    for (const auto& c : cases) {
        // Set before each update; a patch keeps it and a load clears it.
        js(QStringLiteral("window.tessilorMarker = 1"));
        const int pages = shownPages;
        window->editor().setWholeText(c.text);
        window->runCommand(updateEntry);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownPages > pages; }, 15000))
            << c.text.toStdString();
        EXPECT_TRUE(waitForJs(c.check, c.expected)) << c.text.toStdString();
        EXPECT_EQ(js(QStringLiteral("typeof tessilorMarker")),
                  QVariant(QString::fromLatin1(c.patched ? "number" : "undefined")))
            << c.text.toStdString();
    }
    // No update in the sequence may end as a failed page.
    EXPECT_EQ(failedPages, 0);
}

// A patched page's elements are those that loading the same version gives.
TEST_F(LivePreviewTest, APatchedPageHasTheDomOfALoadedOne) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"<p>eins</p><p>zwei</p>", "<p>eins</p><p>neu</p><p>zwei</p>"},
        {"<ul><li>a<li>b<li>c</ul>", "<ul><li>a<li>c</ul>"},
        {"<p>Text <b>fett</b> mehr</p>", "<p>Text <i>kursiv</i> mehr<!-- k --></p>"},
        {"<p class=a title=t>x</p>", "<p lang=de>x</p>"},
        {"<svg><a xlink:href=\"#a\"><circle r=1 /></a></svg>",
         "<svg viewBox=\"0 0 9 9\"><a xlink:href=\"#b\"><circle r=2 /></a></svg>"},
        {"<template><p>a</p></template><p>x</p>", "<template><p>b</p></template><p>x</p>"},
        {"<p a\"b=1>x</p>", "<p a\"b=2>y</p>"},
        {"<p>eins</p>", "<table><tr><td>1<td>2</table>"},
        {"<p>Gr\u00fc\u00dfe &amp; \u20ac</p>", "<p>Gr\u00fc\u00dfe &amp; \u20ac \u00e4</p>"},
    };
    const QString body = QStringLiteral("document.body.innerHTML");
    start(QStringLiteral("<p>leer</p>"));
    for (const auto& c : cases) {
        for (const char* text : {c.before, c.after}) {
            js(QStringLiteral("window.tessilorMarker = 1"));
            const int pages = shownPages;
            window->editor().setWholeText(QString::fromUtf8(text));
            window->runCommand(updateEntry);
            ASSERT_TRUE(QTest::qWaitFor([&] { return shownPages > pages; }, 15000)) << text;
        }
        // Both versions were patched, so the comparison below is patched DOM against a reload of
        // the same text.
        EXPECT_EQ(js(QStringLiteral("typeof tessilorMarker")), QVariant(QStringLiteral("number")))
            << c.after;
        const QString patched = js(body).toString();
        js(QStringLiteral("location.reload()"));
        // The marker is gone only once the reload has happened, so the second innerHTML comes from
        // the reloaded page.
        ASSERT_TRUE(
            waitForJs(QStringLiteral("typeof tessilorMarker"), QStringLiteral("undefined")));
        EXPECT_EQ(patched, js(body).toString()) << c.after;
    }
}

TEST_F(LivePreviewTest, CtrlClickPutsTheCaretOnTheElementsStartTag) {
    const QString text = paragraphs(5);
    start(text);
    const QVariantList box =
        js(QStringLiteral(
               "(function () { var r = document.getElementById('p3')"
               ".getBoundingClientRect(); return [r.left + 5, r.top + r.height / 2]; })()"))
            .toList();
    ASSERT_EQ(box.size(), 2);
    // Clicks go to the view's focus proxy rather than to the view itself.
    QWidget* surface = view().widget()->focusProxy();
    ASSERT_NE(surface, nullptr);
    // 5 pixels in from the left edge of p3, at half its height.
    const QPoint at(int(box[0].toDouble()), int(box[1].toDouble()));
    QTest::mouseClick(surface, Qt::LeftButton, Qt::ControlModifier, at);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        // Ctrl+click must put the caret at the less-than sign of p3's start tag.
        return window->editor().selStart() == text.indexOf(QStringLiteral("<p id=\"p3\""));
    }));
    EXPECT_EQ(QApplication::focusWidget(), &window->editor());
}

TEST_F(LivePreviewTest, APageThatCannotBeShownLeavesThePreviousOne) {
    start(QStringLiteral("<p id=\"alt\">vorher</p>"));
    QObject* page = nullptr;
    // The page object is found by the renderProcessPid property it carries.
    for (QObject* object : view().widget()->findChildren<QObject*>()) {
        if (object->property("renderProcessPid").isValid())
            page = object;
    }
    const qint64 pid = page ? page->property("renderProcessPid").toLongLong() : 0;
    if (pid <= 0)
        GTEST_SKIP() << "the page's renderer is not reachable";
    // The renderer dies while it loads the new page.
    window->editor().setWholeText(QStringLiteral("<p id=\"neu\">nachher</p>"));
    window->runCommand(updateEntry);
    ::kill(pid_t(pid), SIGKILL);
    EXPECT_TRUE(QTest::qWaitFor([&] { return failedPages > 0; }, 15000));
    EXPECT_TRUE(waitForJs(QStringLiteral("document.getElementById('alt').textContent"),
                          QStringLiteral("vorher")));
    // After twice the pause, no retry has replaced the old page.
    QTest::qWait(PreviewPane::pauseMs * 2);
    EXPECT_EQ(js(QStringLiteral("document.getElementById('alt').textContent")),
              QVariant(QStringLiteral("vorher")));
}

TEST_F(LivePreviewTest, AScriptThatLoopsNeitherBlocksTheEditorNorKeepsThePane) {
    start(QStringLiteral("<p id=\"alt\">vorher</p>"));
    // The script's loop never ends, so the page cannot finish loading.
    window->editor().setWholeText(QStringLiteral("<p>x</p><script>for (;;) {}</script>"));
    window->runCommand(updateEntry);
    expectTheEditorFreeAndThePreviousPageBack();
}

TEST_F(LivePreviewTest, APageThatHangsBeforeAPatchNeitherBlocksTheEditorNorKeepsThePane) {
    start(QStringLiteral("<p id=\"alt\">vorher</p>"));
    // The page's renderer is busy for good before the patch comes.
    view().evaluate(QStringLiteral("for (;;) {}"), [](const QVariant&) {});
    window->editor().setWholeText(QStringLiteral("<p id=\"neu\">nachher</p>"));
    window->runCommand(updateEntry);
    expectTheEditorFreeAndThePreviousPageBack();
}

TEST_F(LivePreviewTest, AScreenReaderReachesThePane) {
    start(QStringLiteral("<h1>Hallo</h1>"));
    QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(view().widget());
    ASSERT_NE(pane, nullptr);
    // The pane's name is the menu entry's text without the ampersand.
    EXPECT_EQ(pane->text(QAccessible::Name), QStringLiteral("Voransicht daneben"));
    bool inWindow = false;
    // Walks up the accessibility tree to check that the pane hangs under the window.
    for (QAccessibleInterface* up = pane->parent(); up; up = up->parent())
        inWindow = inWindow || up->object() == window.get();
    EXPECT_TRUE(inWindow);
    window->editor().setFocus();
    QTest::keyClick(&window->editor(), Qt::Key_F6, Qt::ShiftModifier);
    QWidget* focused = QApplication::focusWidget();
    // Focus may land on a child of the view rather than on the view itself.
    EXPECT_TRUE(focused == view().widget() || view().widget()->isAncestorOf(focused));
}
