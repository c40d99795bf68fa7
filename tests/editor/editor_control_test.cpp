/*
 * Tests the editor widget's text and offset handling, its key hooks and bindings, font and wrap
 * settings, and the word-by-word styling of lines over a byte limit. The fixture shows and focuses
 * a real window before each test, so that simulated key clicks reach the editor. Offsets given to
 * the selection methods count UTF-16 units of the text, CR and LF one each, while the component
 * below counts UTF-8 bytes; the styling checks read those bytes directly through SendScintilla.
 */
#include "editor/editor_control.h"
#include "key_typing.h"

#include <QSignalSpy>
#include <QTest>
#include <Qsci/qscilexer.h>
#include <gtest/gtest.h>

class EditorControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        editor.resize(400, 300);
        editor.show();
        editor.activateWindow();
        // Key clicks need the focused window, so setup stops here if it never becomes active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
        editor.setFocus();
    }
    EditorControl editor;
};

TEST_F(EditorControlTest, LineEndsAreKeptExactlyAsSet) {
    // Mixes CR LF, a lone CR, a lone LF and an empty line, so any conversion of line ends would
    // change the text read back.
    const QString text = QStringLiteral("a\r\nb\rc\nd\r\n\r\n");
    editor.setWholeText(text);
    EXPECT_EQ(editor.wholeText(), text);
}

TEST_F(EditorControlTest, NulAndByteOrderMarkCharactersSurvive) {
    // The first three units are the byte order mark, "a" and NUL, so a NUL must neither end the
    // text nor the selection.
    const QString text =
        QString(QChar(0xFEFF)) + QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    editor.setWholeText(text);
    EXPECT_EQ(editor.wholeText(), text);
    editor.setSelStart(0);
    editor.setSelLength(3);
    EXPECT_EQ(editor.selectedText(), text.left(3));
    editor.replaceSelection(QString(QChar(0)));
    EXPECT_EQ(editor.wholeText(), QString(QChar(0)) + QStringLiteral("b"));
}

TEST_F(EditorControlTest, OffsetsCountCrAndLfAsOneCharacterEach) {
    // Twelve units: "ab" 2, CR LF 2, "cd" 2, CR 1, "eä" 2, LF 1, "fg" 2; "ä" counts one unit
    // though it takes two bytes.
    editor.setWholeText(QStringLiteral("ab\r\ncd\reä\nfg"));
    const struct {
        qsizetype start;
        qsizetype length;
        const char* selected;
    } cases[] = {
        {0, 2, "ab"},  {2, 2, "\r\n"},
        {4, 2, "cd"},  {3, 1, "\n"},
        {7, 2, "eä"},  {9, 1, "\n"},
        {10, 2, "fg"}, {4, 8, "cd\reä\nfg"},
        {12, 0, ""},   {0, 12, "ab\r\ncd\reä\nfg"},
    };
    // The case at 3 selects the LF of a CR LF alone, and the case at 12 is an empty selection at
    // the very end.
    for (const auto& c : cases) {
        editor.setSelStart(c.start);
        editor.setSelLength(c.length);
        EXPECT_EQ(editor.selStart(), c.start) << c.start;
        EXPECT_EQ(editor.selLength(), c.length) << c.start;
        EXPECT_EQ(editor.selectedText(), QString::fromUtf8(c.selected)) << c.start;
    }
}

TEST_F(EditorControlTest, OffsetsCountUtf16UnitsOfTheTextAsRead) {
    const QString text = QString::fromUtf8("x\xF0\x9F\x98\x80y\r\nüz");
    editor.setWholeText(text);
    // The emoji is one surrogate pair, two units, so "y" stands at 3 and "z" at 7, after "x", the
    // pair, "y", CR, LF and "ü".
    const qsizetype z = text.indexOf(QLatin1Char('z'));
    editor.setSelStart(z);
    editor.setSelLength(1);
    EXPECT_EQ(editor.selectedText(), QStringLiteral("z"));
    EXPECT_EQ(editor.selStart(), z);
    editor.setSelStart(3);
    editor.setSelLength(1);
    EXPECT_EQ(editor.selectedText(), QStringLiteral("y"));
}

