// The markup builders on arbitrary text: every line of the input is a selection or a
// field value for every direct element command, insertion form, attribute and style
// builder, the default page and the text-field dialogs' builders, in both output forms;
// the whole input as a document for the tag reader and the element rewrite.
#include "codec/windows1252.h"
#include "fuzz_check.h"
#include "insert/element_commands.h"
#include "insert/entity_table.h"
#include "insert/insertion_forms.h"
#include "insert/link_markup.h"
#include "insert/markup.h"
#include "insert/text_markup.h"
#include "insert/default_page.h"
#include "markup/element_edit.h"
#include "markup/tag_reader.h"

#include <QDate>
#include <QLocale>
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// In every insertion, caretBack must lie within the text. For any form other than Insert, a
// non-empty selection must also appear in the result.
void checkInsertion(const Insertion& insertion, InsertionForm form, const QString& selection) {
    FUZZ_CHECK(0 <= insertion.caretBack && insertion.caretBack <= insertion.text.size());
    if (form != InsertionForm::Insert && !selection.isEmpty())
        FUZZ_CHECK(insertion.text.contains(selection));
}

// Each element command is built in both output forms. Commands of the Insert form must give the
// same text whether or not a selection is passed.
void checkElementCommands(const QString& selection) {
    for (const ElementCommand& command : elementCommands()) {
        for (const bool cssForm : {true, false}) {
            const Insertion insertion = elementInsertion(command, cssForm, selection);
            checkInsertion(insertion, command.form, selection);
            if (command.form == InsertionForm::Insert)
                FUZZ_CHECK(insertion.text == elementInsertion(command, cssForm, {}).text);
        }
    }
}

// All six forms are tried, with the first two input lines as the opening and closing strings and
// the whole input as the selection.
void checkForms(const QString& open, const QString& close, const QString& selection) {
    for (const InsertionForm form :
         {InsertionForm::Insert, InsertionForm::InlineWrap, InsertionForm::OpenOrWrap,
          InsertionForm::BlockWrap, InsertionForm::CompactBlockWrap, InsertionForm::Comment})
        checkInsertion(buildInsertion(form, open, close, selection), form, selection);
}

// A value is blank when trimBlanks leaves nothing; then htmlAttribute and both cssLength forms
// must be empty, and otherwise the attribute must have the title="..." shape. The style stays
// empty exactly when every added value was blank: the lines "" and "  " leave it empty, while one
// value "red" makes it non-empty.
void checkAttributes(const QStringList& values) {
    StyleBuilder style;
    bool anyValue = false;
    for (const QString& value : values) {
        const QString attribute = htmlAttribute(QStringLiteral("title"), value);
        const bool blank = trimBlanks(value).isEmpty();
        FUZZ_CHECK(attribute.isEmpty() == blank);
        FUZZ_CHECK(blank ||
                   (attribute.startsWith(QStringLiteral(" title=\"")) && attribute.endsWith(u'"')));
        for (const bool percent : {true, false})
            FUZZ_CHECK(cssLength(value, percent).isEmpty() == blank);
        style.add(QStringLiteral("color"), value);
        anyValue = anyValue || !blank;
    }
    FUZZ_CHECK(style.isEmpty() == !anyValue);
    FUZZ_CHECK(style.attribute().isEmpty() == !anyValue);
}

// In both encodings the skeleton must contain 20 CRLF breaks with a date and 19 without.
void checkDefaultPage(const QString& author) {
    const QLocale german(QLocale::German, QLocale::Germany);
    for (const bool utf8 : {true, false}) {
        const QString withDate = defaultPageSkeleton(QDate(2024, 2, 29), german, utf8, author);
        const QString without = defaultPageSkeleton(std::nullopt, german, utf8, author);
        FUZZ_CHECK(withDate.count(QStringLiteral("\r\n")) == 20);
        FUZZ_CHECK(without.count(QStringLiteral("\r\n")) == 19);
    }
}

// The dialogs whose fields are all text: the result stays a valid insertion, and a
// field's text (trimmed) appears in it.
void checkDialogBuilders(const QStringList& lines, const QString& selection) {
    // QStringList::value yields empty strings for missing lines, so even a one-line input reaches
    // every builder.
    const QString a = lines.value(0);
    const QString b = lines.value(1);
    const QString c = lines.value(2);
    const QString d = lines.value(3);
    const auto valid = [](const Insertion& insertion) {
        FUZZ_CHECK(0 <= insertion.caretBack && insertion.caretBack <= insertion.text.size());
    };
    valid(ankerLinkMarkup({a, b, c, d, selection, true}));
    valid(ankerMarkup({a, b}));
    valid(mailtoMarkup({a, b, c, d}));
    for (const bool css : {true, false}) {
        valid(fontColourMarkup(a, selection, css));
        for (int level = 1; level <= 6; ++level) {
            // Every heading level from 1 to 6 is built centred, and the trimmed second line must
            // appear in each heading.
            const Insertion heading = headlineMarkup({b, level, Alignment::Center}, css);
            valid(heading);
            FUZZ_CHECK(heading.text.contains(trimBlanks(b)));
        }
        // The rule dialog gets its first two fields cut to four characters.
        valid(ruleMarkup({a.left(4), b.left(4), true, c, Alignment::Right}, css));
        // fontMarkup may return nothing; only a returned insertion is checked.
        if (const auto font = fontMarkup({a, b, c, true, true, true}, selection, css))
            valid(*font);
    }
}

