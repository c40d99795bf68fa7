/*
 * Builds the picture dialog: a file row with browse, an alt-text row, a grid of small number
 * fields, and a nine-choice alignment frame whose last three choices are enabled only when
 * input.css is set. Picking or dropping a file passes its path to the caller's measurePicture and
 * shows the size it returns in WIDTH and HEIGHT. result() reads every text field by object name
 * and turns the checked alignment option's index into a BildAlignment.
 */
#include "dialogs/forms/bild.h"

#include "dialogs/kit/dialog_fields.h"
#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/option_columns.h"
#include "dialogs/kit/size_fields.h"
#include "dialogs/kit/text_rows.h"
#include "insert/key_filter.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

constexpr TextRow altRow[] = {{"TXT_ALT", "Alternativer Text:", true}};

// Small number fields side by side, each with its label in front; a row a line.
struct NumberField {
    const char* name;
    const char* caption;
    // Fields of one row must be next to each other in the table; numberGrid restarts the column
    // only when this number changes.
    int row;
};
constexpr NumberField numberFields[] = {
    {"TXT_Rahmen", "Rahmen", 0}, {"TXT_HSpace", "HSPACE", 0}, {"TXT_VSpace", "VSPACE", 0},
    {"TXT_WIDTH", "WIDTH", 1},   {"TXT_HEIGHT", "HEIGHT", 1},
};

// In the order of BildAlignment, three to a column.
constexpr OptionChoice alignmentChoices[] = {
    {"Opt_Standard", "ohne "},     {"Opt_left", "left "},
    {"Opt_right", "right "},       {"Opt_top", "top "},
    {"Opt_middle", "middle "},     {"Opt_bottom", "bottom "},
    {"Opt_text_top", "text-top "}, {"Opt_text_bottom", "text-bottom "},
    {"Opt_baseline", "baseline "},
};
// Each entry must be one of the object names in alignmentChoices.
const char* const cssOnlyAlignments[] = {"Opt_text_top", "Opt_text_bottom", "Opt_baseline"};

QGridLayout* numberGrid(QWidget* dialog) {
    auto* grid = new QGridLayout;
    int column = 0;
    int row = 0;
    for (const NumberField& field : numberFields) {
        if (field.row != row) {
            row = field.row;
            column = 0;
        }
        QLineEdit* box = lineEdit(dialog, QString::fromLatin1(field.name), TypedSizeDigits);
        // Wide enough for five zero digits plus a 12-pixel margin.
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
        KeyFilter::install(box, KeyFilter::Kind::Digit);
        grid->addWidget(labelFor(box, QString::fromLatin1(field.caption)), row, column++);
        grid->addWidget(box, row, column++);
    }
    // A row holds at most three label-and-box pairs in columns 0 to 5; stretching column 6 keeps
    // them packed to the left.
    grid->setColumnStretch(6, 1);
    return grid;
}

} // namespace

Bild::Bild(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Bild"), QStringLiteral("Bild einfügen"), parent),
      measurePicture_(input.measurePicture) {
    auto* grid = new QGridLayout(this);
    QLineEdit* file = addBrowseRow(
        this, grid, {"TXT_Dateiname", "Dateiname:"}, QStringLiteral("Bild suchen"), input.browse,
        [this](const BrowsedFile& picked) { showSizeOf(picked.pickedPath); });
    file->setMinimumWidth(260);
    addTextRows(this, grid, altRow, input.entities);
    grid->addLayout(numberGrid(this), grid->rowCount(), 0, 1, 3);

    QGroupBox* alignment = optionFrame(this, QStringLiteral("Ausrichtung Bild"), alignmentChoices);
    optionsInColumns(alignment, 3);
    for (const char* cssOnly : cssOnlyAlignments)
        optionIn(alignment, cssOnly)->setEnabled(input.css);
    grid->addWidget(alignment, grid->rowCount(), 0, 1, 3);

    QPushButton* ok;
    QPushButton* cancel;
    grid->addLayout(createOkCancelRow(ok, cancel), grid->rowCount(), 0, 1, 3);

    // A dropped file fills the field and is measured at once, the same as a browsed one.
    if (input.dropped) {
        file->setText(input.dropped->fieldText);
        showSizeOf(input.dropped->pickedPath);
    }
    setFixedSize(sizeHint());
}

void Bild::showSizeOf(const QString& path) {
    // With no measurePicture callback, showMeasuredSize gets nullopt.
    showMeasuredSize(textBox(this, "TXT_WIDTH"), textBox(this, "TXT_HEIGHT"),
                     measurePicture_ ? measurePicture_(path) : std::nullopt);
}

Bild::Result Bild::result() const {
    Result fields{textIn(*this, "TXT_Dateiname"), textIn(*this, "TXT_ALT"),
                  textIn(*this, "TXT_Rahmen"),    textIn(*this, "TXT_HSpace"),
                  textIn(*this, "TXT_VSpace"),    textIn(*this, "TXT_WIDTH"),
                  textIn(*this, "TXT_HEIGHT")};
    // The checked option's position is cast directly, so alignmentChoices must stay in
    // BildAlignment's order.
    fields.alignment = static_cast<BildAlignment>(
        checkedIndex(findChild<QGroupBox*>(QStringLiteral("Ausrichtung_Bild"))));
    return fields;
}