TEST_F(EditorControlTest, SettingTheStartRemovesTheSelectionAndOffsetsClampAtTheEnd) {
    editor.setWholeText(QStringLiteral("abcdef"));
    editor.setSelStart(1);
    editor.setSelLength(3);
    editor.setSelStart(2);
    EXPECT_EQ(editor.selLength(), 0);
    EXPECT_EQ(editor.selStart(), 2);
    editor.setSelStart(100);
    // Offsets past the end clamp to the text length, here 6.
    EXPECT_EQ(editor.selStart(), 6);
    editor.setSelStart(4);
    editor.setSelLength(100);
    // The length clamps too: from 4 only "ef" is left.
    EXPECT_EQ(editor.selectedText(), QStringLiteral("ef"));
}

TEST_F(EditorControlTest, ReplacingTheSelectionLeavesTheCaretBehindTheNewText) {
    editor.setWholeText(QStringLiteral("<p>Hallo</p>"));
    editor.setSelStart(3);
    editor.setSelLength(5);
    editor.replaceSelection(QStringLiteral("<b>Hallo</b>"));
    EXPECT_EQ(editor.wholeText(), QStringLiteral("<p><b>Hallo</b></p>"));
    // 3 plus the twelve units of the new text gives 15; the following CR LF adds two units, giving
    // 17.
    EXPECT_EQ(editor.selStart(), 15);
    EXPECT_EQ(editor.selLength(), 0);
    editor.replaceSelection(QStringLiteral("\r\n"));
    EXPECT_EQ(editor.selStart(), 17);
}

TEST_F(EditorControlTest, EveryChangeRaisesTheChangeEvent) {
    QSignalSpy spy(&editor, &EditorControl::changed);
    editor.setWholeText(QStringLiteral("abc"));
    // A change may raise the signal more than once, so only a lower bound is checked.
    EXPECT_GE(spy.count(), 1);
    spy.clear();
    editor.replaceSelection(QStringLiteral("x"));
    EXPECT_GE(spy.count(), 1);
    spy.clear();
    QTest::keyClicks(&editor, QStringLiteral("yz"));
    EXPECT_GE(spy.count(), 2);
    // setWholeText leaves the caret at 0, replacing there gives "xabc" with the caret at 1, and
    // "yz" is typed behind the "x".
    EXPECT_EQ(editor.wholeText(), QStringLiteral("xyzabc"));
}

TEST_F(EditorControlTest, EnterTypesCrLfAndCtrlZUndoes) {
    editor.setWholeText(QString());
    QTest::keyClicks(&editor, QStringLiteral("a"));
    QTest::keyClick(&editor, Qt::Key_Return);
    QTest::keyClicks(&editor, QStringLiteral("b"));
    EXPECT_EQ(editor.wholeText(), QStringLiteral("a\r\nb"));
    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
    // Only checks that the undo changed the text, not which state it returned to.
    EXPECT_NE(editor.wholeText(), QStringLiteral("a\r\nb"));
}

TEST_F(EditorControlTest, InsertTogglesOvertype) {
    EXPECT_FALSE(editor.overtype());
    QTest::keyClick(&editor, Qt::Key_Insert);
    EXPECT_TRUE(editor.overtype());
    QTest::keyClick(&editor, Qt::Key_Insert);
    EXPECT_FALSE(editor.overtype());
}

