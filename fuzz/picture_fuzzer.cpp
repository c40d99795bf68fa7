// The picture measurement on arbitrary file heads: raster headers, SVG root elements,
// compressed SVG. Every answer is a real size, found within bounded memory.
#include "fuzz_check.h"
#include "platform/picture_size.h"

#include <QCoreApplication>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The image readers' plugins are found through the application's library paths.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray head(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto measured = pictureSizeOfHead(head))
        FUZZ_CHECK(measured->width() >= 1 && measured->height() >= 1);
    return 0;
}
