#pragma once

#include "dialogs/kit/element_fields.h"

// Rows of the field table that read and write through their own functions.

constexpr ElementField customField(const char* control, ShownValue (*read)(const markup::Tag&),
                                   QList<markup::ElementChange> (*write)(const ShownValue&, bool)) {
    return {control, ElementField::Shape::Custom, "", "", {}, false, read, write};
}

// A row whose changes come from the whole dialog and the tag as read.
constexpr ElementField
customField(const char* control, ShownValue (*read)(const markup::Tag&),
            QList<markup::ElementChange> (*writeIn)(const QWidget&, const markup::Tag&, bool)) {
    return {control, ElementField::Shape::Custom, "", "", {}, false, read, nullptr, writeIn};
}

// The value of the start tag's attribute as written; empty when it has none.
QString attributeValue(const markup::Tag& start, const char* attribute);

// The text that the dialog's control of that name shows.
ShownValue shownIn(const QWidget& dialog, const char* control);
