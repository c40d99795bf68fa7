#pragma once

#include "dialogs/kit/dialog_form.h"
#include "insert/frame_markup.h"

#include <QGroupBox>

// A scrolling frame with its options in the order of Scrolling, "auto" chosen.
inline QGroupBox* scrollingFrame(QWidget* parent, const QString& caption,
                                 std::span<const OptionChoice> choices) {
    QGroupBox* frame = optionFrame(parent, caption, choices);
    frame->setObjectName(QStringLiteral("Scrolling_Frame"));
    checkIndex(frame, int(Scrolling::Auto));
    return frame;
}
