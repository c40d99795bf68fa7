#include "preview/preview_file.h"

namespace {

constexpr const char* textEndings[] = {".txt", ".bat", ".cfg", ".ini",
                                       ".log", ".css", ".xml", ".js"};

} // namespace

QString previewFileName(const QString& documentPath) {
    for (const char* ending : textEndings) {
        if (documentPath.endsWith(QLatin1String(ending), Qt::CaseInsensitive))
            return QStringLiteral("temp-00.txt");
    }
    return QStringLiteral("temp-00.htm");
}
