#include "dialogs/forms/bild.h"

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/size_fields.h"
#include "insert/key_filter.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

QLineEdit* digitBox(QWidget* parent, const QString& name) {
    QLineEdit* box = lineEdit(parent, name, TypedSizeDigits);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    KeyFilter::install(box, KeyFilter::Kind::Digit);
    return box;
}

// Small number fields side by side, each with its label in front.
void addNumberRow(QGridLayout* grid, int row, std::initializer_list<FieldRow> fields) {
    int column = 0;
    for (const FieldRow& field : fields) {
        grid->addWidget(labelFor(field.control, field.caption), row, column++);
        grid->addWidget(field.control, row, column++);
    }
}

} // namespace

Bild::Bild(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Bild"), QStringLiteral("Bild einfügen"), parent) {
    TXT_Dateiname = lineEdit(this, QStringLiteral("TXT_Dateiname"));
    TXT_Dateiname->setMinimumWidth(260);
    Bef_Suchen = browseButton(this, QStringLiteral("Bef_Suchen"), QStringLiteral("Bild suchen"));
    TXT_ALT = lineEdit(this, QStringLiteral("TXT_ALT"));
    auto* grid = new QGridLayout(this);
    addFieldRows(grid, {
                           {QStringLiteral("Dateiname:"), TXT_Dateiname, Bef_Suchen},
                           {QStringLiteral("Alternativer Text:"), TXT_ALT},
                       });

    TXT_Rahmen = digitBox(this, QStringLiteral("TXT_Rahmen"));
    TXT_HSpace = digitBox(this, QStringLiteral("TXT_HSpace"));
    TXT_VSpace = digitBox(this, QStringLiteral("TXT_VSpace"));
    TXT_WIDTH = digitBox(this, QStringLiteral("TXT_WIDTH"));
    TXT_HEIGHT = digitBox(this, QStringLiteral("TXT_HEIGHT"));
    auto* numbers = new QGridLayout;
    addNumberRow(numbers, 0,
                 {{QStringLiteral("Rahmen"), TXT_Rahmen},
                  {QStringLiteral("HSPACE"), TXT_HSpace},
                  {QStringLiteral("VSPACE"), TXT_VSpace}});
    addNumberRow(numbers, 1,
                 {{QStringLiteral("WIDTH"), TXT_WIDTH}, {QStringLiteral("HEIGHT"), TXT_HEIGHT}});
    numbers->setColumnStretch(6, 1);
    grid->addLayout(numbers, grid->rowCount(), 0, 1, 3);

    // Three columns: ohne/left/right, top/middle/bottom, text-top/text-bottom/baseline.
    auto* frame = new QGroupBox(QStringLiteral("Ausrichtung Bild"), this);
    frame->setObjectName(frameName(frame->title()));
    frame->setAccessibleName(frame->title());
    auto* options = new QGridLayout(frame);
    const auto option = [frame, options](const char* name, const char* caption, int row,
                                         int column) {
        QRadioButton* button =
            optionButton(frame, QString::fromLatin1(name), QString::fromLatin1(caption));
        options->addWidget(button, row, column);
        return button;
    };
    Opt_Standard = option("Opt_Standard", "ohne ", 0, 0);
    Opt_left = option("Opt_left", "left ", 1, 0);
    Opt_right = option("Opt_right", "right ", 2, 0);
    Opt_top = option("Opt_top", "top ", 0, 1);
    Opt_middle = option("Opt_middle", "middle ", 1, 1);
    Opt_bottom = option("Opt_bottom", "bottom ", 2, 1);
    Opt_text_top = option("Opt_text_top", "text-top ", 0, 2);
    Opt_text_bottom = option("Opt_text_bottom", "text-bottom ", 1, 2);
    Opt_baseline = option("Opt_baseline", "baseline ", 2, 2);
    grid->addWidget(frame, grid->rowCount(), 0, 1, 3);

    Bef_OK = createOkButton();
    Bef_Abbrechen = createCancelButton();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Bef_OK);
    buttons->addWidget(Bef_Abbrechen);
    grid->addLayout(buttons, grid->rowCount(), 0, 1, 3);

    const bool entities = input.entities;
    KeyFilter::install(TXT_ALT, KeyFilter::Kind::Entity, [entities] { return entities; });
    Opt_Standard->setChecked(true);
    for (QRadioButton* cssOnly : {Opt_text_top, Opt_text_bottom, Opt_baseline})
        cssOnly->setEnabled(input.css);
    connectBrowseButton(Bef_Suchen, TXT_Dateiname, input.browse,
                        [this, measure = input.measurePicture](const BrowsedFile& picked) {
                            showMeasuredSize(TXT_WIDTH, TXT_HEIGHT,
                                             measure ? measure(picked.pickedPath) : std::nullopt);
                        });
    if (input.dropped) {
        TXT_Dateiname->setText(input.dropped->fieldText);
        showMeasuredSize(TXT_WIDTH, TXT_HEIGHT,
                         input.measurePicture ? input.measurePicture(input.dropped->pickedPath)
                                              : std::nullopt);
    }
    setFixedSize(sizeHint());
}

std::array<QRadioButton*, 9> Bild::alignments() const {
    return {Opt_Standard, Opt_left,     Opt_right,       Opt_top,     Opt_middle,
            Opt_bottom,   Opt_text_top, Opt_text_bottom, Opt_baseline};
}

Bild::Result Bild::result() const {
    Result fields{TXT_Dateiname->text(), TXT_ALT->text(),   TXT_Rahmen->text(), TXT_HSpace->text(),
                  TXT_VSpace->text(),    TXT_WIDTH->text(), TXT_HEIGHT->text()};
    const auto buttons = alignments();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->isChecked())
            fields.alignment = static_cast<BildAlignment>(i);
    }
    return fields;
}
