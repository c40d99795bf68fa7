/*
 * Checks the spell checker inside a running window against small German and English test
 * dictionaries: which parts of a page get the squiggly underline, what the editor's context menu
 * offers and replaces, how added words persist, and how the on/off switch, the page language, a
 * missing dictionary and the idle check of the visible lines behave. Each test fills the editor
 * with text, usually through check, which runs the visible check at once instead of waiting for
 * idle. It then reads the underlines back run by run through Scintilla's indicator messages.
 * Dictionaries are copied into the settings folder before the window starts, so it finds them at
 * start-up.
 */
#include "app/status_panels.h"
#include "editor/editor_control.h"
#include "file_helpers.h"
#include "tools/spell_checking.h"
#include "window_fixture.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTest>

// The program with the small dictionaries of the tests in its settings folder.
class SpellCheckingTest : public WindowFixture {
protected:
    // The copies must be made before startWindow, because the window only looks for dictionaries
    // while starting.
    void SetUp() override {
        WindowFixture::SetUp();
        QDir(temp.path()).mkpath(QStringLiteral("home/hunspell"));
        for (const char* file : {"de_DE.aff", "de_DE.dic", "en_US.aff", "en_US.dic"})
            ASSERT_TRUE(
                QFile::copy(QStringLiteral(TESSILOR_TEST_DATA "/hunspell/") + QLatin1String(file),
                            homePath(QStringLiteral("hunspell/")) + QLatin1String(file)));
        startWindow();
    }

    EditorControl& editor() { return window->editor(); }

    // Thin wrapper over SendScintilla, so the tests can send editor messages with defaulted
    // arguments.
    long send(unsigned int message, unsigned long wParam = 0, long lParam = 0) {
        return editor().SendScintilla(message, wParam, lParam);
    }

    // Positions are Scintilla byte offsets into the UTF-8 text; the buffer has one extra byte for
    // the terminating NUL that SCI_GETTEXTRANGE writes, and chop drops it again.
    QString source(long start, long end) {
        QByteArray bytes(end - start + 1, '\0');
        editor().SendScintilla(QsciScintillaBase::SCI_GETTEXTRANGE, int(start), int(end),
                               bytes.data());
        bytes.chop(1);
        return QString::fromUtf8(bytes);
    }

    // The underlined parts of the text, in order.
    QStringList underlined() {
        // Walks the document one indicator run at a time: SCI_INDICATOREND gives the end of the
        // run holding position, and a nonzero value at position means that run is underlined.
        // Leaving the loop when end does not advance keeps it from spinning at the document's end.
        QStringList parts;
        const long length = send(QsciScintillaBase::SCI_GETLENGTH);
        long position = 0;
        while (position < length) {
            const long end =
                send(QsciScintillaBase::SCI_INDICATOREND, SpellChecking::Indicator, position);
            if (send(QsciScintillaBase::SCI_INDICATORVALUEAT, SpellChecking::Indicator, position))
                parts << source(position, end);
            if (end <= position)
                break;
            position = end;
        }
        return parts;
    }

    // The underlined parts once the idle check has run (waiting at most three seconds
    // for the expected ones).
    QStringList underlinedOnceIdle(const QStringList& expected) {
        // Polls every 20 ms until the underlines match or 3000 ms have passed, then returns
        // whatever is underlined, so a failing expectation prints the actual parts.
        QElapsedTimer waited;
        waited.start();
        while (underlined() != expected && waited.elapsed() < 3000)
            QTest::qWait(20);
        return underlined();
    }

    // Runs the check directly, so tests that call it need no wait.
    void check(const QString& text) {
        editor().setWholeText(text);
        window->spellChecking().checkVisible();
    }

    // Opens the editor's context menu on the first occurrence of the source text.
    QMenu* contextMenuOn(const QString& text) {
        // indexOf gives a byte offset into the UTF-8 text; adding one puts the point inside the
        // word rather than on its left edge, and the extra 2 pixels move it below the top of the
        // line. The menu is found by its object name and hidden again, so its actions can be read
        // and triggered while it is closed.
        const QByteArray all = editor().wholeText().toUtf8();
        const long position = all.indexOf(text.toUtf8()) + 1;
        const QPoint at(int(send(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, position)),
                        int(send(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, position)) + 2);
        emit editor().customContextMenuRequested(at);
        auto* menu = editor().findChild<QMenu*>(QStringLiteral("Kontextmenue"));
        menu->hide();
        return menu;
    }

    // Separators appear as "-", so a whole menu layout can be compared as one list.
    static QStringList captionsOf(const QMenu& menu) {
        QStringList captions;
        for (const QAction* action : menu.actions())
            captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return captions;
    }
};

