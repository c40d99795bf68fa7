// The position marks of the preview pane on arbitrary text: taken out again they give the
// text back, and each names a "<" followed by a letter, in ascending order.
#include "fuzz_check.h"
#include "preview/position_marks.h"

#include <QString>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString source = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString marked = withPositionMarks(source);
    const QString opening = QStringLiteral(" data-tessilor-pos=\"");
    if (source.contains(opening))
        return 0;
    QString unmarked;
    qsizetype copied = 0;
    qsizetype last = -1;
    for (qsizetype at = marked.indexOf(opening); at >= 0; at = marked.indexOf(opening, copied)) {
        unmarked += QStringView(marked).mid(copied, at - copied);
        const qsizetype digits = at + opening.size();
        const qsizetype end = marked.indexOf(u'"', digits);
        FUZZ_CHECK(end > digits);
        bool ok = false;
        const qsizetype position = QStringView(marked).mid(digits, end - digits).toLongLong(&ok);
        FUZZ_CHECK(ok && position > last && position + 1 < source.size());
        FUZZ_CHECK(source[position] == u'<' && source[position + 1].isLetter());
        last = position;
        copied = end + 1;
    }
    unmarked += QStringView(marked).mid(copied);
    FUZZ_CHECK(unmarked == source);
    return 0;
}
