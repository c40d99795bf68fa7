/*
 * Sorts UTF-8 bytes into a word style and a between style. It also keeps, through edits, the
 * offsets that tell which bytes already have a style and which long insertion still waits for one.
 * A caller reports each edit through inserted or deleted in the order it happened, then collects
 * the waiting range with takePending.
 */
#include "editor/word_styles.h"

#include <algorithm>

namespace wordstyles {

bool isWordByte(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    // Setting bit 0x20 folds ASCII capitals onto lower case, so one range test covers both cases.
    const auto lower = static_cast<unsigned char>(value | 0x20);
    // Every byte from 0x80 up, lead or continuation, counts as word, so a multi-byte character is
    // never split between the two styles.
    return value >= 0x80 || value == '_' || (value >= '0' && value <= '9') ||
           (lower >= 'a' && lower <= 'z');
}

QByteArray of(const char* text, qsizetype length) {
    // Left uninitialised because transform writes every byte.
    QByteArray styles(length, Qt::Uninitialized);
    std::transform(text, text + length, styles.begin(),
                   [](char byte) { return isWordByte(byte) ? word : between; });
    return styles;
}

void Tracker::inserted(long position, long length) {
    // Only offsets strictly after the insertion point move; an offset equal to it stays in front
    // of the new text.
    const auto shifted = [position, length](long offset) {
        return offset > position ? offset + length : offset;
    };
    // Text put in at or before styledEnd lies in styled text, so it pushes that end on by its
    // length.
    const bool inStyledText = position <= styledEnd_;
    if (inStyledText)
        styledEnd_ += length;
    pendingStart_ = shifted(pendingStart_);
    pendingEnd_ = shifted(pendingEnd_);
    // Short insertions, and any insertion beyond styledEnd, leave the pending range as shifted.
    if (length < longInsertion || !inStyledText)
        return;
    if (pendingStart_ == pendingEnd_) {
        pendingStart_ = position;
        pendingEnd_ = position + length;
        return;
    }
    // The range grows to cover both. Pending 100 to 200 with 2000 bytes put in at 50 first shifts
    // to 2100 to 2200, then becomes 50 to 2200.
    pendingStart_ = std::min(pendingStart_, position);
    pendingEnd_ = std::max(pendingEnd_, position + length);
}

void Tracker::deleted(long position, long length) {
    const auto shifted = [position, length](long offset) {
        // Offsets inside the deleted span collapse onto its start. A styledEnd of 500 after
        // deleting 100 bytes at 450 becomes 450, not 400.
        return offset > position ? std::max(position, offset - length) : offset;
    };
    styledEnd_ = shifted(styledEnd_);
    pendingStart_ = shifted(pendingStart_);
    pendingEnd_ = shifted(pendingEnd_);
}

std::pair<long, long> Tracker::takePending() {
    const std::pair<long, long> pending{pendingStart_, pendingEnd_};
    // Zero for both marks the range empty, so a second call returns nothing to style.
    pendingStart_ = pendingEnd_ = 0;
    return pending;
}

} // namespace wordstyles
