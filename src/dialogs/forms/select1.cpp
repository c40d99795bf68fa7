#include "dialogs/forms/select1.h"

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString defaultRows = QStringLiteral("4");

} // namespace

Select1::Select1(const Input&, QWidget* parent)
    : TessilorDialog(QStringLiteral("Select1"), QStringLiteral("SELECT"), parent),
      TXT_Name(nameField(this)),
      Opt_Pull_Down(optionButton(this, QStringLiteral("Opt_Pull_Down"),
                                 QStringLiteral("Pull-Down-Listenfeld "))),
      Opt_Auswahl(optionButton(this, QStringLiteral("Opt_Auswahl"),
                               QStringLiteral("Auswahl-Listenfeld "))) {
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    TXT_Size = filteredField(frame, QStringLiteral("TXT_Size"), KeyFilter::Kind::Digit, 4);
    Kontr_multiple = checkBox(frame, QStringLiteral("Kontr_multiple"),
                              QStringLiteral("Mehrfachauswahl zulassen "));
    Kontr_disabled = checkBox(this, QStringLiteral("Kontr_disabled"), DisabledCaption);
    Kontr_required = checkBox(this, QStringLiteral("Kontr_required"), RequiredCaption);
    Opt_Pull_Down->setChecked(true);
    TXT_Size->setText(defaultRows);
    TXT_Size->setEnabled(false);
    Kontr_multiple->setEnabled(false);
    TXT_Size->installEventFilter(this);

    QVBoxLayout* column = formColumn(this);
    auto* grid = new QGridLayout;
    addFieldRows(grid, {{QStringLiteral("Objektname:"), TXT_Name}});
    column->addLayout(grid);
    column->addWidget(Opt_Pull_Down);
    column->addWidget(Opt_Auswahl);
    auto* inFrame = new QVBoxLayout(frame);
    inFrame->addLayout(fieldLine({{QStringLiteral("Anzahl der Zeilen:"), TXT_Size}}));
    inFrame->addWidget(Kontr_multiple);
    column->addWidget(frame);
    column->addWidget(Kontr_disabled);
    column->addWidget(Kontr_required);
    QPushButton* ok = createOkButton();
    addButtonRow(column, ok, createCancelButton());

    connect(Opt_Auswahl, &QRadioButton::toggled, this, [this](bool listBox) {
        TXT_Size->setEnabled(listBox);
        Kontr_multiple->setEnabled(listBox);
        if (listBox) {
            TXT_Size->setFocus();
        } else {
            TXT_Size->setText(defaultRows);
            Kontr_multiple->setChecked(false);
        }
    });
    fixSizeTwips(3615, 4155);
}

bool Select1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TXT_Size && event->type() == QEvent::FocusOut)
        TXT_Size->setText(listBoxSize(TXT_Size->text()));
    return TessilorDialog::eventFilter(watched, event);
}

Select1::Result Select1::result() const {
    Result r;
    r.name = TXT_Name->text();
    r.listBox = Opt_Auswahl->isChecked();
    r.size = TXT_Size->text();
    r.multiple = Kontr_multiple->isChecked();
    r.disabled = Kontr_disabled->isChecked();
    r.required = Kontr_required->isChecked();
    return r;
}
