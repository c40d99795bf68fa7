/*
 * Builds the FRAME dialog: file and name rows with a browse action, two margin rows, a scrolling
 * choice and a NORESIZE box. result() reads them back into FrameFields, finding each control by
 * its object name, so the names used here and in texts must agree.
 */
#include "dialogs/forms/frame.h"

#include "dialogs/kit/dialog_fields.h"
#include "dialogs/kit/frame_choices.h"
#include "dialogs/kit/text_rows.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Their object names match entries in texts, which is how result() reads what these rows hold.
constexpr FrameNumberRow margins[] = {
    {"TXT_MARGINWIDTH", "MARGIN&WIDTH"},
    {"TXT_MARGINHEIGHT", "MARGIN&HEIGHT"},
};

constexpr TextMember<FrameFields> texts[] = {
    {"TXT_Dateiname", &FrameFields::file},
    {"TXT_Framename", &FrameFields::name},
    {"TXT_MARGINWIDTH", &FrameFields::marginWidth},
    {"TXT_MARGINHEIGHT", &FrameFields::marginHeight},
};

} // namespace

Frame::Frame(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Frame"), QStringLiteral("FRAME"), parent) {
    auto* column = new QVBoxLayout(this);
    addFrameRows(this, column, margins, input.browse);
    auto* options = new QHBoxLayout;
    options->addWidget(scrollingFrame(this, QStringLiteral("SCROLLING"), true));
    options->addWidget(
        checkBox(this, QStringLiteral("Kontr_noresize"), QStringLiteral("NO&RESIZE ")));
    column->addLayout(options);
    QPushButton* ok;
    QPushButton* cancel;
    column->addLayout(createOkCancelRow(ok, cancel));
    fixSizeTwips(4245, 3975);
}

Frame::Result Frame::result() const {
    Result r;
    readTexts<Result>(*this, texts, r);
    // The checked index is cast straight to Scrolling, so the option order of the scrolling frame
    // must follow that enum.
    r.scrolling = static_cast<Scrolling>(
        checkedIndex(findChild<QGroupBox*>(QStringLiteral("Scrolling_Frame"))));
    r.noresize = checkedIn(*this, "Kontr_noresize");
    return r;
}