TEST_F(EditorControlTest, KeyDownHookSeesShiftStateAndCanCancel) {
    std::vector<std::pair<int, int>> seen;
    // Modifier keys are left out because pressing them reaches the hook too; returning true
    // cancels the key.
    editor.setKeyDownHandler([&](int key, int shift) {
        if (key != Qt::Key_Control && key != Qt::Key_Shift && key != Qt::Key_Alt)
            seen.emplace_back(key, shift);
        return key == Qt::Key_Q;
    });
    editor.setWholeText(QString());
    QTest::keyClick(&editor, Qt::Key_Q);
    QTest::keyClick(&editor, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(&editor, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&editor, Qt::Key_A, Qt::ShiftModifier);
    EXPECT_EQ(editor.wholeText(), QStringLiteral("ca"));
    // The first entry is the plain Q with shift 0; shift adds 1, Ctrl 2 and Alt 4, so Ctrl+Alt
    // gives 6 and Ctrl+Shift gives 3.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[1], std::make_pair(int(Qt::Key_C), 6));
    EXPECT_EQ(seen[2], std::make_pair(int(Qt::Key_P), 3));
    EXPECT_EQ(seen[3], std::make_pair(int(Qt::Key_A), 1));
}

TEST_F(EditorControlTest, KeyPressHookSeesTypedCharactersAndCanCancel) {
    QString typed;
    // Returning true drops the character: "ä" is seen by the hook but never inserted.
    editor.setKeyPressHandler([&](QChar c) {
        typed += c;
        return c == QChar(u'ä');
    });
    editor.setWholeText(QString());
    typeText(&editor, QStringLiteral("aäb"));
    EXPECT_EQ(typed, QStringLiteral("aäb"));
    EXPECT_EQ(editor.wholeText(), QStringLiteral("ab"));
}

TEST_F(EditorControlTest, ScintillaBindingsThatClashWithTheProgramAreGone) {
    editor.setWholeText(QStringLiteral("eins\r\nzwei"));
    editor.setSelStart(0);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {Qt::Key_L, Qt::ControlModifier},
        {Qt::Key_T, Qt::ControlModifier},
        {Qt::Key_D, Qt::ControlModifier},
        {Qt::Key_U, Qt::ControlModifier},
        {Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier},
    };
    // Scintilla binds these by default to line cut, transpose, duplicate, lower case, upper case,
    // line delete and line copy; with all of them gone the text stays as it was.
    for (const auto& k : keys)
        QTest::keyClick(&editor, k.key, k.modifiers);
    EXPECT_EQ(editor.wholeText(), QStringLiteral("eins\r\nzwei"));
}

