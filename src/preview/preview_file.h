#pragma once

#include <QString>

// "temp-00.txt" for documents whose ending marks them as text, "temp-00.htm" otherwise.
QString previewFileName(const QString& documentPath);
