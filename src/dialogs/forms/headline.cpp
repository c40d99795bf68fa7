/*
 * Builds the heading dialog: a text field filled with the editor's selection, a frame of six
 * levels and an alignment frame. result() returns the text, the level and the alignment as
 * HeadlineFields.
 */
#include "dialogs/forms/headline.h"

#include "dialogs/kit/alignment_choices.h"
#include "dialogs/kit/dialog_fields.h"
#include "dialogs/kit/dialog_form.h"
#include "insert/key_filter.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr OptionChoice levelChoices[] = {
    {"Opt_Ebene1", "Ebene 1 "}, {"Opt_Ebene2", "Ebene 2 "}, {"Opt_Ebene3", "Ebene 3 "},
    {"Opt_Ebene4", "Ebene 4 "}, {"Opt_Ebene5", "Ebene 5 "}, {"Opt_Ebene6", "Ebene 6 "},
};

} // namespace

Headline::Headline(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Headline"), QStringLiteral("Headline"), parent) {
    auto* column = new QVBoxLayout(this);
    // SetFixedSize makes the window take the size of its layout, so the user cannot resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);
    auto* fields = new QGridLayout;
    QLineEdit* text = lineEdit(this, QStringLiteral("TXT_Headline"));
    text->setText(input.selection);
    text->setMinimumWidth(280);
    // input.entities is captured by value, so the filter's switch stays as it was when the dialog
    // was built.
    KeyFilter::install(text, KeyFilter::Kind::Entity, [on = input.entities] { return on; });
    addFieldRows(fields, {{QStringLiteral("Überschrift-Text:"), text}});
    column->addLayout(fields);

    auto* frames = new QHBoxLayout;
    // Kept as members because result() reads their checked indexes.
    Gliederungsebene = optionFrame(this, QStringLiteral("Gliederungsebene"), levelChoices);
    Ausrichtung = optionFrame(this, QStringLiteral("Ausrichtung"), alignmentChoices);
    frames->addWidget(Gliederungsebene);
    // AlignTop keeps the alignment frame at the top of the row instead of centring it beside the
    // level frame.
    frames->addWidget(Ausrichtung, 0, Qt::AlignTop);
    column->addLayout(frames);

    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    column->addLayout(createOkCancelRow(ok, cancel));
}

Headline::Result Headline::result() const {
    // Levels count from 1: index 0, Opt_Ebene1, gives level 1, and index 5 gives 6. The alignment
    // index goes through alignmentAt.
    return {textIn(*this, "TXT_Headline"), checkedIndex(Gliederungsebene) + 1,
            alignmentAt(checkedIndex(Ausrichtung))};
}
