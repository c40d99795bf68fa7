/*
 * Checks the main window's menu bar after startWindow. It covers the order of the top-level menus,
 * the entries of the help menu and of some submenus, captions kept exactly as defined, shortcuts,
 * the starting enabled, visible and checked states, and what an accessibility client reads. Menus
 * and entries are looked up by object name through window->menu and window->menuAction. captionsOf
 * turns a menu into a flat caption list, so one EXPECT_EQ can compare a whole menu.
 */
#include "window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>

using MenuBarTest = WindowFixture;

namespace {

// Separators have no text of their own, so each becomes "-"; an expected list then also pins down
// where the separators sit, as in the help menu's two.
QStringList captionsOf(const QMenu* menu) {
    QStringList captions;
    for (const QAction* action : menu->actions())
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return captions;
}

} // namespace

// The fourteen menus, with "E&xtras" before "&Hilfe".
TEST_F(MenuBarTest, MenusInOrder) {
    startWindow();
    QStringList captions;
    // Each action of the bar itself stands for one top-level menu, and its text still carries the
    // & mnemonic marker.
    for (const QAction* action : window->menuBar()->actions())
        captions << action->text();
    EXPECT_EQ(captions, (QStringList{"&Datei", "&Bearb.", "&Seite", "&Element", "&Format",
                                     "L&isten", "&Link", "Sch&rift", "So&nderz.", "Fr&ame",
                                     "For&mular", "&Optionen", "Bro&wser", "E&xtras", "&Hilfe"}));
}

TEST_F(MenuBarTest, HelpMenuHasSixEntries) {
    startWindow();
    // The six entries count the two separators, which captionsOf writes as "-".
    EXPECT_EQ(
        captionsOf(window->menu(QStringLiteral("Menu_Hilfe"))),
        (QStringList{"&HTML-Elemente", "HTML-&Grundlagen", "-", "&Liesmich.txt", "-", "&Info..."}));
}

TEST_F(MenuBarTest, CaptionsKeepTrailingBlanksAndDoubleAmpersands) {
    startWindow();
    const struct {
        const char* name;
        const char* caption;
    } cases[] = {
        {"Men_Datum_lang", "Datum La&ngform    "},
        {"Men_Standardseite", "&Standardseite   "},
        {"Men_Anfuerungszeichen", "\"   &&quot; "},
        {"Men_Und", "&&   &&amp;"},
        {"Men_ae", "ä   &&auml;"},
        {"Men_Euro", "€   &&euro;"},
        {"Men_Logisch", "L&ogische Formate  "},
        {"Men_HTML_Browser", "&HTML-Browser... "},
        {"Men_Oeffnen", "Ö&ffnen..."},
    };
    // ASSERT_NE ends the whole test at the first unknown name, so action->text() below never runs
    // on a null pointer.
    for (const auto& c : cases) {
        QAction* action = window->menuAction(QString::fromLatin1(c.name));
        ASSERT_NE(action, nullptr) << c.name;
        // The comparison is exact, so trailing blanks must survive, and each && must stay doubled
        // because Qt shows it as one literal ampersand; fromUtf8 is needed for the non-ASCII
        // captions.
        EXPECT_EQ(action->text(), QString::fromUtf8(c.caption)) << c.name;
    }
}

TEST_F(MenuBarTest, ShortcutsAsTheProgramDefinesThem) {
    startWindow();
    const struct {
        const char* name;
        const char* keys;
    } cases[] = {
        {"Men_Schrift", "Ctrl+S"},
        {"Men_nbsp", "Ctrl+N"},
        {"Men_NOBR", "Ctrl+O"},
        {"M_P_Standard", "Ctrl+P"},
        {"Men_Ausschneiden", "Shift+Del"},
        {"Men_Kopieren", "Ctrl+Ins"},
        {"Men_Einfuegen", "Shift+Ins"},
        {"M_Style_Attribut", "Ctrl+F9"},
        {"M_div_Standard", "Ctrl+F12"},
        {"Men_Explorer", "F4"},
        {"Men_Neu", ""},
        {"Men_Oeffnen", ""},
        {"Men_Speichern", ""},
    };
    // An empty keys string gives an empty QKeySequence, so the last three rows check that those
    // entries have no shortcut at all.
    for (const auto& c : cases)
        EXPECT_EQ(window->menuAction(QString::fromLatin1(c.name))->shortcut(),
                  QKeySequence(QString::fromLatin1(c.keys)))
            << c.name;
}

