/*
 * Reads and writes the border and the spacing of a picture element, either as an HTML attribute or
 * in its CSS form. The border maps "0" to "none" and any other width to a solid black pixel line,
 * and reads back only the width from a CSS border. Horizontal and vertical spacing go through a
 * generic length field on the attribute and the first margin, and the second margin is kept in
 * step here. pictureMeasurer wraps the reading of a picture file's size in the host's busy
 * pointer.
 */
#include "dialogs/kit/picture_fields.h"

#include "codec/blanks.h"
#include "insert/markup.h"
#include "platform/host.h"
#include "platform/picture_size.h"

namespace {

// One name serves both as the attribute and as the CSS property.
const markup::FieldSpelling border{QStringLiteral("border"), QStringLiteral("border")};

// An attribute and the two margins that stand for it in CSS. The generic length field handles only
// the attribute and the first margin.
struct Spacing {
    const char* attribute;
    const char* first;
    const char* second;
};

constexpr Spacing hspace{"hspace", "margin-left", "margin-right"};
constexpr Spacing vspace{"vspace", "margin-top", "margin-bottom"};

ElementField lengthField(const Spacing& spacing) {
    return {"", ElementField::Shape::Length, spacing.attribute, spacing.first};
}

ShownValue spacingOf(const Spacing& spacing, const markup::Tag& start) {
    // Wraps the start tag alone in a found element, so that the generic prefill of a length field
    // can read it.
    return prefillOf(lengthField(spacing), FoundElement{0, QString(), {start, std::nullopt}}).value;
}

QList<markup::ElementChange> writeSpacing(const Spacing& spacing, const ShownValue& value,
                                          bool css) {
    QList<markup::ElementChange> changes = changesFor(lengthField(spacing), value, css);
    // In CSS mode the second margin is set to the value's CSS length. Otherwise, or when that
    // length is empty, it is removed, so no stale margin is left on the other side.
    const QString length = cssLength(value, false);
    if (css && !length.isEmpty())
        changes << markup::ElementChange::setDeclaration(QLatin1String(spacing.second), length);
    else
        changes << markup::ElementChange::removeDeclaration(QLatin1String(spacing.second));
    return changes;
}

} // namespace

ShownValue pictureBorderOf(const markup::Tag& start) {
    const auto value = markup::readField(start, border);
    if (!value)
        return {};
    // An attribute holds the width itself; a CSS border holds a shorthand, from which only the
    // width is taken.
    if (!value->fromCss)
        return value->value;
    return borderWidthOf(value->value);
}

QList<markup::ElementChange> writePictureBorder(const ShownValue& value, bool css) {
    const QString width = trimBlanks(value);
    QString cssValue;
    // Example: "2" gives "2px solid black", "0" gives "none", and blanks alone give an empty
    // value. The attribute form writes the trimmed width unchanged.
    if (width == u"0")
        cssValue = QStringLiteral("none");
    else if (!width.isEmpty())
        cssValue = width + QStringLiteral("px solid black");
    return markup::writeField(border, css ? cssValue : width, css);
}

ShownValue hspaceOf(const markup::Tag& start) {
    return spacingOf(hspace, start);
}

QList<markup::ElementChange> writeHspace(const ShownValue& value, bool css) {
    return writeSpacing(hspace, value, css);
}

ShownValue vspaceOf(const markup::Tag& start) {
    return spacingOf(vspace, start);
}

QList<markup::ElementChange> writeVspace(const ShownValue& value, bool css) {
    return writeSpacing(vspace, value, css);
}

std::function<std::optional<QSize>(const QString& path)> pictureMeasurer(Host& host) {
    // The host is captured by reference, so it must outlive the returned function. The busy
    // pointer lasts only while a file is being measured.
    return [&host](const QString& path) {
        BusyPointer busy(host);
        return pictureSizeWithin(path);
    };
}
