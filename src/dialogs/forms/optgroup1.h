#pragma once

#include "dialogs/kit/placed_dialog.h"
#include "insert/form_markup.h"

// A labelled group of list entries, wrapped around the selected entries.
class OptGroup1 : public PlacedDialog<EntityInput, OptGroupFields, 2700, 2700> {
public:
    explicit OptGroup1(const Input& input, QWidget* parent = nullptr);

    Result result() const;
    static std::span<const ElementField> elementFields();
};
