#pragma once

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/linked_file_browse.h"
#include "insert/frame_markup.h"
#include "insert/key_filter.h"

class QBoxLayout;
class QGridLayout;
class QGroupBox;

// A scrolling frame named `Scrolling_Frame`: `Opt_yes`, `Opt_no` and `Opt_auto` in the
// order of Scrolling, captioned by their values in upper or lower case; "auto" chosen.
QGroupBox* scrollingFrame(QWidget* parent, const QString& caption, bool upperCase);

// A number field of a frame dialog: at most four characters through its key filter.
struct FrameNumberRow {
    const char* name;
    const char* caption; // UTF-8
    KeyFilter::Kind filter = KeyFilter::Kind::Digit;
};

// The rows a frame dialog opens with, in a grid added to the column: `TXT_Dateiname`
// with its browse button, `TXT_Framename`, then the number fields.
QGridLayout* addFrameRows(QWidget* dialog, QBoxLayout* column,
                          std::span<const FrameNumberRow> numbers, const BrowseForFile& browse);
