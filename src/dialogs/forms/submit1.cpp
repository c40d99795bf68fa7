#include "dialogs/forms/submit1.h"

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"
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

QLineEdit* digits(QWidget* parent, const char* name) {
    return filteredField(parent, QString::fromLatin1(name), KeyFilter::Kind::Digit, 4);
}

} // namespace

Submit1::Submit1(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Submit1"), QStringLiteral("IMAGE"), parent),
      TXT_Dateiname(lineEdit(this, QStringLiteral("TXT_Dateiname"))),
      Bef_Suchen(browseButton(this, QStringLiteral("Bef_Suchen"), QStringLiteral("Datei suchen"))),
      TXT_ALT(entityField(this, QStringLiteral("TXT_ALT"), input.umlaute)),
      TXT_Rahmen(digits(this, "TXT_Rahmen")), TXT_HSpace(digits(this, "TXT_HSpace")),
      TXT_VSpace(digits(this, "TXT_VSpace")), TXT_WIDTH(digits(this, "TXT_WIDTH")),
      TXT_HEIGHT(digits(this, "TXT_HEIGHT")),
      Ausrichtung(optionFrame(this, QStringLiteral("Ausrichtung Bild"), alignments)) {
    TXT_Rahmen->setText(QStringLiteral("0"));

    QVBoxLayout* column = formColumn(this);
    auto* grid = new QGridLayout;
    addFieldRows(grid, {{QStringLiteral("Dateiname:"), TXT_Dateiname, Bef_Suchen},
                        {QStringLiteral("Alternativer Text:"), TXT_ALT}});
    column->addLayout(grid);
    auto* sides = new QHBoxLayout;
    auto* sizes = new QGridLayout;
    addFieldRows(sizes, {{QStringLiteral("Rahmen"), TXT_Rahmen},
                         {QStringLiteral("HSPACE"), TXT_HSpace},
                         {QStringLiteral("WIDTH"), TXT_WIDTH}});
    sizes->addWidget(labelFor(TXT_VSpace, QStringLiteral("VSPACE")), 1, 2);
    sizes->addWidget(TXT_VSpace, 1, 3);
    sizes->addWidget(labelFor(TXT_HEIGHT, QStringLiteral("HEIGHT")), 2, 2);
    sizes->addWidget(TXT_HEIGHT, 2, 3);
    sides->addLayout(sizes);
    sides->addWidget(Ausrichtung);
    QPushButton* ok = createOkButton();
    addButtonRow(column, ok, createCancelButton(), sides);

    connectBrowseButton(Bef_Suchen, TXT_Dateiname, input.browse,
                        [this, measure = input.measurePicture](const BrowsedFile& file) {
                            showMeasuredSize(TXT_WIDTH, TXT_HEIGHT, measure(file.pickedPath));
                        });
    fixSizeTwips(6045, 3525);
}

Submit1::Result Submit1::result() const {
    Result r;
    r.src = TXT_Dateiname->text();
    r.alt = TXT_ALT->text();
    r.border = TXT_Rahmen->text();
    r.hspace = TXT_HSpace->text();
    r.vspace = TXT_VSpace->text();
    r.width = TXT_WIDTH->text();
    r.height = TXT_HEIGHT->text();
    r.align = static_cast<ImageAlign>(checkedIndex(Ausrichtung));
    return r;
}