// Class and name values, the comment and the script are skipped, while the title and the submit
// button's value are checked. The misspelled word made of references is underlined as its whole
// source span.
TEST_F(SpellCheckingTest, UnknownWordsOfWhatAReaderSeesAreUnderlined) {
    check(QStringLiteral("<html lang=\"de\">\r\n<p class=\"Klase\" title=\"Titl\">Hallo Wellt, "
                         "<b>Gr&uuml;&szlig;e</b> und Gr&uuml;&szlig;ee</p>\r\n"
                         "<!-- Kommentr --><script>var Fehlr;</script>\r\n"
                         "<input type=\"submit\" value=\"Absendn\" name=\"Nme\"></html>"));
    EXPECT_EQ(underlined(), (QStringList{"Titl", "Wellt", "und", "Gr&uuml;&szlig;ee", "Absendn"}));
    EXPECT_EQ(send(QsciScintillaBase::SCI_INDICGETSTYLE, SpellChecking::Indicator),
              QsciScintillaBase::INDIC_SQUIGGLE);
    EXPECT_EQ(send(QsciScintillaBase::SCI_INDICGETFORE, SpellChecking::Indicator), 0x0000FF);
}

// Covers suggestions first, the add entry near the top, the eight edit entries last, and replacing
// the word that was clicked.
TEST_F(SpellCheckingTest, TheContextMenuOffersSuggestionsAndReplacesTheWholeReference) {
    check(QStringLiteral("<p>Hallo Wellt und Gr&uuml;&szlig;ee</p>"));
    QMenu* menu = contextMenuOn(QStringLiteral("Wellt"));
    const QStringList captions = captionsOf(*menu);
    ASSERT_GE(captions.size(), 4);
    EXPECT_EQ(captions[0], QStringLiteral("Welt"));
    EXPECT_LE(captions.indexOf(QStringLiteral("Zum Wörterbuch hinzufügen")), 5);
    EXPECT_EQ(captions.mid(captions.size() - 8),
              (QStringList{"&Ausschneiden", "&Kopieren", "&Einfügen", "&Löschen", "-",
                           "Alles &markieren", "-", "Element &bearbeiten..."}));
    menu->actions().constFirst()->trigger();
    EXPECT_EQ(editor().wholeText(), QStringLiteral("<p>Hallo Welt und Gr&uuml;&szlig;ee</p>"));

    // The suggestion is shown decoded, as "Grüße", but it is written back with references, and it
    // replaces the whole span of "Gr&uuml;&szlig;ee". After the replacement only "und" is still
    // underlined.
    menu = contextMenuOn(QStringLiteral("Gr&uuml;"));
    ASSERT_EQ(menu->actions().constFirst()->text(), QStringLiteral("Grüße"));
    menu->actions().constFirst()->trigger();
    EXPECT_EQ(editor().wholeText(), QStringLiteral("<p>Hallo Welt und Gr&uuml;&szlig;e</p>"));
    EXPECT_EQ(underlined(), QStringList{"und"});

    // Away from an underlined word the menu holds the edit entries alone.
    EXPECT_EQ(captionsOf(*contextMenuOn(QStringLiteral("Hallo"))).size(), 8);
}

// The added word goes into the user word list in the home folder as UTF-8 with a CRLF line end,
// and a restarted window knows it.
TEST_F(SpellCheckingTest, AddedWordsGoToTheUserListAndAreKnownFromThenOn) {
    check(QStringLiteral("<p>Zimmer Küchenzeile</p>"));
    QMenu* menu = contextMenuOn(QStringLiteral("Küchen"));
    QAction* add = menu->findChild<QAction*>(QStringLiteral("Men_Wort_hinzufuegen"));
    ASSERT_NE(add, nullptr);
    add->trigger();
    EXPECT_TRUE(underlined().isEmpty());
    // The literal is split after the escape, because a hex escape would otherwise swallow the
    // following "c" as one more hex digit.
    EXPECT_EQ(readBytes(homePath(QString::fromLatin1(SpellChecking::UserWords))),
              QByteArray("K\xC3\xBC"
                         "chenzeile\r\n"));
    window.reset();
    startWindow();
    check(QStringLiteral("Küchenzeile Stuhl"));
    EXPECT_EQ(underlined(), QStringList{"Stuhl"});
}

