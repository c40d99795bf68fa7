/*
 * Holds the table of menu and toolbar commands that insert markup without a dialog, and turns a
 * row into an insertion for the chosen output form. A row names its entry and its insertion form.
 * It gives the opening and closing texts for CSS output and, optionally, different texts for HTML
 * output. elementInsertion picks one pair of texts and hands it, with the form and the selection,
 * to buildInsertion, which assembles the result. The file also supplies the HTML 4.01 document
 * type lines and the captions the font-size entries show in each form.
 */
#include "insert/element_commands.h"

#include <array>

namespace {

// Each name becomes the key the command is registered under, so it must match the name of its menu
// or toolbar entry. Rows with four values leave the HTML texts null and write the CSS texts in
// both output forms. Rows with six values add presentational markup for HTML output, such as "<b>"
// for Men_Bold or "<ol type=\"A\">" for Men_type_gross_A. Insert rows carry an empty closing text,
// and the Comment row passes no texts at all, leaving its markup to buildInsertion. The table
// order is the order in which elementCommands hands the rows to registration.
constexpr ElementCommand commands[] = {
    {"M_Doctype_HTML5", InsertionForm::Insert, "<!DOCTYPE html>", ""},
    {"Men_HTML", InsertionForm::BlockWrap, "<html lang=\"de\">", "</html>"},
    {"Men_HEAD", InsertionForm::BlockWrap, "<head>", "</head>"},
    {"Men_Title", InsertionForm::InlineWrap, "<title>", "</title>"},
    {"M_Internes_Stylesheet", InsertionForm::BlockWrap, "<style>", "</style>"},
    {"M_Style_Attribut", InsertionForm::InlineWrap, "style=\"", "\""},
    {"M_Internes_Script", InsertionForm::BlockWrap, "<script>", "</script>"},
    {"M_Noscript", InsertionForm::CompactBlockWrap, "<noscript>", "</noscript>"},
    {"Men_Favicon", InsertionForm::Insert,
     "<link rel=\"shortcut icon\" type=\"image/x-icon\" href=\"favicon.ico\">", ""},
    {"M_P_Standard", InsertionForm::OpenOrWrap, "<p>", "</p>"},
    {"M_BR_Standard", InsertionForm::Insert, "<br>", ""},
    {"Men_Kommentar", InsertionForm::Comment, "", ""},
    {"Men_Address", InsertionForm::InlineWrap, "<address>", "</address>"},
    {"Men_Blockquote", InsertionForm::InlineWrap, "<blockquote>", "</blockquote>"},
    {"Men_Span", InsertionForm::InlineWrap, "<span>", "</span>"},
    {"M_div_Standard", InsertionForm::InlineWrap, "<div>", "</div>"},
    {"Men_PRE", InsertionForm::InlineWrap, "<pre>", "</pre>"},
    {"Men_WBR", InsertionForm::Insert, "<wbr>", ""},
    {"Men_Standard_OL", InsertionForm::BlockWrap, "<ol>", "</ol>"},
    {"M_Standard_UL", InsertionForm::BlockWrap, "<ul>", "</ul>"},
    {"Men_DL", InsertionForm::BlockWrap, "<dl>", "</dl>"},
    {"Men_Li", InsertionForm::OpenOrWrap, "<li>", "</li>"},
    {"Men_DT", InsertionForm::OpenOrWrap, "<dt>", "</dt>"},
    {"Men_DD", InsertionForm::OpenOrWrap, "<dd>", "</dd>"},
    {"M_em", InsertionForm::InlineWrap, "<em>", "</em>"},
    {"M_strong", InsertionForm::InlineWrap, "<strong>", "</strong>"},
    {"M_cite", InsertionForm::InlineWrap, "<cite>", "</cite>"},
    {"M_dfn", InsertionForm::InlineWrap, "<dfn>", "</dfn>"},
    {"M_quote", InsertionForm::InlineWrap, "<q>", "</q>"},
    {"M_abbr", InsertionForm::InlineWrap, "<abbr title=\"\">", "</abbr>"},
    {"M_code", InsertionForm::InlineWrap, "<code>", "</code>"},
    {"M_var", InsertionForm::InlineWrap, "<var>", "</var>"},
    {"M_kbd", InsertionForm::InlineWrap, "<kbd>", "</kbd>"},
    {"M_samp", InsertionForm::InlineWrap, "<samp>", "</samp>"},
    {"Men_SUP", InsertionForm::InlineWrap, "<sup>", "</sup>"},
    {"Men_SUB", InsertionForm::InlineWrap, "<sub>", "</sub>"},
    {"Men_Noframes", InsertionForm::CompactBlockWrap, "<noframes>", "</noframes>"},
    {"Men_Fieldset", InsertionForm::CompactBlockWrap, "<fieldset>", "</fieldset>"},
    {"Men_Legend", InsertionForm::InlineWrap, "<legend>", "</legend>"},
    {"Men_ae", InsertionForm::Insert, "&auml;", ""},
    {"Men_oe", InsertionForm::Insert, "&ouml;", ""},
    {"Men_ue", InsertionForm::Insert, "&uuml;", ""},
    {"Men_AEg", InsertionForm::Insert, "&Auml;", ""},
    {"Men_OEg", InsertionForm::Insert, "&Ouml;", ""},
    {"Men_UEg", InsertionForm::Insert, "&Uuml;", ""},
    {"Men_SS", InsertionForm::Insert, "&szlig;", ""},
    {"Men_Euro", InsertionForm::Insert, "&euro;", ""},
    {"Men_kleiner_als", InsertionForm::Insert, "&lt;", ""},
    {"Men_groesser_als", InsertionForm::Insert, "&gt;", ""},
    {"Men_Anfuerungszeichen", InsertionForm::Insert, "&quot;", ""},
    {"Men_Und", InsertionForm::Insert, "&amp;", ""},
    {"Men_nbsp", InsertionForm::Insert, "&nbsp;", ""},
    {"Men_shy", InsertionForm::Insert, "&shy;", ""},
    {"Men_Bold", InsertionForm::InlineWrap, "<span style=\"font-weight: bold\">", "</span>", "<b>",
     "</b>"},
    {"Men_Italic", InsertionForm::InlineWrap, "<span style=\"font-style: italic\">", "</span>",
     "<i>", "</i>"},
    {"Men_Underlined", InsertionForm::InlineWrap, "<span style=\"text-decoration: underline\">",
     "</span>", "<u>", "</u>"},
    {"Men_Small", InsertionForm::InlineWrap, "<span style=\"font-size: smaller\">", "</span>",
     "<small>", "</small>"},
    {"Men_Big", InsertionForm::InlineWrap, "<span style=\"font-size: larger\">", "</span>", "<big>",
     "</big>"},
    {"Men_TT", InsertionForm::InlineWrap, "<span style=\"font-family: monospace\">", "</span>",
     "<tt>", "</tt>"},
    {"Men_NOBR", InsertionForm::InlineWrap, "<span style=\"white-space: nowrap\">", "</span>",
     "<nobr>", "</nobr>"},
    {"M_F1", InsertionForm::InlineWrap, "<span style=\"font-size: xx-small\">", "</span>",
     "<font size=\"1\">", "</font>"},
    {"M_F2", InsertionForm::InlineWrap, "<span style=\"font-size: x-small\">", "</span>",
     "<font size=\"2\">", "</font>"},
    {"M_F3", InsertionForm::InlineWrap, "<span style=\"font-size: small\">", "</span>",
     "<font size=\"3\">", "</font>"},
    {"M_F4", InsertionForm::InlineWrap, "<span style=\"font-size: medium\">", "</span>",
     "<font size=\"4\">", "</font>"},
    {"M_F5", InsertionForm::InlineWrap, "<span style=\"font-size: large\">", "</span>",
     "<font size=\"5\">", "</font>"},
    {"M_F6", InsertionForm::InlineWrap, "<span style=\"font-size: x-large\">", "</span>",
     "<font size=\"6\">", "</font>"},
    {"M_F7", InsertionForm::InlineWrap, "<span style=\"font-size: xx-large\">", "</span>",
     "<font size=\"7\">", "</font>"},
    {"M_P_LEFT", InsertionForm::InlineWrap, "<p style=\"text-align: left\">", "</p>",
     "<p align=\"left\">", "</p>"},
    {"M_P_CENTER", InsertionForm::InlineWrap, "<p style=\"text-align: center\">", "</p>",
     "<p align=\"center\">", "</p>"},
    {"M_P_RIGHT", InsertionForm::InlineWrap, "<p style=\"text-align: right\">", "</p>",
     "<p align=\"right\">", "</p>"},
    {"M_P_JUSTIFY", InsertionForm::InlineWrap, "<p style=\"text-align: justify\">", "</p>",
     "<p align=\"justify\">", "</p>"},
    {"M_div_align_left", InsertionForm::InlineWrap, "<div style=\"text-align: left\">", "</div>",
     "<div align=\"left\">", "</div>"},
    {"M_div_align_center", InsertionForm::InlineWrap, "<div style=\"text-align: center\">",
     "</div>", "<div align=\"center\">", "</div>"},
    {"M_div_align_right", InsertionForm::InlineWrap, "<div style=\"text-align: right\">", "</div>",
     "<div align=\"right\">", "</div>"},
    {"M_div_align_justify", InsertionForm::InlineWrap, "<div style=\"text-align: justify\">",
     "</div>", "<div align=\"justify\">", "</div>"},
    {"M_BR_LEFT", InsertionForm::Insert, "<br style=\"clear: left\">", "", "<br clear=\"left\">",
     ""},
    {"M_BR_RIGHT", InsertionForm::Insert, "<br style=\"clear: right\">", "", "<br clear=\"right\">",
     ""},
    {"M_BR_ALL", InsertionForm::Insert, "<br style=\"clear: both\">", "", "<br clear=\"all\">", ""},
    {"Men_type_gross_A", InsertionForm::BlockWrap, "<ol style=\"list-style-type: upper-alpha\">",
     "</ol>", "<ol type=\"A\">", "</ol>"},
    {"Men_type_klein_a", InsertionForm::BlockWrap, "<ol style=\"list-style-type: lower-alpha\">",
     "</ol>", "<ol type=\"a\">", "</ol>"},
    {"Men_type_gross_I", InsertionForm::BlockWrap, "<ol style=\"list-style-type: upper-roman\">",
     "</ol>", "<ol type=\"I\">", "</ol>"},
    {"Men_type_klein_i", InsertionForm::BlockWrap, "<ol style=\"list-style-type: lower-roman\">",
     "</ol>", "<ol type=\"i\">", "</ol>"},
    {"Men_type_1", InsertionForm::BlockWrap, "<ol style=\"list-style-type: decimal\">", "</ol>",
     "<ol type=\"1\">", "</ol>"},
    {"M_disc", InsertionForm::BlockWrap, "<ul style=\"list-style-type: disc\">", "</ul>",
     "<ul type=\"disc\">", "</ul>"},
    {"M_circle", InsertionForm::BlockWrap, "<ul style=\"list-style-type: circle\">", "</ul>",
     "<ul type=\"circle\">", "</ul>"},
    {"M_square", InsertionForm::BlockWrap, "<ul style=\"list-style-type: square\">", "</ul>",
     "<ul type=\"square\">", "</ul>"},
    // The lower toolbar's own: the same elements in both forms.
    {"Toolbar2_Bold", InsertionForm::InlineWrap, "<b>", "</b>"},
    {"Toolbar2_Italic", InsertionForm::InlineWrap, "<i>", "</i>"},
    {"Toolbar2_Underlined", InsertionForm::InlineWrap, "<u>", "</u>"},
    {"Toolbar2_small", InsertionForm::InlineWrap, "<small>", "</small>"},
    {"Toolbar2_mark", InsertionForm::InlineWrap, "<mark>", "</mark>"},
    {"Toolbar2_header", InsertionForm::CompactBlockWrap, "<header>", "</header>"},
    {"Toolbar2_footer", InsertionForm::CompactBlockWrap, "<footer>", "</footer>"},
    {"Toolbar2_main", InsertionForm::CompactBlockWrap, "<main>", "</main>"},
    {"Toolbar2_nav", InsertionForm::CompactBlockWrap, "<nav>", "</nav>"},
    {"Toolbar2_article", InsertionForm::CompactBlockWrap, "<article>", "</article>"},
    {"Toolbar2_section", InsertionForm::CompactBlockWrap, "<section>", "</section>"},
    {"Toolbar2_aside", InsertionForm::CompactBlockWrap, "<aside>", "</aside>"},
    {"Toolbar2_hgroup", InsertionForm::CompactBlockWrap, "<hgroup>", "</hgroup>"},
    {"Toolbar2_figure", InsertionForm::CompactBlockWrap, "<figure>", "</figure>"},
    {"Toolbar2_figcaption", InsertionForm::InlineWrap, "<figcaption>", "</figcaption>"},
    {"Toolbar2_details", InsertionForm::CompactBlockWrap, "<details>", "</details>"},
    {"Toolbar2_summary", InsertionForm::InlineWrap, "<summary>", "</summary>"},
};

// Indexed by size minus one, these are the keywords the M_F1 to M_F7 rows write in their CSS
// texts, from xx-small for 1 to xx-large for 7.
constexpr std::array<const char*, 7> cssSizes = {"xx-small", "x-small", "small",   "medium",
                                                 "large",    "x-large", "xx-large"};
// These are the same keywords with an ampersand before the access-key letter. The letters s, m, a,
// e, l, r and g all differ, so each of the seven entries keeps a key of its own.
constexpr std::array<const char*, 7> cssSizeCaptions = {
    "xx-&small", "x-s&mall", "sm&all", "m&edium", "&large", "x-la&rge", "xx-lar&ge"};

} // namespace

