#pragma once

#include <QSize>
#include <QString>
#include <optional>

// A picture's width and height in pixels, read from the file's header where the
// format allows (no full decode). Nothing when no installed image reader can read it.
std::optional<QSize> pictureSize(const QString& path);
