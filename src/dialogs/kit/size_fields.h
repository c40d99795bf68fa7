#pragma once

#include <QSize>
#include <optional>

class QLineEdit;

// The width and height fields of a picture take this many typed digits.
inline constexpr int TypedSizeDigits = 4;

// Shows a measured picture size in its width and height fields, every digit of it even
// beyond the typed limit; nothing measured empties both.
void showMeasuredSize(QLineEdit* width, QLineEdit* height, const std::optional<QSize>& size);