// The span refers into the static table, so it stays valid for the whole run of the program.
std::span<const ElementCommand> elementCommands() {
    return commands;
}

Insertion elementInsertion(const ElementCommand& command, bool cssForm, const QString& selection) {
    // The HTML texts are used only when HTML output is chosen and the row has them; otherwise the
    // CSS texts serve both forms. Men_Bold gives "<b>" and "</b>" for HTML output and the bold
    // span for CSS output, while Men_HTML writes the same html element either way.
    const bool html = !cssForm && command.htmlOpen;
    const QString open = QString::fromUtf8(html ? command.htmlOpen : command.cssOpen);
    // Every row that sets htmlOpen also sets htmlClose, so both texts come from the same form.
    const QString close = QString::fromUtf8(html ? command.htmlClose : command.cssClose);
    // The selection is passed on untouched; how it combines with the texts depends on the row's
    // form.
    return buildInsertion(command.form, open, close, selection);
}

DoctypeLines html401Doctype(bool frameset) {
    const QString kind = frameset ? QStringLiteral("Frameset") : QStringLiteral("Transitional");
    // Frameset pairs with frameset.dtd and Transitional with loose.dtd.
    const QString dtd = frameset ? QStringLiteral("frameset.dtd") : QStringLiteral("loose.dtd");
    // The first part ends with CR LF, so the two parts, inserted in turn, give the declaration on
    // two lines, the second indented by one blank.
    return {QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 ") + kind +
                QStringLiteral("//EN\"\r\n"),
            QStringLiteral(" \"http://www.w3.org/TR/html4/") + dtd + QStringLiteral("\">")};
}

// Both caption functions take the font size 1 to 7 of the M_F entries.
QString fontSizeMenuCaption(int size, bool cssForm) {
    // A size outside 1 to 7 gives an empty caption instead of an index past the tables.
    if (size < 1 || size > 7)
        return {};
    // In HTML form the caption is an ampersand and the digit, so size 3 shows "&3" with 3 as the
    // access key. In CSS form it is the keyword caption, "sm&all" for 3.
    return cssForm ? QString::fromLatin1(cssSizeCaptions[size - 1])
                   : QLatin1Char('&') + QString::number(size);
}

QString fontSizeDropDownText(int size, bool cssForm) {
    if (size < 1 || size > 7)
        return {};
    // Size 3 shows "small" in CSS form and "Größe 3" in HTML form.
    return cssForm ? QString::fromLatin1(cssSizes[size - 1])
                   : QStringLiteral("Größe ") + QString::number(size);
}
