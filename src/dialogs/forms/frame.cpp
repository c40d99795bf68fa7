#include "dialogs/forms/frame.h"

#include "dialogs/kit/frame_choices.h"
#include "insert/key_filter.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr OptionChoice scrollingChoices[] = {
    {"Opt_yes", "YES "},
    {"Opt_no", "NO "},
    {"Opt_auto", "AUTO "},
};

} // namespace

Frame::Frame(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Frame"), QStringLiteral("FRAME"), parent) {
    auto* column = new QVBoxLayout(this);
    auto* fields = new QGridLayout;
    TXT_Dateiname = lineEdit(this, QStringLiteral("TXT_Dateiname"));
    Bef_Suchen = browseButton(this, QStringLiteral("Bef_Suchen"), QStringLiteral("Datei suchen"));
    TXT_Framename = lineEdit(this, QStringLiteral("TXT_Framename"));
    TXT_MARGINWIDTH = lineEdit(this, QStringLiteral("TXT_MARGINWIDTH"), 4);
    KeyFilter::install(TXT_MARGINWIDTH, KeyFilter::Kind::Digit);
    TXT_MARGINHEIGHT = lineEdit(this, QStringLiteral("TXT_MARGINHEIGHT"), 4);
    KeyFilter::install(TXT_MARGINHEIGHT, KeyFilter::Kind::Digit);
    addFieldRows(fields, {{QStringLiteral("&Dateiname:"), TXT_Dateiname, Bef_Suchen},
                          {QStringLiteral("Frame&name:"), TXT_Framename},
                          {QStringLiteral("MARGIN&WIDTH"), TXT_MARGINWIDTH},
                          {QStringLiteral("MARGIN&HEIGHT"), TXT_MARGINHEIGHT}});
    column->addLayout(fields);
    auto* options = new QHBoxLayout;
    Scrolling_Frame = scrollingFrame(this, QStringLiteral("SCROLLING"), scrollingChoices);
    Opt_yes = findChild<QRadioButton*>(QStringLiteral("Opt_yes"));
    Opt_no = findChild<QRadioButton*>(QStringLiteral("Opt_no"));
    Opt_auto = findChild<QRadioButton*>(QStringLiteral("Opt_auto"));
    options->addWidget(Scrolling_Frame);
    Kontr_noresize = checkBox(this, QStringLiteral("Kontr_noresize"), QStringLiteral("NO&RESIZE "));
    options->addWidget(Kontr_noresize);
    column->addLayout(options);
    column->addLayout(createOkCancelRow(Bef_OK, Bef_Abbrechen));
    connectBrowseButton(Bef_Suchen, TXT_Dateiname, input.browse);
    fixSizeTwips(4245, 3975);
}

Frame::Result Frame::result() const {
    Result r;
    r.file = TXT_Dateiname->text();
    r.name = TXT_Framename->text();
    r.marginWidth = TXT_MARGINWIDTH->text();
    r.marginHeight = TXT_MARGINHEIGHT->text();
    r.scrolling = static_cast<Scrolling>(checkedIndex(Scrolling_Frame));
    r.noresize = Kontr_noresize->isChecked();
    return r;
}
