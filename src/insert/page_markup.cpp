/*
 * Builds the markup for the page-level dialogs. The css flag chooses the body's form: either one
 * style attribute collected through StyleBuilder, or presentational attributes. Both forms drop
 * empty fields, and the start and end tags wrap the selection as a block. Meta, stylesheet and
 * script markup are plain insertions that take no selection.
 */
#include "insert/page_markup.h"

#include "codec/blanks.h"
#include "insert/markup.h"

namespace {

QString bodyStyle(const BodyFields& f) {
    StyleBuilder style;
    // The path is trimmed here because the url(...) wrapper would make an empty path non-empty,
    // and StyleBuilder would then keep it.
    const QString background = trimBlanks(f.background);
    if (!background.isEmpty())
        style.add(QStringLiteral("background-image"),
                  QStringLiteral("url(") + background + QLatin1Char(')'));
    style.add(QStringLiteral("background-color"), f.backgroundColour)
        .add(QStringLiteral("color"), f.text)
        .add(QStringLiteral("margin-left"), cssLength(f.leftMargin, true))
        .add(QStringLiteral("margin-right"), cssLength(f.rightMargin, true))
        .add(QStringLiteral("margin-top"), cssLength(f.topMargin, true))
        .add(QStringLiteral("margin-bottom"), cssLength(f.bottomMargin, true));
    return style.attribute();
}

QString bodyAttributes(const BodyFields& f) {
    // The HTML form writes only the left and top margins, and it is the only form that writes the
    // three link colours. Right and bottom margins appear only in the CSS form.
    return htmlAttribute(QStringLiteral("background"), f.background) +
           htmlAttribute(QStringLiteral("bgcolor"), f.backgroundColour) +
           htmlAttribute(QStringLiteral("text"), f.text) +
           htmlAttribute(QStringLiteral("link"), f.link) +
           htmlAttribute(QStringLiteral("alink"), f.activeLink) +
           htmlAttribute(QStringLiteral("vlink"), f.visitedLink) +
           htmlAttribute(QStringLiteral("leftmargin"), f.leftMargin) +
           htmlAttribute(QStringLiteral("topmargin"), f.topMargin);
}

} // namespace

Insertion bodyMarkup(const BodyFields& f, const QString& selection, bool css) {
    return buildInsertion(InsertionForm::BlockWrap,
                          QStringLiteral("<body") + (css ? bodyStyle(f) : bodyAttributes(f)) +
                              QLatin1Char('>'),
                          QStringLiteral("</body>"), selection);
}

Insertion metaMarkup(const MetaFields& f) {
    // Each entry refers to a field of f, so the array is valid only during this call. The order of
    // the entries is the order of the written lines.
    const struct {
        const QString& value;
        const char* form; // %1 stands for the quoted value
    } lines[] = {
        {f.charset, "<meta charset=%1>"},
        {f.contentType, "<meta http-equiv=\"content-type\" content=%1>"},
        {f.language, "<meta http-equiv=\"content-language\" content=%1>"},
        {f.viewport, "<meta name=\"viewport\" content=%1>"},
        {f.generator, "<meta name=\"generator\" content=%1>"},
        {f.robots, "<meta name=\"robots\" content=%1>"},
        {f.author, "<meta name=\"author\" content=%1>"},
        {f.description, "<meta name=\"description\" content=%1>"},
        {f.keywords, "<meta name=\"keywords\" content=%1>"},
    };
    QString text;
    for (const auto& line : lines) {
        const QString value = trimBlanks(line.value);
        if (!value.isEmpty())
            text += QLatin1Char(' ') + QString::fromLatin1(line.form).arg(quotedValue(value)) +
                    QStringLiteral("\r\n");
    }
    return {text};
}

Insertion stylesheetMarkup(const QString& file) {
    // The href is written whatever file is given, so an empty one yields href="".
    return {QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=") +
            quotedValue(trimBlanks(file)) + QLatin1Char('>')};
}

Insertion scriptMarkup(const QString& file, const QString& charset) {
    return {QStringLiteral("<script src=") + quotedValue(trimBlanks(file)) +
            htmlAttribute(QStringLiteral("charset"), charset) + QStringLiteral("></script>")};
}
