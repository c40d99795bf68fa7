#include "dialogs/picture_size.h"

#include <QImageReader>

std::optional<QSize> pictureSize(const QString& path) {
    QImageReader reader(path);
    if (!reader.canRead())
        return std::nullopt;
    QSize size = reader.size();
    if (!size.isValid()) {
        // A reader that cannot tell the size from the header: decode the picture.
        const QImage picture = reader.read();
        if (picture.isNull())
            return std::nullopt;
        size = picture.size();
    }
    return size;
}
