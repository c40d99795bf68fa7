/*
 * Helpers for custom field rows: the raw value of a start tag's attribute, and the text a named
 * control shows.
 */
#include "dialogs/kit/custom_fields.h"

#include <QWidget>

QString attributeValue(const markup::Tag& start, const char* attribute) {
    const markup::TagAttribute* found = start.attribute(QString::fromLatin1(attribute));
    // A missing attribute and an empty one both give an empty string.
    return found ? found->value : QString();
}

ShownValue shownIn(const QWidget& dialog, const char* control) {
    const auto* widget = dialog.findChild<const QWidget*>(QLatin1String(control));
    Q_ASSERT_X(widget, "shownIn", control);
    return shownValueOf(widget, ElementField::Shape::Text);
}
