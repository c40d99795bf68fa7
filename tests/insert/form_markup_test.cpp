/*
 * Checks the functions that turn form dialog fields into HTML for insertion: the form element,
 * inputs of each type, hidden fields, text areas, radio buttons and check boxes, selection lists
 * with their entries and groups, labels, and the button kinds. The cases show the shared rules:
 * typed values are trimmed, attributes come in a fixed order, flags are written as bare attribute
 * names, lines break with CRLF, and a selection passed in goes on its own line inside container
 * elements. Results are compared by their text.
 */
#include "insert/form_markup.h"

#include <gtest/gtest.h>

// The cases name only the fields they set; GCC 12 warns about the others, which keep
// their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// Shortens QString::fromUtf8 so the cases can hold UTF-8 literals such as Stück.
QString u8(const char* text) {
    return QString::fromUtf8(text);
}

// Expected tail of an input whose list switch is on: three empty option lines and the closing
// datalist tag, each on its own CRLF line.
const char* const datalistLines = "\r\n <option value=\"\">\r\n <option value=\"\">\r\n"
                                  " <option value=\"\">\r\n</datalist>";

} // namespace

// A mailto action gets post and text/plain, with accept-charset only when a charset is given. The
// address and subject are trimmed, the MAILTO prefix is written in lower case and the subject
// joins as a query. With toUrl the mailto prefix is dropped, method, encoding and target follow
// the fields and the selection goes between the tags; a charset of only spaces is left out.
TEST(FormMarkup, FormElement) {
    const struct {
        FormFields fields;
        const char* selection;
        const char* text;
    } cases[] = {
        {{.address = u8("mailto:"), .charset = u8("Windows-1252")},
         "",
         "<form action=\"mailto:\" method=\"post\" enctype=\"text/plain\" "
         "accept-charset=\"Windows-1252\">\r\n</form>"},
        {{.address = u8(" MAILTO:info@example.org "), .subject = u8(" Anfrage ")},
         "",
         "<form action=\"mailto:info@example.org?subject=Anfrage\" method=\"post\" "
         "enctype=\"text/plain\">\r\n</form>"},
        {{.toUrl = true,
          .address = u8("mailto:/cgi-bin/senden.pl"),
          .encoding = FormEncoding::Multipart,
          .get = true,
          .charset = u8("UTF-8"),
          .target = u8("_blank")},
         "<p>x</p>",
         "<form action=\"/cgi-bin/senden.pl\" method=\"get\" enctype=\"multipart/form-data\" "
         "accept-charset=\"UTF-8\" target=\"_blank\">\r\n<p>x</p>\r\n</form>"},
        {{.toUrl = true,
          .address = u8("https://example.org/f"),
          .encoding = FormEncoding::UrlEncoded,
          .charset = u8("  ")},
         "",
         "<form action=\"https://example.org/f\" method=\"post\" "
         "enctype=\"application/x-www-form-urlencoded\">\r\n</form>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formMarkup(c.fields, u8(c.selection)).text, u8(c.text)) << c.text;
}

// Each input type writes only the attributes set for it, after type and name; name is present even
// when empty. Values are trimmed, so " pw " becomes pw, and readonly, disabled and required appear
// as bare words. A list id of only spaces still writes list and a datalist, both with an empty id.
TEST(FormMarkup, InputFieldsOfEachDialog) {
    const struct {
        InputFields fields;
        const char* text;
    } cases[] = {
        // text field, with its datalist
        {{.type = u8("text"),
          .name = u8("vorname"),
          .value = u8("Max"),
          .size = u8("20"),
          .maxlength = u8("30"),
          .list = {true, u8("namen")},
          .required = true},
         "<input type=\"text\" name=\"vorname\" value=\"Max\" size=\"20\" maxlength=\"30\" "
         "list=\"namen\" required>\r\n<datalist id=\"namen\">"},
        {{.type = u8("password"),
          .name = u8(" pw "),
          .minlength = u8("8"),
          .maxlength = u8("12"),
          .placeholder = u8("Kennwort"),
          .readonly = true,
          .disabled = true},
         "<input type=\"password\" name=\"pw\" minlength=\"8\" maxlength=\"12\" "
         "placeholder=\"Kennwort\" readonly disabled>"},
        {{.type = u8("email"), .list = {true, u8("  ")}},
         "<input type=\"email\" name=\"\" list=\"\">\r\n<datalist id=\"\">"},
        // number and range
        {{.type = u8("number"),
          .name = u8("anzahl"),
          .value = u8("1.5"),
          .min = u8("0"),
          .max = u8("10"),
          .step = u8("0.5"),
          .placeholder = u8("Stück"),
          .required = true},
         "<input type=\"number\" name=\"anzahl\" value=\"1.5\" min=\"0\" max=\"10\" "
         "step=\"0.5\" placeholder=\"Stück\" required>"},
        {{.type = u8("range"), .name = u8("r"), .list = {true, u8("marken")}, .disabled = true},
         "<input type=\"range\" name=\"r\" list=\"marken\" disabled>\r\n"
         "<datalist id=\"marken\">"},
        // date and time
        {{.type = u8("week"),
          .name = u8("kw"),
          .value = u8("2024-W05"),
          .min = u8("2024-W01"),
          .step = u8("2"),
          .readonly = true},
         "<input type=\"week\" name=\"kw\" value=\"2024-W05\" min=\"2024-W01\" step=\"2\" "
         "readonly>"},
        // colour, file
        {{.type = u8("color"), .name = u8("farbe"), .value = u8("#FF0000"), .disabled = true},
         "<input type=\"color\" name=\"farbe\" value=\"#FF0000\" disabled>"},
        {{.type = u8("file"), .name = u8("datei")}, "<input type=\"file\" name=\"datei\">"},
        {{.type = u8("file"), .name = u8(""), .disabled = true, .required = true},
         "<input type=\"file\" name=\"\" disabled required>"},
    };
    for (const auto& c : cases) {
        // Only the list cases get the datalist tail added to the expected text.
        const QString expected = u8(c.text) + (c.fields.list.on ? u8(datalistLines) : QString());
        const Insertion result = inputMarkup(c.fields);
        EXPECT_EQ(result.text, expected) << c.text;
        // Every case here expects caretBack 0.
        EXPECT_EQ(result.caretBack, 0);
    }
}

// The value attribute is written, trimmed, even when empty; default fields give an empty name and
// value.
TEST(FormMarkup, HiddenFieldWritesItsValueEvenWhenEmpty) {
    EXPECT_EQ(hiddenMarkup({u8("id"), u8(" 42 ")}).text,
              u8("<input type=\"hidden\" name=\"id\" value=\"42\">"));
    EXPECT_EQ(hiddenMarkup({}).text, u8("<input type=\"hidden\" name=\"\" value=\"\">"));
}

// The value is trimmed and gets its own line between the tags, keeping its inner line break; a
// value of only spaces leaves just the CRLF between them, the same as no value.
TEST(FormMarkup, TextArea) {
    const struct {
        TextareaFields fields;
        const char* text;
    } cases[] = {
        {{}, "<textarea name=\"\">\r\n</textarea>"},
        {{.name = u8("text"),
          .value = u8("  Zeile 1\r\nZeile 2  "),
          .cols = u8("40"),
          .rows = u8("5"),
          .wrap = u8("hard"),
          .minlength = u8("2"),
          .maxlength = u8("200"),
          .placeholder = u8("Ihr Text"),
          .readonly = true,
          .disabled = true,
          .required = true},
         "<textarea name=\"text\" cols=\"40\" rows=\"5\" wrap=\"hard\" minlength=\"2\" "
         "maxlength=\"200\" placeholder=\"Ihr Text\" readonly disabled required>\r\n"
         "Zeile 1\r\nZeile 2\r\n</textarea>"},
        {{.name = u8("t"), .value = u8("   ")}, "<textarea name=\"t\">\r\n</textarea>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textareaMarkup(c.fields).text, u8(c.text)) << c.text;
}

// Name and value are always written; the label text follows after one space and is trimmed, and
// with no text nothing follows the tag.
TEST(FormMarkup, RadioButtonsAndCheckBoxes) {
    const struct {
        ChoiceFields fields;
        const char* text;
    } cases[] = {
        {{.type = u8("radio")}, "<input type=\"radio\" name=\"\" value=\"\">"},
        {{.type = u8("radio"),
          .name = u8("zahlung"),
          .value = u8("bar"),
          .text = u8("Barzahlung"),
          .checked = true},
         "<input type=\"radio\" name=\"zahlung\" value=\"bar\" checked> Barzahlung"},
        {{.type = u8("checkbox"),
          .name = u8("n"),
          .value = u8("ja"),
          .text = u8(" Newsletter "),
          .checked = true,
          .disabled = true,
          .required = true},
         "<input type=\"checkbox\" name=\"n\" value=\"ja\" checked disabled required> Newsletter"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(choiceMarkup(c.fields).text, u8(c.text)) << c.text;
}

// Without listBox the size is always 1 and multiple is left out, whatever was typed; as a list box
// the typed size is kept but raised to at least 2, so an empty size gives 2. A selection goes on
// its own line between the tags.
TEST(FormMarkup, SelectionLists) {
    const struct {
        SelectFields fields;
        const char* selection;
        const char* text;
    } cases[] = {
        {{.size = u8("4")}, "", "<select name=\"\" size=\"1\">\r\n</select>"},
        {{.size = u8("4"), .multiple = true, .disabled = true, .required = true},
         "<option>a</option>",
         "<select name=\"\" size=\"1\" disabled required>\r\n<option>a</option>\r\n</select>"},
        {{.listBox = true, .size = u8("6"), .multiple = true},
         "",
         "<select name=\"\" size=\"6\" multiple>\r\n</select>"},
        {{.name = u8("land"), .listBox = true, .size = u8("")},
         "",
         "<select name=\"land\" size=\"2\">\r\n</select>"},
        {{.listBox = true, .size = u8("1"), .required = true},
         "",
         "<select name=\"\" size=\"2\" required>\r\n</select>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(selectMarkup(c.fields, u8(c.selection)).text, u8(c.text)) << c.text;
}

// Anything below two, including empty and the padded " 01 ", yields 2; larger sizes pass through
// as typed.
TEST(FormMarkup, ListBoxSizeBelowTwoBecomesTwo) {
    const struct {
        const char* typed;
        const char* size;
    } cases[] = {{"", "2"}, {"0", "2"}, {"1", "2"}, {" 01 ", "2"}, {"2", "2"}, {"12", "12"}};
    for (const auto& c : cases)
        EXPECT_EQ(listBoxSize(u8(c.typed)), u8(c.size)) << c.typed;
}

// An option whose value is only spaces drops the value attribute and trims its text, with selected
// and disabled as bare flags. An optgroup always writes label and wraps its content on its own
// line; a label writes for only when a trimmed id is given.
TEST(FormMarkup, EntriesGroupsAndLabels) {
    EXPECT_EQ(optionMarkup({u8("de"), u8("Deutsch"), true, false}).text,
              u8("<option value=\"de\" selected>Deutsch</option>"));
    EXPECT_EQ(optionMarkup({u8(" "), u8(" Englisch "), false, true}).text,
              u8("<option disabled>Englisch</option>"));
    EXPECT_EQ(optGroupMarkup({}, QString()).text, u8("<optgroup label=\"\">\r\n</optgroup>"));
    EXPECT_EQ(optGroupMarkup({u8("Europa"), true}, u8("<option>de</option>")).text,
              u8("<optgroup label=\"Europa\" disabled>\r\n<option>de</option>\r\n</optgroup>"));
    EXPECT_EQ(labelMarkup(QString(), QString()).text, u8("<label></label>"));
    EXPECT_EQ(labelMarkup(u8(" vorname "), u8("Vorname:")).text,
              u8("<label for=\"vorname\">Vorname:</label>"));
}

// Submit and reset leave out value when it is empty and trim it otherwise; the push button always
// writes name, value and onclick, empty or not.
TEST(FormMarkup, SubmitResetAndPushButtons) {
    EXPECT_EQ(submitResetMarkup({false, u8(" Absenden ")}).text,
              u8("<input type=\"submit\" value=\"Absenden\">"));
    EXPECT_EQ(submitResetMarkup({true, QString()}).text, u8("<input type=\"reset\">"));
    EXPECT_EQ(pushButtonMarkup({}).text,
              u8("<input type=\"button\" name=\"\" value=\"\" onclick=\"\">"));
    EXPECT_EQ(pushButtonMarkup({u8("b"), u8("Los"), u8("start()")}).text,
              u8("<input type=\"button\" name=\"b\" value=\"Los\" onclick=\"start()\">"));
}

// The default type is submit; name, value and onclick appear only when set, and the button text is
// trimmed.
TEST(FormMarkup, ButtonElements) {
    const struct {
        ButtonElementFields fields;
        const char* text;
    } cases[] = {
        {{.text = u8("Weiter")}, "<button type=\"submit\">Weiter</button>"},
        {{.type = ButtonType::Submit, .text = u8("Senden"), .value = u8("ok")},
         "<button type=\"submit\" value=\"ok\">Senden</button>"},
        {{.type = ButtonType::Reset}, "<button type=\"reset\"></button>"},
        {{.type = ButtonType::Button,
          .text = u8(" Hilfe "),
          .name = u8("h"),
          .value = u8("1"),
          .onclick = u8("hilfe()")},
         "<button type=\"button\" name=\"h\" value=\"1\" onclick=\"hilfe()\">Hilfe</button>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(buttonElementMarkup(c.fields).text, u8(c.text)) << c.text;
}

// In HTML form border, align, hspace and vspace stay attributes; in CSS form they merge into one
// style attribute. A border of 0 becomes border: none and any other width Npx solid black; left
// and right become float; top and bottom become vertical-align text-top and text-bottom; the
// spaces become margins on both sides. The default border is 0, while an empty border writes
// neither form.
TEST(FormMarkup, ImageButtonsInBothForms) {
    using A = ImageAlign;
    const ImageButtonFields example{.src = u8("senden.gif"),
                                    .alt = u8("Senden"),
                                    .hspace = u8("5"),
                                    .width = u8("80"),
                                    .height = u8("20"),
                                    .align = A::Middle};
    const struct {
        ImageButtonFields fields;
        const char* html;
        const char* css;
    } cases[] = {
        {example,
         "<input type=\"image\" src=\"senden.gif\" alt=\"Senden\" width=\"80\" height=\"20\" "
         "border=\"0\" align=\"middle\" hspace=\"5\">",
         "<input type=\"image\" src=\"senden.gif\" alt=\"Senden\" width=\"80\" height=\"20\" "
         "style=\"border: none; vertical-align: middle; margin-left: 5px; margin-right: 5px\">"},
        {{},
         "<input type=\"image\" src=\"\" alt=\"\" border=\"0\">",
         "<input type=\"image\" src=\"\" alt=\"\" style=\"border: none\">"},
        {{.border = u8("")},
         "<input type=\"image\" src=\"\" alt=\"\">",
         "<input type=\"image\" src=\"\" alt=\"\">"},
        {{.border = u8("2"), .vspace = u8("3"), .align = A::Left},
         "<input type=\"image\" src=\"\" alt=\"\" border=\"2\" align=\"left\" vspace=\"3\">",
         "<input type=\"image\" src=\"\" alt=\"\" style=\"border: 2px solid black; float: left; "
         "margin-top: 3px; margin-bottom: 3px\">"},
        {{.border = u8(""), .align = A::Right},
         "<input type=\"image\" src=\"\" alt=\"\" align=\"right\">",
         "<input type=\"image\" src=\"\" alt=\"\" style=\"float: right\">"},
        {{.border = u8(""), .align = A::Top},
         "<input type=\"image\" src=\"\" alt=\"\" align=\"top\">",
         "<input type=\"image\" src=\"\" alt=\"\" style=\"vertical-align: text-top\">"},
        {{.border = u8(""), .align = A::Bottom},
         "<input type=\"image\" src=\"\" alt=\"\" align=\"bottom\">",
         "<input type=\"image\" src=\"\" alt=\"\" style=\"vertical-align: text-bottom\">"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(imageButtonMarkup(c.fields, false).text, u8(c.html)) << c.html;
        EXPECT_EQ(imageButtonMarkup(c.fields, true).text, u8(c.css)) << c.css;
    }
}

// A double quote inside an attribute value becomes &quot;, while the label text after a radio
// button keeps its quotes.
TEST(FormMarkup, AQuoteInAnInputValueIsWrittenAsAnEntity) {
    ImageButtonFields image;
    image.src = u8("a\"b.png");
    image.alt = u8("Ein \"Bild\"");
    const struct {
        QString built;
        const char* text;
    } cases[] = {
        {inputMarkup({.type = u8("text"),
                      .name = u8("n\""),
                      .value = u8("Sag \"Hallo\""),
                      .placeholder = u8("\""),
                      .list = {true, u8("l\"")}})
             .text,
         "<input type=\"text\" name=\"n&quot;\" value=\"Sag &quot;Hallo&quot;\" "
         "placeholder=\"&quot;\" list=\"l&quot;\">\r\n<datalist id=\"l&quot;\">"},
        {hiddenMarkup({u8("h"), u8("1\"2")}).text,
         "<input type=\"hidden\" name=\"h\" value=\"1&quot;2\">"},
        {choiceMarkup({u8("radio"), u8("r"), u8("\"x\""), u8("Text \"y\"")}).text,
         "<input type=\"radio\" name=\"r\" value=\"&quot;x&quot;\"> Text \"y\""},
        {submitResetMarkup({false, u8("\"OK\"")}).text,
         "<input type=\"submit\" value=\"&quot;OK&quot;\">"},
        {imageButtonMarkup(image, false).text,
         "<input type=\"image\" src=\"a&quot;b.png\" alt=\"Ein &quot;Bild&quot;\" border=\"0\">"},
        {pushButtonMarkup({u8("b"), u8("\""), u8("say(\"hi\")")}).text,
         "<input type=\"button\" name=\"b\" value=\"&quot;\" onclick=\"say(&quot;hi&quot;)\">"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(c.built.startsWith(u8(c.text))) << qPrintable(c.built);
}
