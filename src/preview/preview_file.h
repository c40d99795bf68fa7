#pragma once

#include <QByteArray>
#include <QString>

// "temp-00.txt" for documents whose ending marks them as text, "temp-00.htm" otherwise.
QString previewFileName(const QString& documentPath);

// The bytes of a preview of the text under that file name: Windows-1252, or with the
// UTF-8 switch on and an HTML preview, the characters of the conversion set as numeric
// character references.
QByteArray previewBytes(const QString& text, const QString& previewName, bool utf8);