// Turning the switch off clears existing underlines, writes Extras.ini, keeps a later checkVisible
// from underlining, and leaves the entry unchecked after a restart.
TEST_F(SpellCheckingTest, TheSwitchIsOnAtFirstAndRemembered) {
    QAction* entry = window->menuAction(QStringLiteral("Men_Rechtschreibung"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), QStringLiteral("&Rechtschreibung prüfen"));
    EXPECT_EQ(entry->parent(), window->menu(QStringLiteral("Menu_Extras")));
    EXPECT_TRUE(entry->isChecked());
    check(QStringLiteral("Hallo Wellt"));
    EXPECT_EQ(underlined(), QStringList{"Wellt"});
    entry->trigger();
    EXPECT_TRUE(underlined().isEmpty());
    EXPECT_EQ(readBytes(homePath(QStringLiteral("Extras.ini"))), QByteArray("False\r\nFalse\r\nFalse\r\n"));
    window->spellChecking().checkVisible();
    EXPECT_TRUE(underlined().isEmpty());
    window.reset();
    startWindow();
    EXPECT_FALSE(window->menuAction(QStringLiteral("Men_Rechtschreibung"))->isChecked());
}

// With lang="en" the English dictionary flags the German "Welt". Without a lang attribute the
// German default applies, so "hello" is flagged.
TEST_F(SpellCheckingTest, TheLanguageOfThePageChoosesTheDictionary) {
    check(QStringLiteral("<html lang=\"en\"><p>hello wrld Welt</p></html>"));
    EXPECT_EQ(underlined(), (QStringList{"wrld", "Welt"}));
    check(QStringLiteral("<html><p>hello Welt</p></html>"));
    EXPECT_EQ(underlined(), QStringList{"hello"});
}

// A missing dictionary shows a note in the status panel instead of a message box and underlines
// nothing. Once the note has been cleared, checking again with the same language does not bring it
// back.
TEST_F(SpellCheckingTest, AMissingDictionaryIsNotedOnceInTheStatusBar) {
    check(QStringLiteral("<html lang=\"tlh\"><p>Qapla</p></html>"));
    QLabel* note = window->statusPanels().panel(QStringLiteral("Hinweis"));
    EXPECT_EQ(note->text(),
              QStringLiteral("Rechtschreibprüfung: kein Wörterbuch „tlh_TLH“ gefunden."));
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(underlined().isEmpty());
    EXPECT_TRUE(host.messages.empty());
    note->clear();
    check(QStringLiteral("<html lang=\"tlh\"><p>Qapla nuq</p></html>"));
    EXPECT_TRUE(note->text().isEmpty());
}

// setWholeText alone underlines nothing; only the idle check does, and it covers only the lines in
// view. The bottom line is therefore marked only after jumping to the end, while the marks at the
// top stay in place.
TEST_F(SpellCheckingTest, OnlyTheLinesInViewAreCheckedWhileIdle) {
    QString text = QStringLiteral("Fehlr oben\r\n");
    for (int i = 0; i < 3000; ++i)
        text += QStringLiteral("Hallo Welt\r\n");
    text += QStringLiteral("Fehlr unten");
    editor().setWholeText(text);
    EXPECT_TRUE(underlined().isEmpty());
    const QStringList top = {"Fehlr", "oben"};
    EXPECT_EQ(underlinedOnceIdle(top), top);
    send(QsciScintillaBase::SCI_DOCUMENTEND);
    const QStringList both = {"Fehlr", "oben", "Fehlr", "unten"};
    EXPECT_EQ(underlinedOnceIdle(both), both);
    // Typing is checked once the keys stop.
    QTest::keyClicks(&editor(), QStringLiteral(" Hauss"));
    const QStringList typed = {"Fehlr", "oben", "Fehlr", "unten", "Hauss"};
    EXPECT_EQ(underlinedOnceIdle(typed), typed);
}

// The line is 220,000 characters long, so most of it lies outside the view and only the word at
// its start is expected to be marked.
TEST_F(SpellCheckingTest, OfAVeryLongLineOnlyThePartInViewIsChecked) {
    const QString line = QStringLiteral("Hallo Welt ").repeated(20000);
    check(QStringLiteral("Fehlr ") + line + QStringLiteral("Ende"));
    EXPECT_EQ(underlined(), QStringList{"Fehlr"});
}

// Dateipfad decides the kind of file: a .css path is not checked at all, while a .txt path is
// still checked like a page.
TEST_F(SpellCheckingTest, StyleSheetsAndScriptsAreNotChecked) {
    window->global().Dateipfad = workPath(QStringLiteral("stil.css"));
    check(QStringLiteral("p { colr: red; } /* Kommentr */"));
    EXPECT_TRUE(underlined().isEmpty());
    window->global().Dateipfad = workPath(QStringLiteral("notiz.txt"));
    check(QStringLiteral("<p>Hallo Wellt</p>"));
    EXPECT_EQ(underlined(), QStringList{"Wellt"});
}
