#pragma once

#include <QString>

class QObject;
class QsciLexer;

// The colouring for a document path by its ending: HTML (with embedded CSS and
// JavaScript) for .htm, .html and anything unknown, CSS, JavaScript, XML; none for .txt.
QsciLexer* createSyntaxLexer(const QString& path, QObject* parent);