// A tag must be a non-empty range. Each attribute starts after the tag's start, nests its value
// range inside its own range, and its value must equal the text of that range.
void checkTag(const QString& text, const markup::Tag& tag) {
    FUZZ_CHECK(0 <= tag.start && tag.start < tag.end && tag.end <= text.size());
    for (const markup::TagAttribute& a : tag.attributes) {
        FUZZ_CHECK(tag.start < a.start && a.start <= a.valueStart && a.valueStart <= a.valueEnd &&
                   a.valueEnd <= a.end && a.end <= tag.end);
        FUZZ_CHECK(a.value == text.mid(a.valueStart, a.valueEnd - a.valueStart));
    }
}

// The reader at a few positions: what it reports lies in the text and around the
// position; an element's end tag follows its start tag.
void checkPlaces(const QString& text) {
    // The step is a sixteenth of the length, at least 1. For example, 100 characters give a step
    // of 6 and the positions 0, 6, ..., 96, which is 17 positions. An empty text is read only at
    // 0.
    const qsizetype step = std::max<qsizetype>(1, text.size() / 16);
    for (qsizetype pos = 0; pos <= text.size(); pos += step) {
        const markup::Place place = markup::placeAt(text, pos);
        if (place.tag) {
            checkTag(text, *place.tag);
            // A reported tag or entity must begin before the position and reach at least up to it.
            FUZZ_CHECK(place.tag->start < pos && pos <= place.tag->end);
        }
        if (place.entityStart >= 0)
            FUZZ_CHECK(place.entityStart < pos && pos <= place.entityEnd);
        if (place.element) {
            checkTag(text, place.element->start);
            // The end tag is optional; when one is reported, it must begin no earlier than the end
            // of the start tag.
            if (place.element->end)
                FUZZ_CHECK(place.element->start.end <= place.element->end->start);
        }
    }
}

// Every start tag rewritten: the edit lies in the element, and the attribute set
// reads back with its value.
void checkRewrite(const QString& text, const QString& value) {
    using markup::ElementChange;
    int rewritten = 0;
    // Stops after eight rewritten start tags, which bounds the work on long inputs.
    for (qsizetype at = text.indexOf(u'<'); at >= 0 && rewritten < 8;
         at = text.indexOf(u'<', at + 1)) {
        const auto tag = markup::readTag(text, at);
        // Only closed start tags are rewritten; any other '<' is skipped without counting toward
        // the eight.
        if (!tag || tag->kind != markup::TagKind::Start || !tag->closed)
            continue;
        ++rewritten;
        // The element is passed from its '<' to the end of the text, so the edit offsets and the
        // re-read at 0 are relative to this position.
        const QStringView source = QStringView(text).sliced(at);
        const QList<ElementChange> changes = {
            ElementChange::setAttribute(QStringLiteral("title"), value),
            ElementChange::setDeclaration(QStringLiteral("color"), QStringLiteral("red")),
            ElementChange::removeAttribute(QStringLiteral("class")),
            ElementChange::removeDeclaration(QStringLiteral("width")),
        };
        const auto edit = markup::editElement(source, changes);
        FUZZ_CHECK(edit.has_value());
        // The edit must replace a range inside the source. After it is applied, a closed start tag
        // must still stand at offset 0, carrying a title and no class.
        FUZZ_CHECK(0 <= edit->start && edit->removed >= 0 &&
                   edit->start + edit->removed <= source.size());
        const QString result = markup::applyEdit(source, *edit);
        const auto after = markup::readTag(result, 0);
        FUZZ_CHECK(after && after->closed && after->kind == markup::TagKind::Start);
        const markup::TagAttribute* title = after->attribute(u"title");
        FUZZ_CHECK(title != nullptr);
        // When the value contains a quote character, only the presence of a title is required, not
        // the same value.
        if (!value.contains(u'"') && !value.contains(u'\''))
            FUZZ_CHECK(title->value == value);
        FUZZ_CHECK(!after->attribute(u"class"));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text =
        windows1252::decode(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    // Each CRLF-separated line serves as a field value, and the whole text serves as the
    // selection.
    const QStringList lines = text.split(QStringLiteral("\r\n"));

    checkElementCommands(text);
    checkForms(lines.value(0), lines.value(1), text);
    checkAttributes(lines);
    checkDialogBuilders(lines, text);
    // Only the first 64 characters are looked up; any entity found must start with '&' and end
    // with ';'.
    for (const QChar c : text.left(64)) {
        if (const auto entity = entityFor(c))
            FUZZ_CHECK(entity->startsWith(u'&') && entity->endsWith(u';'));
    }
    checkPlaces(text);
    checkRewrite(text, lines.value(0));
    // The middle line serves as the author. The break-count check runs only when that line holds
    // no CR or LF.
    const QString author = lines.value(lines.size() / 2);
    if (!author.contains(u'\r') && !author.contains(u'\n'))
        checkDefaultPage(author);
    return 0;
}
