#include "dialogs/forms/iframe.h"

#include "dialogs/kit/frame_choices.h"
#include "insert/key_filter.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// In the order of IFrameAlignment.
constexpr OptionChoice alignmentChoices[] = {
    {"Opt_Standard", "Standard "},      {"Opt_left", "links (left) "},
    {"Opt_right", "rechts (right) "},   {"Opt_top", "oben (top) "},
    {"Opt_middle", "mittig (middle) "}, {"Opt_bottom", "unten (bottom) "},
};

constexpr OptionChoice scrollingChoices[] = {
    {"Opt_yes", "yes "},
    {"Opt_no", "no "},
    {"Opt_auto", "auto "},
};

QLineEdit* numberField(QWidget* parent, const char* name, KeyFilter::Kind filter) {
    QLineEdit* field = lineEdit(parent, QString::fromLatin1(name), 4);
    KeyFilter::install(field, filter);
    return field;
}

// The six alignments in two columns: the floating ones, then the vertical ones.
void inTwoColumns(QGroupBox* frame) {
    auto* grid = new QGridLayout;
    const QList<QRadioButton*> options = frame->findChildren<QRadioButton*>();
    for (qsizetype i = 0; i < options.size(); ++i)
        grid->addWidget(options[i], int(i % 3), int(i / 3));
    delete frame->layout();
    frame->setLayout(grid);
}

} // namespace

IFrame::IFrame(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("IFrame"), QStringLiteral("IFRAME"), parent) {
    using K = KeyFilter::Kind;
    auto* column = new QVBoxLayout(this);
    auto* fields = new QGridLayout;
    fields->setVerticalSpacing(3);
    TXT_Dateiname = lineEdit(this, QStringLiteral("TXT_Dateiname"));
    Bef_Suchen = browseButton(this, QStringLiteral("Bef_Suchen"), QStringLiteral("Datei suchen"));
    TXT_Framename = lineEdit(this, QStringLiteral("TXT_Framename"));
    TXT_WIDTH = numberField(this, "TXT_WIDTH", K::DigitPercent);
    TXT_HEIGHT = numberField(this, "TXT_HEIGHT", K::DigitPercent);
    TXT_MARGINWIDTH = numberField(this, "TXT_MARGINWIDTH", K::Digit);
    TXT_MARGINHEIGHT = numberField(this, "TXT_MARGINHEIGHT", K::Digit);
    addFieldRows(fields, {{QStringLiteral("&Dateiname:"), TXT_Dateiname, Bef_Suchen},
                          {QStringLiteral("Frame&name:"), TXT_Framename},
                          {QStringLiteral("&Breite des Frames:"), TXT_WIDTH},
                          {QStringLiteral("&Höhe des Frames:"), TXT_HEIGHT},
                          {QStringLiteral("&Randbreite:"), TXT_MARGINWIDTH},
                          {QStringLiteral("Randh&öhe:"), TXT_MARGINHEIGHT}});
    column->addLayout(fields);
    Kontr_Frameborder = checkBox(this, QStringLiteral("Kontr_Frameborder"),
                                 QStringLiteral("&Frame-Rahmen anzeigen "));
    column->addWidget(Kontr_Frameborder);
    auto* options = new QHBoxLayout;
    Ausrichtung = optionFrame(this, QStringLiteral("Ausrichtung"), alignmentChoices);
    Ausrichtung->setObjectName(QStringLiteral("Ausrichtung"));
    inTwoColumns(Ausrichtung);
    options->addWidget(Ausrichtung);
    Scrolling_Frame = scrollingFrame(this, QStringLiteral("Scrolling"), scrollingChoices);
    options->addWidget(Scrolling_Frame, 0, Qt::AlignTop);
    column->addLayout(options);
    column->addLayout(createOkCancelRow(Bef_OK, Bef_Abbrechen));
    connectBrowseButton(Bef_Suchen, TXT_Dateiname, input.browse);
    if (input.css) {
        TXT_MARGINWIDTH->setEnabled(false);
        TXT_MARGINHEIGHT->setEnabled(false);
        for (QRadioButton* option : Scrolling_Frame->findChildren<QRadioButton*>())
            option->setEnabled(false);
    }
    fixSizeTwips(5730, 4905);
}

IFrame::Result IFrame::result() const {
    Result r;
    r.file = TXT_Dateiname->text();
    r.name = TXT_Framename->text();
    r.width = TXT_WIDTH->text();
    r.height = TXT_HEIGHT->text();
    r.marginWidth = TXT_MARGINWIDTH->text();
    r.marginHeight = TXT_MARGINHEIGHT->text();
    r.border = Kontr_Frameborder->isChecked();
    r.alignment = static_cast<IFrameAlignment>(checkedIndex(Ausrichtung));
    r.scrolling = static_cast<Scrolling>(checkedIndex(Scrolling_Frame));
    return r;
}
