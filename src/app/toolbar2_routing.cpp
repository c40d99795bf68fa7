/*
 * Routes clicks on the lower toolbar's buttons and list entries, by key, to a menu command or to
 * wrapping the selection in a pair of tags. Two static route tables, one for button keys and one
 * for entry keys, are searched in order by routeKey; the first route with a matching key is
 * followed. Each call first gives the editor the focus. It also relabels the font-size list
 * according to the Men_CSS switch, reading that switch on every call.
 */
#include "app/toolbar2_routing.h"

#include "editor/command_registry.h"
#include "editor/editor_control.h"
#include "editor/window_frame.h"
#include "insert/editor_insertion.h"
#include "insert/element_commands.h"

#include <QAction>
#include <QMenu>

namespace {

// A key runs a command, or wraps the selection in its own element.
struct Route {
    // Matched case-sensitively against the toolbar key passed to button() or entry().
    const char* key;
    // When set, this command is run and the remaining fields are ignored.
    const char* command;
    InsertionForm form = InsertionForm::InlineWrap;
    // Opening and closing tags, used with form only when command is null.
    const char* open = nullptr;
    const char* close = nullptr;
};

// Every button key of toolbar2Table has a route here except "Logische_Formate" and
// "HTML5_Elemente", whose rows have no command of their own. Bold, Italic and Underlined wrap the
// selection directly instead of running a command.
constexpr Route buttonRoutes[] = {
    {"Kommentar", "Men_Kommentar"},
    {"Headline", "Men_Headline"},
    {"HR", "Men_HR"},
    {"BR", "M_BR_Standard"},
    {"Paragraph", "M_P_Standard"},
    {"DIV", "M_div_Standard"},
    {"PRE", "Men_PRE"},
    {"NOBR", "Men_NOBR"},
    {"OL", "Men_Standard_OL"},
    {"UL", "M_Standard_UL"},
    {"LI", "Men_Li"},
    {"Bold", nullptr, InsertionForm::InlineWrap, "<b>", "</b>"},
    {"Italic", nullptr, InsertionForm::InlineWrap, "<i>", "</i>"},
    {"Underlined", nullptr, InsertionForm::InlineWrap, "<u>", "</u>"},
    {"Font", "Men_Schrift"},
    {"Font_Size", "M_F4"},
    {"Font_Color", "Men_Font_Color"},
    {"Tabelle", "Men_Tabelle"},
    {"Link", "Men_Seite"},
    {"Bild", "Men_Bild"},
    {"Anker", "Men_Anker_setzen"},
    {"Mailto", "Men_MailTo"},
};

// Every entry key of the lower toolbar's lists appears here. The block-level HTML5 elements use
// CompactBlockWrap, while figcaption, summary, small and mark wrap inline.
constexpr Route entryRoutes[] = {
    {"P_Standard", "M_P_Standard"},
    {"P_left", "M_P_LEFT"},
    {"P_center", "M_P_CENTER"},
    {"P_right", "M_P_RIGHT"},
    {"P_justify", "M_P_JUSTIFY"},
    {"div_Standard", "M_div_Standard"},
    {"div_left", "M_div_align_left"},
    {"div_center", "M_div_align_center"},
    {"div_right", "M_div_align_right"},
    {"div_justify", "M_div_align_justify"},
    {"Size_1", "M_F1"},
    {"Size_2", "M_F2"},
    {"Size_3", "M_F3"},
    {"Size_4", "M_F4"},
    {"Size_5", "M_F5"},
    {"Size_6", "M_F6"},
    {"Size_7", "M_F7"},
    {"em", "M_em"},
    {"strong", "M_strong"},
    {"cite", "M_cite"},
    {"dfn", "M_dfn"},
    {"quote", "M_quote"},
    {"abbr", "M_abbr"},
    {"code", "M_code"},
    {"var", "M_var"},
    {"kbd", "M_kbd"},
    {"samp", "M_samp"},
    {"small", nullptr, InsertionForm::InlineWrap, "<small>", "</small>"},
    {"mark", nullptr, InsertionForm::InlineWrap, "<mark>", "</mark>"},
    {"header", nullptr, InsertionForm::CompactBlockWrap, "<header>", "</header>"},
    {"footer", nullptr, InsertionForm::CompactBlockWrap, "<footer>", "</footer>"},
    {"main", nullptr, InsertionForm::CompactBlockWrap, "<main>", "</main>"},
    {"nav", nullptr, InsertionForm::CompactBlockWrap, "<nav>", "</nav>"},
    {"article", nullptr, InsertionForm::CompactBlockWrap, "<article>", "</article>"},
    {"section", nullptr, InsertionForm::CompactBlockWrap, "<section>", "</section>"},
    {"aside", nullptr, InsertionForm::CompactBlockWrap, "<aside>", "</aside>"},
    {"hgroup", nullptr, InsertionForm::CompactBlockWrap, "<hgroup>", "</hgroup>"},
    {"figure", nullptr, InsertionForm::CompactBlockWrap, "<figure>", "</figure>"},
    {"figcaption", nullptr, InsertionForm::InlineWrap, "<figcaption>", "</figcaption>"},
    {"details", nullptr, InsertionForm::CompactBlockWrap, "<details>", "</details>"},
    {"summary", nullptr, InsertionForm::InlineWrap, "<summary>", "</summary>"},
    {"Tabelle1", "Men_Tabelle"},
    {"Zeile1", "Men_Tabellenzeile"},
    {"Zelle1", "Men_Tabellenzelle"},
};

// A route with a command always runs that command; otherwise insertForm wraps the editor's
// selection with open and close in the route's form, so a route with neither field set inserts
// empty tags.
void follow(const Route& route, const CommandContext& c) {
    if (route.command) {
        c.commands.run(QString::fromLatin1(route.command));
        return;
    }
    insertForm(c.editor, route.form, QString::fromLatin1(route.open),
               QString::fromLatin1(route.close));
}

// The editor gets the focus even when no route matches, so an unknown key only moves the focus.
template <std::size_t N>
void routeKey(const Route (&routes)[N], const QString& key, const CommandContext& c) {
    c.editor.setFocus();
    for (const Route& route : routes) {
        if (key == QLatin1String(route.key)) {
            follow(route, c);
            return;
        }
    }
}

} // namespace

// Looks up buttonRoutes only, so an entry key passed here, such as "P_left", is not found.
void Toolbar2Routing::button(const QString& key) {
    routeKey(buttonRoutes, key, c_);
}

void Toolbar2Routing::entry(const QString& entryKey) {
    routeKey(entryRoutes, entryKey, c_);
}

// Numbers the entries in list order, skipping separators, and asks fontSizeDropDownText for each
// label. With the seven size entries, the first gets size 1 and the last size 7, so the list order
// must match the sizes.
void Toolbar2Routing::prepareFontSizeList(QMenu& list) const {
    const bool css = c_.frame.isChecked(Switch::Men_CSS);
    int size = 1;
    for (QAction* entry : list.actions()) {
        if (!entry->isSeparator())
            entry->setText(fontSizeDropDownText(size++, css));
    }
}