TEST_F(EditorControlTest, FontAndMarginApplyToTheWholeText) {
    editor.setFontName(QStringLiteral("Arial"));
    editor.setFontSize(10.5);
    editor.setFontBold(true);
    editor.setFontItalic(true);
    EXPECT_EQ(editor.fontName(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(editor.fontSize(), 10.5);
    EXPECT_TRUE(editor.fontBold());
    EXPECT_TRUE(editor.fontItalic());
    editor.setSyntaxForPath(QStringLiteral("/tmp/a.css"));
    // Changing the syntax keeps the font that was set.
    EXPECT_EQ(editor.fontName(), QStringLiteral("Arial"));
    EXPECT_EQ(editor.rightMargin(), EditorControl::NoWrapMargin);
    editor.setRightMargin(0);
    // A margin of 0 switches to word wrap; NoWrapMargin, the default, turns wrapping off again.
    EXPECT_EQ(editor.wrapMode(), QsciScintilla::WrapWord);
    editor.setRightMargin(EditorControl::NoWrapMargin);
    EXPECT_EQ(editor.wrapMode(), QsciScintilla::WrapNone);
}

TEST_F(EditorControlTest, ColouringDoesNotChangeTextOrOffsets) {
    const QString text = QStringLiteral("<p style=\"color:red\">ä</p>\r\n<script>var x;</script>");
    for (const char* path : {"a.htm", "a.css", "a.js", "a.xml", "a.txt"}) {
        editor.setSyntaxForPath(QString::fromLatin1(path));
        editor.setWholeText(text);
        // Offset 21 is the "ä" right after the opening tag, so any colouring that shifted offsets
        // would select something else.
        editor.setSelStart(21);
        editor.setSelLength(1);
        EXPECT_EQ(editor.selectedText(), QStringLiteral("ä")) << path;
        EXPECT_EQ(editor.wholeText(), text) << path;
    }
}

namespace {

// A line longer than the limit: words with umlauts, markup and punctuation, then a
// short line. The start of its UTF-8 form, "Grüße, <b>x_1</b>", styled word by word:
const QString longLineStart = QStringLiteral("Grüße, <b>x_1</b>");
// Style 0 marks word bytes and style 1 the others: "Grüße" is seven bytes, ", <" three, then "b",
// ">", "x_1", "</", "b", ">"; the underscore and the digit count as word bytes.
const QByteArray longLineStartStyles = "0000000"
                                       "111"
                                       "0"
                                       "1"
                                       "000"
                                       "11"
                                       "0"
                                       "1";

QString textWithALongLine() {
    const QString words = QStringLiteral(" Straße führt über die Brücke, <i>nach</i> Köln.");
    return longLineStart +
           words.repeated(int(EditorControl::wordStyleLimit / words.toUtf8().size()) + 1) +
           QStringLiteral("\r\nkurz");
}

// The styles of the bytes from start on, as '0' and '1'.
QByteArray stylesFrom(const EditorControl& editor, long start, long length) {
    QByteArray styles;
    for (long position = start; position < start + length; ++position)
        styles += char('0' + editor.SendScintilla(QsciScintilla::SCI_GETSTYLEAT, position));
    return styles;
}

long widthCacheSize(const EditorControl& editor) {
    return editor.SendScintilla(QsciScintilla::SCI_GETPOSITIONCACHE);
}

} // namespace

// The component lays out a whole line after every change: a line of megabytes is styled
// word by word instead of by the kind of document, in two styles that look the same.
TEST_F(EditorControlTest, ALineOverTheLimitIsStyledWordByWordAndTheNextTextByItsKind) {
    const struct {
        const char* path;
        const char* language;
    } kinds[] = {{"a.htm", "hypertext"}, {"a.css", "css"}, {"a.txt", nullptr}};
    // Measured before any long text is loaded, so the later checks can tell an enlarged cache from
    // the default.
    const long defaultCache = widthCacheSize(editor);
    for (const auto& kind : kinds) {
        editor.setSyntaxForPath(QString::fromLatin1(kind.path));
        editor.setWholeText(textWithALongLine());
        EXPECT_TRUE(editor.wordStyled()) << kind.path;
        // While a line is word styled, no lexer is set for any kind of path.
        EXPECT_EQ(editor.lexer(), nullptr) << kind.path;
        EXPECT_GT(widthCacheSize(editor), defaultCache) << kind.path;
        EXPECT_EQ(stylesFrom(editor, 0, longLineStartStyles.size()), longLineStartStyles)
            << kind.path;
        // Styles 0 and 1 must look alike in colour, size, weight and slant, and below in font
        // name, so the word styling cannot be seen.
        for (const int attribute :
             {QsciScintilla::SCI_STYLEGETFORE, QsciScintilla::SCI_STYLEGETBACK,
              QsciScintilla::SCI_STYLEGETSIZE, QsciScintilla::SCI_STYLEGETBOLD,
              QsciScintilla::SCI_STYLEGETITALIC})
            EXPECT_EQ(editor.SendScintilla(attribute, 0UL), editor.SendScintilla(attribute, 1UL))
                << kind.path << " " << attribute;
        char font[2][256] = {};
        editor.SendScintilla(QsciScintilla::SCI_STYLEGETFONT, 0UL, font[0]);
        editor.SendScintilla(QsciScintilla::SCI_STYLEGETFONT, 1UL, font[1]);
        EXPECT_STREQ(font[0], font[1]) << kind.path;

        // A short text ends the word styling, restores the default cache and brings back the lexer
        // of the path's kind; the plain text path has none.
        editor.setWholeText(QStringLiteral("<p>kurz</p>"));
        EXPECT_FALSE(editor.wordStyled()) << kind.path;
        EXPECT_EQ(widthCacheSize(editor), defaultCache) << kind.path;
        if (kind.language) {
            ASSERT_NE(editor.lexer(), nullptr) << kind.path;
            EXPECT_STREQ(editor.lexer()->lexer(), kind.language);
        } else {
            EXPECT_EQ(editor.lexer(), nullptr) << kind.path;
        }
    }
}

// Typed text keeps the style it is given; text put in at once gets its word styles; the
// styles of the text around follow every change.
TEST_F(EditorControlTest, StylesOfAWordStyledLineFollowTypingPastingAndDeleting) {
    const QString text = textWithALongLine();
    editor.setSyntaxForPath(QStringLiteral("a.htm"));
    editor.setWholeText(text);
    editor.repaint();
    const long startBytes = longLineStart.toUtf8().size();
    editor.setSelStart(longLineStart.size());
    // The caret stands right after "</b>"; "ä!" takes three bytes, which shifts the following
    // styles by three.
    typeText(&editor, QStringLiteral("ä!"));
    EXPECT_EQ(editor.textBetween(0, longLineStart.size() + 3),
              longLineStart + QStringLiteral("ä! "));
    const long length = editor.SendScintilla(QsciScintilla::SCI_GETLENGTH);
    EXPECT_EQ(editor.SendScintilla(QsciScintilla::SCI_GETENDSTYLED), length);
    EXPECT_EQ(stylesFrom(editor, 0, startBytes), longLineStartStyles);
    // " Straße" after the typed "ä!" (three bytes).
    EXPECT_EQ(stylesFrom(editor, startBytes + 3, 8), QByteArray("10000000"));

    const QString pasted = QStringLiteral("ab, ").repeated(1000);
    editor.setSelStart(3);
    // The pasted text goes in after "Grü", three units but four bytes, and is all ASCII, so its
    // units equal its bytes.
    editor.replaceSelection(pasted);
    editor.repaint();
    // "Grü" is four bytes long.
    EXPECT_EQ(stylesFrom(editor, 4, 8), QByteArray("00110011"));
    // The last four bytes of the paste are one more "ab, ", followed by "ße" (three bytes) and ",
    // ".
    EXPECT_EQ(stylesFrom(editor, 4 + pasted.size() - 4, 4), QByteArray("0011"));
    EXPECT_EQ(stylesFrom(editor, 4 + pasted.size(), 5), QByteArray("00011"));

    editor.setSelStart(1);
    editor.setSelLength(2 + pasted.size());
    // Deletes "rü" and the whole paste, 4002 units, leaving "Gße, <b>x_"; its styles are four word
    // bytes, then ", <", "b", ">" and "x_1".
    QTest::keyClick(&editor, Qt::Key_Delete);
    editor.repaint();
    EXPECT_EQ(editor.textBetween(0, 10), QStringLiteral("Gße, <b>x_"));
    EXPECT_EQ(stylesFrom(editor, 0, 12), QByteArray("000011101000"));
    // The two typed units make up for the two deleted ones of the original text, so the length is
    // back to that of the text first loaded.
    EXPECT_EQ(editor.textLength(), text.size());
}

// A line counts with its line end; it may stand anywhere among short ones.
TEST_F(EditorControlTest, ALineIsTooLongFromOneByteOverTheLimit) {
    const qsizetype limit = EditorControl::wordStyleLimit;
    const QString shortLines = QStringLiteral("<p>kurz</p>\r\n").repeated(1000);
    const struct {
        const char* name;
        QString text;
        bool tooLong;
    } cases[] = {
        {"one line of the limit", QString(limit, u'a'), false},
        {"one line a byte longer", QString(limit + 1, u'a'), true},
        {"lines of the limit with their line ends",
         (QString(limit - 2, u'a') + QStringLiteral("\r\n")).repeated(3), false},
        {"a line whose line end makes it longer",
         QString(limit - 1, u'a') + QStringLiteral("\r\nb"), true},
        {"a long line among short ones", shortLines + QString(limit + 1, u'a') + shortLines, true},
        {"a long line at the end", shortLines + QString(limit + 1, u'a'), true},
        {"umlauts count with their bytes", QString(limit / 2 + 1, u'ä'), true},
    };
    for (const auto& c : cases) {
        editor.setWholeText(c.text);
        EXPECT_EQ(editor.wordStyled(), c.tooLong) << c.name;
    }
}
