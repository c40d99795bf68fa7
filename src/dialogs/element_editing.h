#pragma once

#include "dialogs/kit/dialog_command.h"
#include "dialogs/kit/element_fields.h"

#include <QDialog>
#include <memory>
#include <span>

// "Element bearbeiten" (F2): the dialog that writes the element around the caret opens
// prefilled from it, with the caption and controls of inserting; OK writes back only
// what changed, as one edit. Each menu group lists its elements in a table of rows.
struct ElementDialog {
    const char* element; // the start tag's name in lower case
    // Further conditions on the start tag (an input's type, a link's href); none takes any.
    bool (*accepts)(const markup::Tag& start) = nullptr;
    // The dialog as the insertion command builds it, and its placement.
    std::unique_ptr<QDialog> (*create)(const CommandContext& c) = nullptr;
    double leftTwips = 0;
    double topTwips = 0;
    std::span<const ElementField> fields;
};

// A row for the dialog class D, built from the input that `inputOf` reads from the state.
template <typename D, typename D::Input (*inputOf)(const CommandContext&)>
constexpr ElementDialog elementDialog(const char* element, std::span<const ElementField> fields,
                                      bool (*accepts)(const markup::Tag&) = nullptr) {
    return {element,
            accepts,
            [](const CommandContext& c) -> std::unique_ptr<QDialog> {
                return std::make_unique<D>(inputOf(c), &c.window);
            },
            D::LeftTwips,
            D::TopTwips,
            fields};
}

// The rows of each menu group.
std::span<const ElementDialog> textElementDialogs();
std::span<const ElementDialog> pageElementDialogs();
std::span<const ElementDialog> linkElementDialogs();
std::span<const ElementDialog> tableElementDialogs();
std::span<const ElementDialog> frameElementDialogs();
std::span<const ElementDialog> formElementDialogs();
std::span<const ElementDialog> inputElementDialogs();
