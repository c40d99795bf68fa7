/*
 * Chooses the editor's colouring from the lower-cased file ending alone. Each lexer is created as
 * a child of parent, so under Qt's object ownership it is deleted together with parent.
 */
#include "editor/syntax_lexer.h"

#include <QFileInfo>
#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qscilexerxml.h>

QsciLexer* createSyntaxLexer(const QString& path, QObject* parent) {
    // Lower-casing makes "Page.CSS" match like "page.css". A path with no ending gives an empty
    // suffix and falls through to HTML.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("txt"))
        return nullptr;
    if (suffix == QLatin1String("css"))
        return new QsciLexerCSS(parent);
    if (suffix == QLatin1String("js"))
        return new QsciLexerJavaScript(parent);
    if (suffix == QLatin1String("xml"))
        return new QsciLexerXML(parent);
    return new QsciLexerHTML(parent);
}
