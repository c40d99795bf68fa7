#include "app/toolbar_table.h"

namespace {

constexpr DropDownEntry datumEntries[] = {
    {"1. Januar 2000", "Datum1"},
    {"1. Jan 2000", "Datum2"},
    {"1.1.2000", "Datum3"},
    {"01.01.2000", "Datum4"},
};

constexpr ToolButtonRow toolbar1[] = {
    {"Neu", "Neu"},
    {"Oeffnen", "Öffnen"},
    {"Speichern", "Speichern"},
    {"Drucken", "Drucken"},
    {nullptr},
    {"Ausschneiden", "Ausschneiden"},
    {"Kopieren", "Kopieren"},
    {"Einfuegen", "Einfügen"},
    {"Loeschen", "Löschen"},
    {nullptr},
    {"Datum", "Datum einfügen", datumEntries},
    {nullptr},
    {"Suchen", "Suchen"},
    {"Weitersuchen", "Weitersuchen"},
    {nullptr},
    {"Explorer", "Windows-Explorer"},
    {"Browser", "Internet-Browser"},
    {nullptr},
    {"Hilfe", "Hilfe"},
    {nullptr},
    {"Beenden", "Beenden"},
};

constexpr DropDownEntry paragraphEntries[] = {
    {"Standard", "P_Standard"}, {"-", ""},
    {"Links", "P_left"},        {"Zentriert", "P_center"},
    {"Rechts", "P_right"},      {"Blocksatz", "P_justify"},
};

constexpr DropDownEntry divEntries[] = {
    {"Standard", "div_Standard"}, {"-", ""},
    {"Links", "div_left"},        {"Zentriert", "div_center"},
    {"Rechts", "div_right"},      {"Blocksatz", "div_justify"},
};

constexpr DropDownEntry fontSizeEntries[] = {
    {"Größe 1", "Size_1"}, {"Größe 2", "Size_2"}, {"Größe 3", "Size_3"}, {"Größe 4", "Size_4"},
    {"Größe 5", "Size_5"}, {"Größe 6", "Size_6"}, {"Größe 7", "Size_7"},
};

constexpr DropDownEntry logicalEntries[] = {
    {"EM", "em"},     {"STRONG", "strong"}, {"CITE", "cite"}, {"DFN", "dfn"}, {"Q", "quote"},
    {"ABBR", "abbr"}, {"CODE", "code"},     {"VAR", "var"},   {"KBD", "kbd"}, {"SAMP", "samp"},
    {"-", ""},        {"SMALL", "small"},   {"MARK", "mark"},
};

constexpr DropDownEntry html5Entries[] = {
    {"HEADER", "header"},   {"FOOTER", "footer"},         {"MAIN", "main"},
    {"NAV", "nav"},         {"ARTICLE", "article"},       {"SECTION", "section"},
    {"ASIDE", "aside"},     {"HGROUP", "hgroup"},         {"-", ""},
    {"FIGURE", "figure"},   {"FIGCAPTION", "figcaption"}, {"-", ""},
    {"DETAILS", "details"}, {"SUMMARY", "summary"},
};

constexpr DropDownEntry tableEntries[] = {
    {"Tabelle", "Tabelle1"},
    {"Zeile TR", "Zeile1"},
    {"Zelle TH/TD", "Zelle1"},
};

constexpr ToolButtonRow toolbar2[] = {
    {"Kommentar", "Kommentar"},
    {nullptr},
    {"Headline", "Überschrift"},
    {"HR", "Linie"},
    {"BR", "Zeilenumbruch"},
    {"Paragraph", "Absatz", paragraphEntries},
    {"DIV", "Ausrichtung", divEntries},
    {nullptr},
    {"PRE", "Vorformatiert"},
    {"NOBR", "Kein Zeilenumbruch"},
    {nullptr},
    {"OL", "Nummerierte Liste"},
    {"UL", "Ungeordnete Liste"},
    {"LI", "Listeneintrag"},
    {nullptr},
    {"Bold", "Fett"},
    {"Italic", "Kursiv"},
    {"Underlined", "Unterstrichen"},
    {nullptr},
    {"Font", "Schriftart-Dialog"},
    {"Font_Size", "Schriftgröße", fontSizeEntries},
    {"Font_Color", "Schriftfarbe"},
    {nullptr},
    {"Logische_Formate", "Logische Formatierungen", logicalEntries},
    {"HTML5_Elemente", "HTML5-Elemente", html5Entries},
    {nullptr},
    {"Tabelle", "Tabelle einfügen", tableEntries},
    {nullptr},
    {"Link", "Link"},
    {"Bild", "Bild einfügen"},
    {"Anker", "Anker setzen"},
    {"Mailto", "eMail-Link"},
};

} // namespace

std::span<const ToolButtonRow> toolbar1Table() {
    return toolbar1;
}

std::span<const ToolButtonRow> toolbar2Table() {
    return toolbar2;
}
