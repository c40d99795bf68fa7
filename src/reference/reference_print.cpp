/*
 * Turns a reference page into the lines of a printout, each with its font. referencePrintLines
 * lists steps of text and font, and LineComposer splits each text at CR, carrying a text without
 * its own line end over into the next step's first line.
 */
#include "reference/reference_print.h"

namespace {

constexpr double printPointSize = 11;

// One step of the print: a text in a font, with or without a line end of its own.
struct PrintStep {
    PrintFont font;
    QString text;
    bool lineEnd = true;
};

class LineComposer {
public:
    void add(const PrintStep& step) {
        const QStringList parts = step.text.split(u'\r');
        // Every part but the last ends a line; the last stays pending, and a line end of the step
        // finishes it too. "a\rb" without line end gives the line "a" and leaves "b" pending.
        for (qsizetype i = 0; i + 1 < parts.size(); ++i)
            finish(step.font, parts[i]);
        pending_ += parts.last();
        if (step.lineEnd)
            finish(step.font, QString());
    }
    // The last step ends with a line end, so nothing is left pending.
    const QList<PrintedLine>& lines() const { return lines_; }

private:
    void finish(const PrintFont& font, const QString& tail) {
        // The finished line takes the font of the step that ends it, not of the step where its
        // text began.
        lines_.append({font, pending_ + tail});
        pending_.clear();
    }

    QList<PrintedLine> lines_;
    QString pending_;
};

} // namespace

QString referencePrintHeader() {
    return QStringLiteral("Tessilor Hilfe  -  https://www.tessilor.de");
}

PrintFont referenceFixedFont(bool consolasInstalled) {
    if (consolasInstalled)
        return {QStringLiteral("Consolas"), printPointSize, {}};
    return {QStringLiteral("Courier New"), printPointSize, {.bold = true}};
}

QList<PrintedLine> referencePrintLines(const ReferencePage& page, const PrintFont& fixedPitch) {
    const PrintFont arial{QStringLiteral("Arial"), printPointSize, {}};
    const PrintFont underlined{QStringLiteral("Arial"), printPointSize, {.underline = true}};
    const QString cr(u'\r');
    // The two empty steps give the two empty lines; each {arial, cr} step with nothing pending
    // gives two empty lines, one for its CR and one for its own line end.
    QList<PrintStep> steps = {
        {arial, QString()},
        {arial, QString()},
        {underlined, referencePrintHeader()},
        {arial, cr},
        {arial, page.title},
        {arial, cr},
        {fixedPitch, page.syntax, false},
        {fixedPitch, cr},
        {arial, page.description, false},
        {arial, cr},
    };
    // A page without classification gets no step, so no empty line stands in its place.
    if (!page.classification.isEmpty())
        steps.append({fixedPitch, page.classification});
    steps.append({fixedPitch, page.attributes});
    LineComposer composer;
    for (const PrintStep& step : steps)
        composer.add(step);
    return composer.lines();
}
