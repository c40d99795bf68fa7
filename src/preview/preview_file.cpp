/*
 * Chooses a text or HTML preview name from the document's ending, then encodes the text for it;
 * previewBytes compares against the returned name to choose between the two encodings.
 */
#include "preview/preview_file.h"

#include "codec/utf8_forms.h"
#include "codec/windows1252.h"

namespace {

constexpr const char* textEndings[] = {".txt", ".bat", ".cfg", ".ini",
                                       ".log", ".css", ".xml", ".js"};

} // namespace

QString previewFileName(const QString& documentPath) {
    for (const char* ending : textEndings) {
        // Case is ignored, so "A.CSS" also gets temp-00.txt.
        if (documentPath.endsWith(QLatin1String(ending), Qt::CaseInsensitive))
            return QStringLiteral("temp-00.txt");
    }
    return QStringLiteral("temp-00.htm");
}

QByteArray previewBytes(const QString& text, const QString& previewName, bool utf8) {
    if (utf8 && previewName == QLatin1String("temp-00.htm"))
        return utf8forms::previewForm(text).toLatin1();
    return windows1252::encode(text);
}
