/*
 * Fills a picture's width and height boxes from a measured size. Each box's length limit is
 * widened so that a measured value is never cut.
 */
#include "dialogs/kit/size_fields.h"

#include <QLineEdit>
#include <algorithm>

namespace {

void showPixels(QLineEdit* box, const QString& pixels) {
    // Example: with the 4-digit limit, a width of 12000 raises the box's limit to 5, while an
    // empty text keeps 4.
    box->setMaxLength(std::max<int>(TypedSizeDigits, int(pixels.size())));
    box->setText(pixels);
}

} // namespace

void showMeasuredSize(QLineEdit* width, QLineEdit* height, const std::optional<QSize>& size) {
    showPixels(width, size ? QString::number(size->width()) : QString());
    showPixels(height, size ? QString::number(size->height()) : QString());
}
