#pragma once

#include "dialogs/kit/element_fields.h"

#include <QSize>
#include <functional>
#include <optional>

// The frame of a picture, as the picture and the image button write it: a border
// width ("0" is none, any other a solid black line in the CSS form) and the spacing
// beside and above it (an attribute, or the same margin on two sides).

class Host;

// Measures a picture file under the busy pointer; nothing when it cannot be read.
std::function<std::optional<QSize>(const QString& path)> pictureMeasurer(Host& host);

ShownValue pictureBorderOf(const markup::Tag& start);
QList<markup::ElementChange> writePictureBorder(const ShownValue& value, bool css);
ShownValue hspaceOf(const markup::Tag& start);
QList<markup::ElementChange> writeHspace(const ShownValue& value, bool css);
ShownValue vspaceOf(const markup::Tag& start);
QList<markup::ElementChange> writeVspace(const ShownValue& value, bool css);

inline constexpr ElementField pictureBorderField{
    "TXT_Rahmen",    ElementField::Shape::Custom, "", "", {}, false,
    pictureBorderOf, writePictureBorder};
inline constexpr ElementField hspaceField{
    "TXT_HSpace", ElementField::Shape::Custom, "", "", {}, false, hspaceOf, writeHspace};
inline constexpr ElementField vspaceField{
    "TXT_VSpace", ElementField::Shape::Custom, "", "", {}, false, vspaceOf, writeVspace};
