#pragma once

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/linked_file_browse.h"
#include "insert/frame_markup.h"
#include "insert/key_filter.h"

class QGridLayout;
class QGroupBox;

// A scrolling frame with its options in the order of Scrolling, "auto" chosen; named
// `Scrolling_Frame`.
QGroupBox* scrollingFrame(QWidget* parent, const QString& caption,
                          std::span<const OptionChoice> choices);

// A number field of a frame dialog: at most four characters through its key filter.
struct FrameNumberRow {
    const char* name;
    const char* caption; // UTF-8
    KeyFilter::Kind filter = KeyFilter::Kind::Digit;
};

// The rows a frame dialog opens with: `TXT_Dateiname` with its browse button,
// `TXT_Framename`, then the number fields.
void addFrameRows(QWidget* dialog, QGridLayout* grid, std::span<const FrameNumberRow> numbers,
                  const BrowseForFile& browse);
