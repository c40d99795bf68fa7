#include "platform/picture_size.h"

#include "platform/file_io.h"

#include <QBuffer>
#include <QImageReader>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <future>
#include <limits>
#include <memory>
#include <thread>
#include <zlib.h>

namespace {

// The formats read from their headers; the SVG reader of the image library renders
// the whole picture and follows references, so SVG is read here.
constexpr const char* rasterFormats[] = {"png", "jpeg", "gif", "webp", "bmp"};

bool isGzip(const QByteArray& bytes) {
    return bytes.startsWith("\x1f\x8b");
}

// At most `limit` bytes of a gzip stream; what a cut-off stream gives up to the cut.
QByteArray gunzipHead(const QByteArray& packed, qint64 limit) {
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return {};
    QByteArray text(limit, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(text.data());
    stream.avail_out = static_cast<uInt>(text.size());
    const int status = inflate(&stream, Z_SYNC_FLUSH);
    text.truncate(status == Z_OK || status == Z_STREAM_END || status == Z_BUF_ERROR
                      ? qsizetype(stream.total_out)
                      : 0);
    inflateEnd(&stream);
    return text;
}

struct LengthUnit {
    const char* name;
    double pixels;
};

// CSS pixels, as a browser sizes the picture; the bare number last.
constexpr LengthUnit lengthUnits[] = {
    {"px", 1},           {"pt", 96.0 / 72},   {"pc", 16}, {"in", 96},
    {"cm", 96.0 / 2.54}, {"mm", 96.0 / 25.4}, {"", 1},
};

// An absolute length in pixels; nothing for a relative one (%, em) or a malformed one.
std::optional<double> absoluteLength(QStringView text) {
    text = text.trimmed();
    for (const LengthUnit& unit : lengthUnits) {
        const QLatin1String name(unit.name);
        if (!text.endsWith(name, Qt::CaseInsensitive))
            continue;
        bool ok = false;
        const double value = text.chopped(name.size()).trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(value))
            return std::nullopt;
        return value * unit.pixels;
    }
    return std::nullopt;
}

// The width and height of a viewBox "min-x min-y width height".
std::optional<QSizeF> viewBoxSize(QStringView text) {
    QString spaced = text.toString();
    spaced.replace(QLatin1Char(','), QLatin1Char(' '));
    const QStringList parts = spaced.simplified().split(QLatin1Char(' '));
    if (parts.size() != 4)
        return std::nullopt;
    bool widthOk = false;
    bool heightOk = false;
    const QSizeF size(parts[2].toDouble(&widthOk), parts[3].toDouble(&heightOk));
    if (!widthOk || !heightOk || !(size.width() > 0) || !(size.height() > 0))
        return std::nullopt;
    return size;
}

std::optional<QSize> wholePixels(double width, double height) {
    constexpr double largest = std::numeric_limits<int>::max();
    const double w = std::round(width);
    const double h = std::round(height);
    if (!(w >= 1 && w <= largest && h >= 1 && h <= largest))
        return std::nullopt;
    return QSize(int(w), int(h));
}

// The size a browser gives an SVG from its root element: width and height where they
// are absolute lengths, the missing one from the viewBox's proportions, or the viewBox.
std::optional<QSize> svgRootSize(const QXmlStreamAttributes& root) {
    const auto width = absoluteLength(root.value(QLatin1String("width")));
    const auto height = absoluteLength(root.value(QLatin1String("height")));
    const auto box = viewBoxSize(root.value(QLatin1String("viewBox")));
    if (width && height)
        return wholePixels(*width, *height);
    if (!box)
        return std::nullopt;
    if (width)
        return wholePixels(*width, *width * box->height() / box->width());
    if (height)
        return wholePixels(*height * box->width() / box->height(), *height);
    return wholePixels(box->width(), box->height());
}

// Nothing unless the text is XML whose root element is svg. The reader loads no external
// DTD or entity and bounds what internal entities expand to.
std::optional<std::optional<QSize>> svgSize(const QByteArray& text) {
    QXmlStreamReader reader(text.left(svgTextLimit));
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() != QLatin1String("svg"))
            return std::nullopt;
        return svgRootSize(reader.attributes());
    }
    return std::nullopt;
}

std::optional<QSize> rasterSize(const QByteArray& head) {
    QBuffer buffer;
    buffer.setData(head);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    const bool allowed = std::any_of(std::begin(rasterFormats), std::end(rasterFormats),
                                     [&](const char* name) { return format == name; });
    if (!allowed)
        return std::nullopt;
    QImageReader reader(&buffer, format);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return std::nullopt;
    return size;
}

} // namespace

std::optional<QSize> pictureSizeOfHead(const QByteArray& head) {
    if (isGzip(head)) {
        if (const auto svg = svgSize(gunzipHead(head, svgTextLimit)))
            return *svg;
        return std::nullopt;
    }
    if (const auto svg = svgSize(head))
        return *svg;
    return rasterSize(head);
}

std::optional<QSize> pictureSize(const QString& path) {
    QFile file;
    if (openRegularFile(file, path))
        return std::nullopt;
    const QByteArray head = file.read(pictureHeadLimit);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return pictureSizeOfHead(head);
}

std::optional<QSize> pictureSizeWithin(const QString& path, std::chrono::milliseconds limit,
                                       const PictureMeasure& measure) {
    using Result = std::optional<QSize>;
    auto promise = std::make_shared<std::promise<Result>>();
    std::future<Result> result = promise->get_future();
    try {
        std::thread([promise, path, measure] {
            try {
                promise->set_value(measure(path));
            } catch (...) {
                promise->set_value(std::nullopt);
            }
        }).detach();
    } catch (const std::system_error&) {
        return std::nullopt;
    }
    if (result.wait_for(limit) != std::future_status::ready)
        return std::nullopt;
    return result.get();
}
