// The markup builders on arbitrary text: every line of the input is a selection or a
// field value for every direct element command, insertion form, attribute and style
// builder, the default page and the text-field dialogs' builders, in both output forms.
#include "codec/windows1252.h"
#include "fuzz_check.h"
#include "insert/element_commands.h"
#include "insert/entity_table.h"
#include "insert/insertion_forms.h"
#include "insert/link_markup.h"
#include "insert/markup.h"
#include "insert/text_markup.h"
#include "insert/default_page.h"

#include <QDate>
#include <QLocale>
#include <cstddef>
#include <cstdint>

namespace {

void checkInsertion(const Insertion& insertion, InsertionForm form, const QString& selection) {
    FUZZ_CHECK(0 <= insertion.caretBack && insertion.caretBack <= insertion.text.size());
    if (form != InsertionForm::Insert && !selection.isEmpty())
        FUZZ_CHECK(insertion.text.contains(selection));
}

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

void checkForms(const QString& open, const QString& close, const QString& selection) {
    for (const InsertionForm form :
         {InsertionForm::Insert, InsertionForm::InlineWrap, InsertionForm::OpenOrWrap,
          InsertionForm::BlockWrap, InsertionForm::CompactBlockWrap, InsertionForm::Comment})
        checkInsertion(buildInsertion(form, open, close, selection), form, selection);
}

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
            const Insertion heading = headlineMarkup({b, level, Alignment::Center}, css);
            valid(heading);
            FUZZ_CHECK(heading.text.contains(trimBlanks(b)));
        }
        valid(ruleMarkup({a.left(4), b.left(4), true, c, Alignment::Right}, css));
        if (const auto font = fontMarkup({a, b, c, true, true, true}, selection, css))
            valid(*font);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text =
        windows1252::decode(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QStringList lines = text.split(QStringLiteral("\r\n"));

    checkElementCommands(text);
    checkForms(lines.value(0), lines.value(1), text);
    checkAttributes(lines);
    checkDialogBuilders(lines, text);
    for (const QChar c : text.left(64)) {
        if (const auto entity = entityFor(c))
            FUZZ_CHECK(entity->startsWith(u'&') && entity->endsWith(u';'));
    }
    const QString author = lines.value(lines.size() / 2);
    if (!author.contains(u'\r') && !author.contains(u'\n'))
        checkDefaultPage(author);
    return 0;
}
