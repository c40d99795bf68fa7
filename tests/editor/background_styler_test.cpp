/*
 * Checks that colouring the text in the background leaves the same styles and line states as
 * colouring the whole text in one call. Each check loads a generated HTML page, runs the event
 * loop until the end-styled position reaches the document length, and compares every byte's style
 * and every line state with a fresh editor that gets the same text and colours it at once. One
 * table of edits drives a shared check, which runs on the full editor and on a plain editor with a
 * styler given the slice argument 1.
 */
#include "editor/background_styler.h"
#include "editor/editor_control.h"

#include <QElapsedTimer>
#include <QTest>
#include <Qsci/qscilexerhtml.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Base = QsciScintillaBase;

// A page with the lexer's kinds of text: tags, attributes, entities, comments, a style
// sheet and scripts with a comment over two lines, repeated.
QString samplePage(int sections) {
    QString page = QStringLiteral("<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<style>\r\n"
                                  "p { color: red; }\r\n</style>\r\n</head>\r\n<body>\r\n");
    // %1 is the section index, so each section's class, comment and variable name differ from the
    // others.
    for (int i = 0; i < sections; ++i)
        page += QStringLiteral("<p class=\"a%1\">Text %1 &amp; mehr</p>\r\n"
                               "<!-- Anmerkung %1 -->\r\n<script>\r\n"
                               "/* Kommentar\r\nüber zwei Zeilen */\r\n"
                               "var x%1 = \"<b>\" + %1; // Ende\r\n</script>\r\n"
                               "<table border=\"1\"><tr><td>Zelle</td></tr></table>\r\n")
                    .arg(i);
    return page + QStringLiteral("</body>\r\n</html>\r\n");
}

long length(const QsciScintilla& editor) {
    // Scintilla counts this length in bytes, so umlauts in the page count twice.
    return editor.SendScintilla(Base::SCI_GETLENGTH);
}

void waitUntilColoured(QsciScintilla& editor) {
    QElapsedTimer timer;
    timer.start();
    // The 20 second cap stops a styler that never finishes from hanging the test; the expectations
    // that follow then fail instead.
    while (editor.SendScintilla(Base::SCI_GETENDSTYLED) < length(editor) && timer.elapsed() < 20000)
        QCoreApplication::processEvents();
}

// What the lexer left: the colour of every byte and the state of every line.
struct Colours {
    QByteArray styles;
    QList<long> lineStates;
    bool operator==(const Colours&) const = default;
};

Colours coloursOf(const QsciScintilla& editor) {
    const long size = length(editor);
    // SCI_GETSTYLEDTEXT writes a text byte and a style byte for each position, plus two zero bytes
    // at the end, so the style of byte i sits at index 2 * i + 1; for byte 3 that is index 7.
    QByteArray styled(2 * size + 2, '\0');
    editor.SendScintilla(Base::SCI_GETSTYLEDTEXT, 0, int(size), styled.data());
    Colours colours;
    colours.styles.resize(size);
    for (qsizetype i = 0; i < size; ++i)
        colours.styles[i] = styled.at(2 * i + 1);
    // Line states are read as well, since the HTML lexer carries state from one line to the next
    // and wrong states could show up only in later colouring.
    const long lines = editor.SendScintilla(Base::SCI_GETLINECOUNT);
    for (long line = 0; line < lines; ++line)
        colours.lineStates << editor.SendScintilla(Base::SCI_GETLINESTATE, line);
    return colours;
}

QByteArray textOf(const QsciScintilla& editor) {
    // SCI_GETTEXT writes a terminating zero byte, which the extra byte holds and chop removes.
    QByteArray text(length(editor) + 1, '\0');
    editor.SendScintilla(Base::SCI_GETTEXT, text.size(), text.data());
    text.chop(1);
    return text;
}

long lineStart(const QsciScintilla& editor, long line) {
    return editor.SendScintilla(Base::SCI_POSITIONFROMLINE, line);
}

void insert(QsciScintilla& editor, long position, const char* text) {
    editor.SendScintilla(Base::SCI_INSERTTEXT, static_cast<uintptr_t>(position), text);
}

