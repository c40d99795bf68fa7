#pragma once

#include "dialogs/kit/dialog_shape.h"
#include "dialogs/kit/element_fields.h"
#include "insert/form_markup.h"

// A labelled group of list entries, wrapped around the selected entries.
class OptGroup1 : public ProtocolDialog<UmlauteInput, OptGroupFields, 2700, 2700> {
public:
    explicit OptGroup1(const Input& input, QWidget* parent = nullptr);

    Result result() const;
    static std::span<const ElementField> elementFields();
};
