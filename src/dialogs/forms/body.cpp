#include "dialogs/forms/body.h"

#include "dialogs/kit/dialog_form.h"
#include "insert/key_filter.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr double PaletteLeft = 2600;
constexpr double PaletteTop = 450;

QToolButton* paletteButton(QWidget* parent, const QString& name, const QString& whatItDoes) {
    return pictureButton(parent, name, QStringLiteral(":/icons/Font_Color.svg"), whatItDoes);
}

QLineEdit* marginField(QWidget* parent, const QString& name, bool css) {
    QLineEdit* field = lineEdit(parent, name, 4);
    field->setMaximumWidth(60);
    KeyFilter::install(field, KeyFilter::Kind::Margin, [css] { return css; });
    return field;
}

} // namespace

Body::Body(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Body"), QStringLiteral("BODY"), parent) {
    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    auto* grid = new QGridLayout;

    TXT_Background = lineEdit(this, QStringLiteral("TXT_Background"));
    TXT_Background->setMinimumWidth(240);
    Bef_waehlen_Background = browseButton(this, QStringLiteral("Bef_waehlen_Background"),
                                          QStringLiteral("Hintergrundbild suchen"));
    connectBrowseButton(Bef_waehlen_Background, TXT_Background, input.browse);

    const struct {
        QLineEdit*& field;
        QToolButton*& button;
        const char* name;
        const char* buttonName;
        const char* caption;
        const char* whatItDoes;
    } colours[] = {
        {TXT_BGColor, Bef_waehlen_BGColor, "TXT_BGColor", "Bef_waehlen_BGColor",
         "Hintergrundfarbe:", "Hintergrundfarbe wählen"},
        {TXT_Text, Bef_waehlen_Text, "TXT_Text", "Bef_waehlen_Text",
         "Text-Farbe:", "Textfarbe wählen"},
        {TXT_Link, Bef_waehlen_Link, "TXT_Link", "Bef_waehlen_Link",
         "Link-Farbe:", "Linkfarbe wählen"},
        {TXT_ALink, Bef_waehlen_ALink, "TXT_ALink", "Bef_waehlen_ALink",
         "Aktivierter Link:", "Farbe des aktivierten Links wählen"},
        {TXT_VLink, Bef_waehlen_VLink, "TXT_VLink", "Bef_waehlen_VLink",
         "Benutzter Link:", "Farbe des benutzten Links wählen"},
    };
    addFieldRows(grid,
                 {{QStringLiteral("Hintergrundbild:"), TXT_Background, Bef_waehlen_Background}});
    for (const auto& row : colours) {
        row.field = lineEdit(this, QLatin1String(row.name));
        row.button =
            paletteButton(this, QLatin1String(row.buttonName), QString::fromUtf8(row.whatItDoes));
        connectPaletteButton(row.button, row.field, input.chooseColour, PaletteLeft, PaletteTop);
        addFieldRows(grid, {{QString::fromUtf8(row.caption), row.field, row.button}});
    }

    const struct {
        QLineEdit*& first;
        QLineEdit*& second;
        const char* firstName;
        const char* secondName;
        const char* firstCaption;
        const char* secondCaption;
    } margins[] = {
        {TXT_Leftmargin, TXT_rechts, "TXT_Leftmargin", "TXT_rechts",
         "Seitenrand links:", "rechts:"},
        {TXT_Topmargin, TXT_unten, "TXT_Topmargin", "TXT_unten", "Seitenrand oben:", "unten:"},
    };
    for (const auto& row : margins) {
        row.first = marginField(this, QLatin1String(row.firstName), input.css);
        row.second = marginField(this, QLatin1String(row.secondName), input.css);
        auto* pair = new QHBoxLayout;
        pair->addWidget(row.first);
        pair->addSpacing(12);
        pair->addWidget(labelFor(row.second, QString::fromUtf8(row.secondCaption)));
        pair->addWidget(row.second);
        pair->addStretch();
        const int line = grid->rowCount();
        grid->addWidget(labelFor(row.first, QString::fromUtf8(row.firstCaption)), line, 0);
        grid->addLayout(pair, line, 1);
    }
    column->addLayout(grid);

    for (QLineEdit* field : {TXT_Link, TXT_ALink, TXT_VLink})
        field->setEnabled(!input.css);
    for (QToolButton* button : {Bef_waehlen_Link, Bef_waehlen_ALink, Bef_waehlen_VLink})
        button->setEnabled(!input.css);
    for (QLineEdit* field : {TXT_rechts, TXT_unten})
        field->setEnabled(input.css);

    column->addLayout(createOkCancelRow(Bef_OK, Bef_Abbrechen));
}

Body::Result Body::result() const {
    return {TXT_Background->text(), TXT_BGColor->text(), TXT_Text->text(),       TXT_Link->text(),
            TXT_ALink->text(),      TXT_VLink->text(),   TXT_Leftmargin->text(), TXT_rechts->text(),
            TXT_Topmargin->text(),  TXT_unten->text()};
}
