#include "dialogs/forms/frame.h"

#include "dialogs/kit/frame_choices.h"
#include "dialogs/kit/text_rows.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr FrameNumberRow margins[] = {
    {"TXT_MARGINWIDTH", "MARGIN&WIDTH"},
    {"TXT_MARGINHEIGHT", "MARGIN&HEIGHT"},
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
    r.file = textIn(this, "TXT_Dateiname");
    r.name = textIn(this, "TXT_Framename");
    r.marginWidth = textIn(this, "TXT_MARGINWIDTH");
    r.marginHeight = textIn(this, "TXT_MARGINHEIGHT");
    r.scrolling = static_cast<Scrolling>(
        checkedIndex(findChild<QGroupBox*>(QStringLiteral("Scrolling_Frame"))));
    r.noresize = findChild<QCheckBox*>(QStringLiteral("Kontr_noresize"))->isChecked();
    return r;
}