void remove(QsciScintilla& editor, long from, long to) {
    // SCI_DELETERANGE takes a start and a length, so the end position is turned into a length.
    editor.SendScintilla(Base::SCI_DELETERANGE, from, to - from);
}

// A label for failure messages and an edit made on an already coloured editor.
struct Change {
    const char* name;
    std::function<void(QsciScintilla&)> apply;
};

// Lines 8 to 17 are the first section: paragraph, comment, script (its comment on lines
// 11 and 12), table.
const Change changes[] = {
    {"a letter in a paragraph", [](QsciScintilla& e) { insert(e, lineStart(e, 17) + 5, "x"); }},
    {"a comment opened near the start",
     [](QsciScintilla& e) { insert(e, lineStart(e, 9), "<!-- "); }},
    {"a script opened near the start",
     [](QsciScintilla& e) { insert(e, lineStart(e, 9), "<script>\r\nvar a = 1;\r\n"); }},
    {"lines inserted that end at a line start",
     [](QsciScintilla& e) { insert(e, lineStart(e, 11), "/* neu */\r\n<!--\r\n"); }},
    {"a line break inside an attribute",
     [](QsciScintilla& e) { insert(e, lineStart(e, 20) + 10, "\r\n"); }},
    {"lines deleted into a script comment",
     [](QsciScintilla& e) { remove(e, lineStart(e, 8) + 16, lineStart(e, 11) + 7); }},
    {"lines deleted up to a line start",
     [](QsciScintilla& e) { remove(e, lineStart(e, 8) + 3, lineStart(e, 10)); }},
    {"two changes far apart",
     [](QsciScintilla& e) {
         insert(e, lineStart(e, 14), "<!-- ");
         // The line count is read after the first insertion, and counting back from the end puts
         // the second edit far from the first on a large page.
         insert(e, lineStart(e, e.SendScintilla(Base::SCI_GETLINECOUNT) - 40), "<script>\r\n");
     }},
    {"a change near the end",
     [](QsciScintilla& e) {
         insert(e, lineStart(e, e.SendScintilla(Base::SCI_GETLINECOUNT) - 20), "<style>\r\n");
     }},
    {"a change undone",
     [](QsciScintilla& e) {
         insert(e, lineStart(e, 9), "<!-- ");
         // Waiting first colours the edited text, so the undo must recolour back to the colours of
         // the unchanged page.
         waitUntilColoured(e);
         e.SendScintilla(Base::SCI_UNDO);
     }},
};

// For each change to the coloured page: once idle, the colours are those of the changed
// text coloured from its start, whether the colouring stopped early or not.
void checkChanges(QsciScintilla& editor, const std::function<void(const QByteArray&)>& setText,
                  const std::function<std::unique_ptr<QsciScintilla>()>& makeFresh, int sections) {
    // The page is built once and reloaded before every change, so each change starts from the same
    // fully coloured text.
    const QByteArray page = samplePage(sections).toUtf8();
    for (const Change& change : changes) {
        setText(page);
        waitUntilColoured(editor);
        change.apply(editor);
        waitUntilColoured(editor);
        // Fails when the colouring did not reach the end within the time cap.
        EXPECT_EQ(editor.SendScintilla(Base::SCI_GETENDSTYLED), length(editor)) << change.name;
        const std::unique_ptr<QsciScintilla> fresh = makeFresh();
        fresh->SendScintilla(Base::SCI_SETTEXT, textOf(editor).constData());
        // Colouring from 0 to -1 runs the lexer to the end in one pass; the result is the
        // reference.
        fresh->SendScintilla(Base::SCI_COLOURISE, 0, -1);
        // The defaulted comparison covers both the byte styles and the line states.
        EXPECT_TRUE(coloursOf(editor) == coloursOf(*fresh)) << change.name;
    }
}

} // namespace

class BackgroundStylerTest : public ::testing::Test {
protected:
    // The .htm path selects the HTML colouring, the same one the fresh reference editors get.
    void SetUp() override {
        editor.resize(400, 300);
        editor.show();
        editor.setSyntaxForPath(QStringLiteral("seite.htm"));
    }

