#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

// A picture's width and height in pixels, for whatever file a user or a page names.
// Only regular files are read, and only their first pictureHeadLimit bytes: raster
// pictures (PNG, JPEG, GIF, WebP, BMP) are measured from their headers, SVG from the
// attributes of its root element (width, height, viewBox), never rendered and never
// following a reference; a compressed SVG is unpacked up to svgTextLimit bytes.
// Nothing when the file is no picture or cannot be read.
std::optional<QSize> pictureSize(const QString& path);

// The same for the first bytes of a file.
std::optional<QSize> pictureSizeOfHead(const QByteArray& head);

inline constexpr qint64 pictureHeadLimit = 4 << 20;
inline constexpr qint64 svgTextLimit = 1 << 20;

using PictureMeasure = std::function<std::optional<QSize>(const QString& path)>;

// Long enough for any local file, short enough not to hold a window.
inline constexpr std::chrono::milliseconds pictureTimeLimit{2000};

// Measures in a worker thread and waits at most the limit: a read that hangs (a stalled
// network file system) leaves the worker behind and gives nothing.
std::optional<QSize> pictureSizeWithin(const QString& path,
                                       std::chrono::milliseconds limit = pictureTimeLimit,
                                       const PictureMeasure& measure = pictureSize);
