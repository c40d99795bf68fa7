// The HTML checker on arbitrary text: every finding lies inside the text, and every quick
// fix reads exactly the bytes it replaces, in order, and leaves a text the checker reads.
#include "fuzz_check.h"
#include "markup/html_checker.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const Finding& finding : checkHtml({text, {}, SaveEncoding::Windows1252, {}})) {
        FUZZ_CHECK(finding.line >= 1 && finding.column >= 1);
        FUZZ_CHECK(0 <= finding.tagStart && finding.tagStart <= finding.tagEnd &&
                   finding.tagEnd <= text.size());
        FUZZ_CHECK(!finding.message.isEmpty());
        if (!finding.fix)
            continue;
        QByteArray fixed = text;
        qsizetype previousEnd = 0;
        for (const ByteEdit& edit : finding.fix->edits) {
            FUZZ_CHECK(previousEnd <= edit.start && edit.start <= edit.end &&
                       edit.end <= text.size());
            FUZZ_CHECK(text.mid(edit.start, edit.end - edit.start) == edit.before);
            previousEnd = edit.end;
        }
        for (auto edit = finding.fix->edits.crbegin(); edit != finding.fix->edits.crend(); ++edit)
            fixed.replace(edit->start, edit->end - edit->start, edit->after);
        checkHtml({fixed, {}, SaveEncoding::Windows1252, {}});
    }
    return 0;
}