    // The reference is never shown; it only colours its text when told to.
    static std::unique_ptr<QsciScintilla> freshEditor() {
        auto fresh = std::make_unique<EditorControl>();
        fresh->setSyntaxForPath(QStringLiteral("seite.htm"));
        return fresh;
    }

    EditorControl editor;
};

TEST_F(BackgroundStylerTest, ALoadedDocumentIsColouredToItsEndWhileIdle) {
    editor.setWholeText(samplePage(3000));
    waitUntilColoured(editor);
    EXPECT_EQ(editor.SendScintilla(Base::SCI_GETENDSTYLED), length(editor));
    const std::unique_ptr<QsciScintilla> fresh = freshEditor();
    fresh->SendScintilla(Base::SCI_SETTEXT, textOf(editor).constData());
    fresh->SendScintilla(Base::SCI_COLOURISE, 0, -1);
    EXPECT_TRUE(coloursOf(editor) == coloursOf(*fresh));
}

TEST_F(BackgroundStylerTest, AfterAChangeTheColoursAreThoseOfTheWholeChangedText) {
    checkChanges(
        editor, [this](const QByteArray& page) { editor.setWholeText(QString::fromUtf8(page)); },
        freshEditor, 3000);
}

// Slices of one line each: the colouring may stop after any line, so every line is
// compared with its colours from before the change.
TEST_F(BackgroundStylerTest, ColouringALineAtATimeGivesTheSameColours) {
    // The same lambda makes the styled editor and its references, so both have the same lexer and
    // notification mask; the mask leaves only the notifications sent before inserts and deletes.
    const auto htmlEditor = [] {
        auto plain = std::make_unique<QsciScintilla>();
        plain->setLexer(new QsciLexerHTML(plain.get()));
        plain->SendScintilla(Base::SCI_SETMODEVENTMASK,
                             Base::SC_MOD_BEFOREINSERT | Base::SC_MOD_BEFOREDELETE);
        return plain;
    };
    const std::unique_ptr<QsciScintilla> plain = htmlEditor();
    BackgroundStyler styler(*plain, 1);
    checkChanges(
        *plain,
        [&](const QByteArray& page) {
            plain->SendScintilla(Base::SCI_SETTEXT, page.constData());
            // Text set through SendScintilla does not pass through EditorControl, so the styler is
            // restarted here.
            styler.restart();
        },
        htmlEditor, 200);
}

TEST_F(BackgroundStylerTest, ANewLexerColoursTheTextAfresh) {
    editor.setWholeText(samplePage(300));
    waitUntilColoured(editor);
    // Switching to the style sheet lexer must recolour the whole text while idle.
    editor.setSyntaxForPath(QStringLiteral("stil.css"));
    waitUntilColoured(editor);
    EditorControl fresh;
    fresh.setSyntaxForPath(QStringLiteral("stil.css"));
    fresh.setWholeText(editor.wholeText());
    fresh.SendScintilla(Base::SCI_COLOURISE, 0, -1);
    // The style sheet lexer keeps no line states: the old lexer's stay.
    EXPECT_TRUE(coloursOf(editor).styles == coloursOf(fresh).styles);
}

// A text whose last line is not empty as well: once it is coloured, the styler rests.
TEST_F(BackgroundStylerTest, OnceColouredTheStylerRests) {
    QsciScintilla plain;
    plain.setLexer(new QsciLexerHTML(&plain));
    BackgroundStyler styler(plain);
    // The first text ends with CR LF and so with an empty last line; the chopped one ends inside
    // its last line.
    for (const QString& text : {samplePage(300), samplePage(300).chopped(2)}) {
        plain.SendScintilla(Base::SCI_SETTEXT, text.toUtf8().constData());
        styler.restart();
        EXPECT_TRUE(styler.working());
        waitUntilColoured(plain);
        // One more pass through the event loop gives the styler a turn after the end was reached.
        QCoreApplication::processEvents();
        EXPECT_FALSE(styler.working());
    }
}
