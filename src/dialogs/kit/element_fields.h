#pragma once

#include "insert/choice_spelling.h"
#include "markup/element_edit.h"
#include "markup/tag_reader.h"

#include <QList>
#include <QString>
#include <span>

class QWidget;

// How the controls of a dialog stand in the element it writes: one row a control,
// found by its object name. The rows prefill the dialog from an element and turn what
// the user changed into changes of that element (element_edit.h).

// A choice's options are ChoiceSpellings by index; index 0 is usually the default,
// which writes nothing.

// A row's value as the control shows it: the text of a text box or a free-text combo
// box, "1" or "" for a check box or an option button, the index of a drop-down list's
// entry or of a frame's checked option button.
using ShownValue = QString;

struct ElementField {
    enum class Shape {
        Text,      // the attribute's value, or the property's value in the CSS form; written
                   // trimmed of blanks, as the builders write it
        Length,    // Text, with "px" behind digits in the CSS form and taken off in reading
        Flag,      // a check box: choices[0] spells the checked state ("" a bare attribute)
        Choice,    // a drop-down list or an option frame: choices by index
        Content,   // the element's content; disabled when it holds markup
        Structure, // generated structure: disabled when editing
        Custom,    // read and write below
        // The content on lines of its own between the tags, as a block wrap inserts it:
        // shown without the line break behind the start tag and before the end tag,
        // written trimmed of blanks between CR LF; disabled when it holds markup.
        LinesContent
    };
    const char* control;
    Shape shape;
    const char* attribute = "";
    const char* property = "";
    std::span<const ChoiceSpelling> choices = {};
    // Text: an emptied field keeps its attribute with an empty value (src, alt).
    bool keepEmpty = false;
    // Custom: the shown value read from the start tag, and the changes that write a new one.
    ShownValue (*read)(const markup::Tag& start) = nullptr;
    QList<markup::ElementChange> (*write)(const ShownValue& value, bool css) = nullptr;
    // Custom, in place of `write`: the changes read from the whole dialog and the start tag
    // as read, for controls that spell one attribute together (a link's page and anchor) or
    // a value whose attribute the tag chooses (an anchor's id or name). Rows sharing it
    // write once.
    QList<markup::ElementChange> (*writeIn)(const QWidget& dialog, const markup::Tag& start,
                                            bool css) = nullptr;
};

// The element being edited, in the window of the document that was read.
struct FoundElement {
    qsizetype windowStart = 0;
    QString window;
    markup::Element element;

    const markup::Tag& start() const { return element.start; }
    qsizetype end() const { return element.end ? element.end->end : element.start.end; }
    QStringView source() const;
    // The content when it holds no markup; nothing for an element without end tag.
    std::optional<QString> plainContent() const;
};

QString shownValueOf(const QWidget* control, ElementField::Shape shape);
void showValue(QWidget* control, ElementField::Shape shape, const ShownValue& value);

// The value a row shows for the element, and whether its control is enabled.
struct Prefill {
    ShownValue value;
    bool enabled = true;
};
Prefill prefillOf(const ElementField& field, const FoundElement& found);

// The changes that write a row's changed value in the active form.
QList<markup::ElementChange> changesFor(const ElementField& field, const ShownValue& value,
                                        bool css);

// Fills the dialog's controls from the element; gives the values shown.
QList<ShownValue> prefillDialog(QWidget& dialog, std::span<const ElementField> fields,
                                const FoundElement& found);

// The changes for every row whose control shows another value than `shown`.
QList<markup::ElementChange> changesAfter(const QWidget& dialog,
                                          std::span<const ElementField> fields,
                                          const QList<ShownValue>& shown, const FoundElement& found,
                                          bool css);

// The choice that the start tag spells (its CSS declaration first), or 0.
int choiceIn(const markup::Tag& start, const ElementField& field);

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

// A CSS border as the width field shows it: "2px solid gray" as "2", "none" as "0".
QString borderWidthOf(const QString& declared);
