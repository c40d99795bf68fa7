/*
 * Declares the rows of both toolbars as static constexpr arrays that ToolBar turns into buttons
 * and lists. Each row pairs a key, used for the icon name and for lookups, with a UTF-8 tooltip, a
 * command and optional drop-down entries. Because the arrays have static storage, the char
 * pointers that ToolBar's slots keep stay valid for the whole run. The two public functions expose
 * the arrays as spans.
 */
#include "app/toolbar_table.h"

namespace {

// The text is the label shown in the list, and the key names the entry's QAction.
constexpr DropDownEntry datumEntries[] = {
    {"1. Januar 2000", "Datum1", "Men_Datum_lang"},
    {"1. Jan 2000", "Datum2", "Toolbar1_Datum2"},
    {"1.1.2000", "Datum3", "Toolbar1_Datum3"},
    {"01.01.2000", "Datum4", "Men_Datum_kurz"},
};

// The {nullptr} rows become separators. The "Datum" button's main part runs Men_Datum_lang, the
// same command as its first entry.
constexpr ToolButtonRow toolbar1[] = {
    {"Neu", "Neu", "Men_Neu"},
    {"Oeffnen", "Öffnen", "Men_Oeffnen"},
    {"Speichern", "Speichern", "Men_Speichern"},
    {"Drucken", "Drucken", "Men_Drucken"},
    {nullptr},
    {"Ausschneiden", "Ausschneiden", "Toolbar1_Ausschneiden"},
    {"Kopieren", "Kopieren", "Toolbar1_Kopieren"},
    {"Einfuegen", "Einfügen", "Toolbar1_Einfuegen"},
    {"Loeschen", "Löschen", "Toolbar1_Loeschen"},
    {nullptr},
    {"Datum", "Datum einfügen", "Men_Datum_lang", datumEntries},
    {nullptr},
    {"Suchen", "Suchen", "Toolbar1_Suchen"},
    {"Weitersuchen", "Weitersuchen", "Toolbar1_Weitersuchen"},
    {nullptr},
    {"Explorer", "Windows-Explorer", "Men_Explorer"},
    {"Browser", "Internet-Browser", "Men_Browser"},
    {nullptr},
    {"Hilfe", "Hilfe", "Men_Befehle"},
    {nullptr},
    {"Beenden", "Beenden", "Men_Beenden"},
};

// {"-", ""} is a separator line; ToolBar skips its key and command.
constexpr DropDownEntry paragraphEntries[] = {
    {"Standard", "P_Standard", "M_P_Standard"},
    {"-", ""},
    {"Links", "P_left", "M_P_LEFT"},
    {"Zentriert", "P_center", "M_P_CENTER"},
    {"Rechts", "P_right", "M_P_RIGHT"},
    {"Blocksatz", "P_justify", "M_P_JUSTIFY"},
};

constexpr DropDownEntry divEntries[] = {
    {"Standard", "div_Standard", "M_div_Standard"},
    {"-", ""},
    {"Links", "div_left", "M_div_align_left"},
    {"Zentriert", "div_center", "M_div_align_center"},
    {"Rechts", "div_right", "M_div_align_right"},
    {"Blocksatz", "div_justify", "M_div_align_justify"},
};

// These seven labels are replaced by prepareFontSizeList, which numbers non-separator entries in
// order, so the entries must stay in ascending size order without separators.
constexpr DropDownEntry fontSizeEntries[] = {
    {"Größe 1", "Size_1", "M_F1"}, {"Größe 2", "Size_2", "M_F2"}, {"Größe 3", "Size_3", "M_F3"},
    {"Größe 4", "Size_4", "M_F4"}, {"Größe 5", "Size_5", "M_F5"}, {"Größe 6", "Size_6", "M_F6"},
    {"Größe 7", "Size_7", "M_F7"},
};

// After the separator, SMALL and MARK run commands named after the lower toolbar, while the
// entries above run menu commands.
constexpr DropDownEntry logicalEntries[] = {
    {"EM", "em", "M_em"},
    {"STRONG", "strong", "M_strong"},
    {"CITE", "cite", "M_cite"},
    {"DFN", "dfn", "M_dfn"},
    {"Q", "quote", "M_quote"},
    {"ABBR", "abbr", "M_abbr"},
    {"CODE", "code", "M_code"},
    {"VAR", "var", "M_var"},
    {"KBD", "kbd", "M_kbd"},
    {"SAMP", "samp", "M_samp"},
    {"-", ""},
    {"SMALL", "small", "Toolbar2_small"},
    {"MARK", "mark", "Toolbar2_mark"},
};

// Each key here has a route in entryRoutes of toolbar2_routing.cpp.
constexpr DropDownEntry html5Entries[] = {
    {"HEADER", "header", "Toolbar2_header"},
    {"FOOTER", "footer", "Toolbar2_footer"},
    {"MAIN", "main", "Toolbar2_main"},
    {"NAV", "nav", "Toolbar2_nav"},
    {"ARTICLE", "article", "Toolbar2_article"},
    {"SECTION", "section", "Toolbar2_section"},
    {"ASIDE", "aside", "Toolbar2_aside"},
    {"HGROUP", "hgroup", "Toolbar2_hgroup"},
    {"-", ""},
    {"FIGURE", "figure", "Toolbar2_figure"},
    {"FIGCAPTION", "figcaption", "Toolbar2_figcaption"},
    {"-", ""},
    {"DETAILS", "details", "Toolbar2_details"},
    {"SUMMARY", "summary", "Toolbar2_summary"},
};

constexpr DropDownEntry tableEntries[] = {
    {"Tabelle", "Tabelle1", "Men_Tabelle"},
    {"Zeile TR", "Zeile1", "Men_Tabellenzeile"},
    {"Zelle TH/TD", "Zelle1", "Men_Tabellenzelle"},
};

// "Logische_Formate" and "HTML5_Elemente" have no command, so their main part only calls
// beforeCommand; their work is done by their entries.
constexpr ToolButtonRow toolbar2[] = {
    {"Kommentar", "Kommentar", "Men_Kommentar"},
    {nullptr},
    {"Headline", "Überschrift", "Men_Headline"},
    {"HR", "Linie", "Men_HR"},
    {"BR", "Zeilenumbruch", "M_BR_Standard"},
    {"Paragraph", "Absatz", "M_P_Standard", paragraphEntries},
    {"DIV", "Ausrichtung", "M_div_Standard", divEntries},
    {nullptr},
    {"PRE", "Vorformatiert", "Men_PRE"},
    {"NOBR", "Kein Zeilenumbruch", "Men_NOBR"},
    {nullptr},
    {"OL", "Nummerierte Liste", "Men_Standard_OL"},
    {"UL", "Ungeordnete Liste", "M_Standard_UL"},
    {"LI", "Listeneintrag", "Men_Li"},
    {nullptr},
    {"Bold", "Fett", "Toolbar2_Bold"},
    {"Italic", "Kursiv", "Toolbar2_Italic"},
    {"Underlined", "Unterstrichen", "Toolbar2_Underlined"},
    {nullptr},
    {"Font", "Schriftart-Dialog", "Men_Schrift"},
    {"Font_Size", "Schriftgröße", "M_F4", fontSizeEntries},
    {"Font_Color", "Schriftfarbe", "Men_Font_Color"},
    {nullptr},
    {"Logische_Formate", "Logische Formatierungen", nullptr, logicalEntries},
    {"HTML5_Elemente", "HTML5-Elemente", nullptr, html5Entries},
    {nullptr},
    {"Tabelle", "Tabelle einfügen", "Men_Tabelle", tableEntries},
    {nullptr},
    {"Link", "Link", "Men_Seite"},
    {"Bild", "Bild einfügen", "Men_Bild"},
    {"Anker", "Anker setzen", "Men_Anker_setzen"},
    {"Mailto", "eMail-Link", "Men_MailTo"},
};

} // namespace

// The span covers the static array, so it never dangles.
std::span<const ToolButtonRow> toolbar1Table() {
    return toolbar1;
}

std::span<const ToolButtonRow> toolbar2Table() {
    return toolbar2;
}
