/*
 * Collects an image button's attributes: a file path with a browse button, alternative text,
 * border and spacing digits, width and height, and an alignment option group. Choosing a file
 * through the browse button also runs the caller's measure function on the picked path and shows
 * the size in the width and height fields. result() reads the text fields back by object name. It
 * then casts the checked alignment option's index to ImageAlign, so the alignments table must keep
 * the enum's order.
 */
#include "dialogs/forms/submit1.h"

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"
#include "dialogs/kit/input_controls.h"
#include "dialogs/kit/size_fields.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// In the order of ImageAlign.
constexpr OptionChoice alignments[] = {
    {"Opt_Standard", "Standard "},      {"Opt_left", "links (left) "},
    {"Opt_right", "rechts (right) "},   {"Opt_top", "oben (top) "},
    {"Opt_middle", "mittig (middle) "}, {"Opt_bottom", "unten (bottom) "},
};

// Digit-filtered line edit with the given object name, used for every number field in this dialog.
QLineEdit* digits(QWidget* parent, const char* name) {
    return filteredField(parent, QString::fromLatin1(name), KeyFilter::Kind::Digit, 4);
}

} // namespace

Submit1::Submit1(const Input& input, QWidget* parent)
    : ProtocolDialog(QStringLiteral("Submit1"), QStringLiteral("IMAGE"), parent) {
    QLineEdit* path = lineEdit(this, QStringLiteral("TXT_Dateiname"));
    QToolButton* browse =
        browseButton(this, QStringLiteral("Bef_Suchen"), QStringLiteral("Datei suchen"));
    // The entity filter on the alternative text follows the caller's umlaute flag.
    QLineEdit* alt = entityField(this, QStringLiteral("TXT_ALT"), input.umlaute);
    QLineEdit* border = digits(this, "TXT_Rahmen");
    QLineEdit* hspace = digits(this, "TXT_HSpace");
    QLineEdit* vspace = digits(this, "TXT_VSpace");
    QLineEdit* width = digits(this, "TXT_WIDTH");
    QLineEdit* height = digits(this, "TXT_HEIGHT");
    alignment_ = optionFrame(this, QStringLiteral("Ausrichtung Bild"), alignments);
    // The border starts at "0". The other number fields start empty.
    border->setText(QStringLiteral("0"));

    QVBoxLayout* column = formColumn(this);
    auto* grid = new QGridLayout;
    addFieldRows(grid, {{QStringLiteral("Dateiname:"), path, browse},
                        {QStringLiteral("Alternativer Text:"), alt}});
    column->addLayout(grid);
    auto* sides = new QHBoxLayout;
    auto* sizes = new QGridLayout;
    // These three rows fill the first two columns. VSPACE and HEIGHT are then placed by hand in
    // columns 2 and 3 of rows 1 and 2, beside HSPACE and WIDTH.
    addFieldRows(sizes, {{QStringLiteral("Rahmen"), border},
                         {QStringLiteral("HSPACE"), hspace},
                         {QStringLiteral("WIDTH"), width}});
    sizes->addWidget(labelFor(vspace, QStringLiteral("VSPACE")), 1, 2);
    sizes->addWidget(vspace, 1, 3);
    sizes->addWidget(labelFor(height, QStringLiteral("HEIGHT")), 2, 2);
    sizes->addWidget(height, 2, 3);
    sides->addLayout(sizes);
    sides->addWidget(alignment_);
    QPushButton* ok = createOkButton();
    addButtonRow(column, ok, createCancelButton(), sides);

    // The callback copies measurePicture and gets the picked path after a file is chosen. Its
    // result goes straight to showMeasuredSize for the width and height fields.
    connectBrowseButton(browse, path, input.browse,
                        [width, height, measure = input.measurePicture](const BrowsedFile& file) {
                            showMeasuredSize(width, height, measure(file.pickedPath));
                        });
    fixSizeTwips(6045, 3525);
}

Submit1::Result Submit1::result() const {
    // Maps each field's object name to the Result member that readTexts fills from it.
    static constexpr TextMember<Result> texts[] = {
        {"TXT_Dateiname", &Result::src}, {"TXT_ALT", &Result::alt},
        {"TXT_Rahmen", &Result::border}, {"TXT_HSpace", &Result::hspace},
        {"TXT_VSpace", &Result::vspace}, {"TXT_WIDTH", &Result::width},
        {"TXT_HEIGHT", &Result::height},
    };
    Result r;
    readTexts<Result>(*this, texts, r);
    // checkedIndex gives the position of the checked option inside alignment_. That position is
    // cast straight to ImageAlign.
    r.align = static_cast<ImageAlign>(checkedIndex(alignment_));
    return r;
}