TEST_F(MenuBarTest, InitialStates) {
    startWindow();
    // The clipboard and search entries must start disabled.
    for (const char* name : {"Men_Ausschneiden", "Men_Kopieren", "Men_Einfuegen", "Men_Loeschen",
                             "Men_Suchen", "Men_Weitersuchen"})
        EXPECT_FALSE(window->menuAction(QString::fromLatin1(name))->isEnabled()) << name;
    // These browser entries start hidden, and the next line checks that Men_Linie_Browser among
    // them is a separator.
    for (const char* name : {"Men_Linie_Browser", "Men_Browser1", "Men_Browser5"})
        EXPECT_FALSE(window->menuAction(QString::fromLatin1(name))->isVisible()) << name;
    EXPECT_TRUE(window->menuAction(QStringLiteral("Men_Linie_Browser"))->isSeparator());
    for (const char* name : {"Men_Voransicht_sofort_loeschen", "Men_CSS"})
        EXPECT_TRUE(window->menuAction(QString::fromLatin1(name))->isChecked()) << name;
    // These four must be checkable but start unchecked, unlike the two above, which start checked.
    for (const char* name :
         {"Men_Umlaute", "Men_Kleinbuchstaben", "Men_Zeilenumbruch", "Men_UTF8"}) {
        QAction* action = window->menuAction(QString::fromLatin1(name));
        EXPECT_TRUE(action->isCheckable()) << name;
        EXPECT_FALSE(action->isChecked()) << name;
    }
}

TEST_F(MenuBarTest, SubmenusHoldTheirEntries) {
    startWindow();
    QAction* doctype = window->menuAction(QStringLiteral("Men_Doctype"));
    // ASSERT because the next line hands this submenu to captionsOf.
    ASSERT_NE(doctype->menu(), nullptr);
    EXPECT_EQ(captionsOf(doctype->menu()),
              (QStringList{"HTML 4.01 &Transitional", "HTML 4.01 &Frameset", "-", "HTML &5"}));
    QMenu* seite = window->menu(QStringLiteral("Menu_Seite"));
    // Only the count is checked for the page menu, and separators count because captionsOf keeps
    // them.
    EXPECT_EQ(captionsOf(seite).size(), 15);
    EXPECT_EQ(window->menuAction(QStringLiteral("Men_Font_Size"))->menu()->actions().size(), 7);
    // The test expects an entry's parent to be the menu that holds it: M_F7 sits in the font-size
    // submenu, and Men_Font_Color sits directly in Menu_Schrift.
    EXPECT_EQ(window->menuAction(QStringLiteral("M_F7"))->parent(),
              window->menuAction(QStringLiteral("Men_Font_Size"))->menu());
    EXPECT_EQ(window->menuAction(QStringLiteral("Men_Font_Color"))->parent(),
              window->menu(QStringLiteral("Menu_Schrift")));
}

TEST_F(MenuBarTest, AnAccessibilityClientReadsEveryEntry) {
    startWindow();
    QMenu* file = window->menu(QStringLiteral("Menu_Datei"));
    // Asks Qt's accessibility layer for the interface a screen reader would use; ASSERT because
    // every check below goes through it.
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(file);
    ASSERT_NE(menu, nullptr);
    // Separators count as children too, as the Separator role at index 4 shows.
    ASSERT_EQ(menu->childCount(), 14);
    EXPECT_EQ(menu->child(0)->text(QAccessible::Name), QStringLiteral("Neu"));
    // The accessible name drops the & marker that the caption "Ö&ffnen..." carries.
    EXPECT_EQ(menu->child(1)->text(QAccessible::Name), QStringLiteral("Öffnen..."));
    EXPECT_EQ(menu->child(5)->text(QAccessible::Name), QStringLiteral("Windows-Explorer"));
    // The F4 shortcut of Men_Explorer is reported as the Accelerator text.
    EXPECT_EQ(menu->child(5)->text(QAccessible::Accelerator), QStringLiteral("F4"));
    EXPECT_EQ(menu->child(4)->role(), QAccessible::Separator);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(window->menuBar());
    ASSERT_NE(bar, nullptr);
    // The bar reports one child per top-level menu, the 15 captions listed in MenusInOrder.
    EXPECT_EQ(bar->childCount(), 15);
}
