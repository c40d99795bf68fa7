/*
 * Builds the IFRAME dialog. It has file and name rows with browsing, rows for width, height and
 * two margins, a border box, an alignment frame in three columns and a scrolling frame. result()
 * reads all of them back into IFrameFields by object name. With input.css the margin fields and
 * scrolling options are disabled, but result() still reads them.
 */
#include "dialogs/forms/iframe.h"

#include "dialogs/kit/dialog_fields.h"
#include "dialogs/kit/frame_choices.h"
#include "dialogs/kit/option_columns.h"
#include "dialogs/kit/text_rows.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Width and height take the DigitPercent filter; the two margin rows name no filter kind and keep
// the row type's default.
constexpr FrameNumberRow numbers[] = {
    {"TXT_WIDTH", "&Breite des Frames:", KeyFilter::Kind::DigitPercent},
    {"TXT_HEIGHT", "&Höhe des Frames:", KeyFilter::Kind::DigitPercent},
    {"TXT_MARGINWIDTH", "&Randbreite:"},
    {"TXT_MARGINHEIGHT", "Randh&öhe:"},
};
// Margins and scrolling exist only in the HTML form.
const char* const htmlOnlyFields[] = {"TXT_MARGINWIDTH", "TXT_MARGINHEIGHT"};

// In the order of IFrameAlignment: the floating ones, then the vertical ones.
constexpr OptionChoice alignmentChoices[] = {
    {"Opt_Standard", "Standard "},      {"Opt_left", "links (left) "},
    {"Opt_right", "rechts (right) "},   {"Opt_top", "oben (top) "},
    {"Opt_middle", "mittig (middle) "}, {"Opt_bottom", "unten (bottom) "},
};

// Maps control names to IFrameFields members for readTexts in result().
constexpr TextMember<IFrameFields> texts[] = {
    {"TXT_Dateiname", &IFrameFields::file},
    {"TXT_Framename", &IFrameFields::name},
    {"TXT_WIDTH", &IFrameFields::width},
    {"TXT_HEIGHT", &IFrameFields::height},
    {"TXT_MARGINWIDTH", &IFrameFields::marginWidth},
    {"TXT_MARGINHEIGHT", &IFrameFields::marginHeight},
};

} // namespace

IFrame::IFrame(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("IFrame"), QStringLiteral("IFRAME"), parent) {
    auto* column = new QVBoxLayout(this);
    // The grid that addFrameRows returns gets rows 3 pixels apart.
    addFrameRows(this, column, numbers, input.browse)->setVerticalSpacing(3);
    column->addWidget(checkBox(this, QStringLiteral("Kontr_Frameborder"),
                               QStringLiteral("&Frame-Rahmen anzeigen ")));
    auto* options = new QHBoxLayout;
    QGroupBox* alignment = optionFrame(this, QStringLiteral("Ausrichtung"), alignmentChoices);
    // Lays the six alignment options out in three columns.
    optionsInColumns(alignment, 3);
    options->addWidget(alignment);
    QGroupBox* scrolling = scrollingFrame(this, QStringLiteral("Scrolling"), false);
    options->addWidget(scrolling, 0, Qt::AlignTop);
    column->addLayout(options);
    QPushButton* ok;
    QPushButton* cancel;
    column->addLayout(createOkCancelRow(ok, cancel));
    // Runs after every control exists. Only the scrolling radio buttons are disabled, not their
    // frame, and any text already in the margin fields stays.
    if (input.css) {
        for (const char* name : htmlOnlyFields)
            textBox(this, name)->setEnabled(false);
        for (QRadioButton* option : scrolling->findChildren<QRadioButton*>())
            option->setEnabled(false);
    }
    fixSizeTwips(5730, 4905);
}

IFrame::Result IFrame::result() const {
    Result r;
    readTexts<Result>(*this, texts, r);
    r.border = checkedIn(*this, "Kontr_Frameborder");
    // Cast straight from the checked index, so index 3, Opt_top, becomes the fourth
    // IFrameAlignment value.
    r.alignment = static_cast<IFrameAlignment>(
        checkedIndex(findChild<QGroupBox*>(QStringLiteral("Ausrichtung"))));
    r.scrolling = static_cast<Scrolling>(
        checkedIndex(findChild<QGroupBox*>(QStringLiteral("Scrolling_Frame"))));
    return r;
}
