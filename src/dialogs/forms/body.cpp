/*
 * Builds the body element dialog: a background picture field with its browse button, five colour
 * rows and two rows of paired margin fields, all added to one grid that grows row by row. The CSS
 * flag decides which rows can be edited. The link colours are editable only without CSS, and the
 * right and bottom margins only with it. The margin key filter also receives the flag. result()
 * copies each named field's text into BodyFields through the texts table, so each name there must
 * match the object name the constructor gave the widget.
 */
#include "dialogs/forms/body.h"

#include "dialogs/kit/dialog_fields.h"
#include "dialogs/kit/field_rows.h"
#include "insert/key_filter.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Rows are added in this order. Entries 2 to 4 are the link colours that FirstLinkColour picks out
// by index, so reordering the table changes which rows CSS disables.
constexpr ColourRow colours[] = {
    {"TXT_BGColor", "Bef_waehlen_BGColor", "Hintergrundfarbe:", "Hintergrundfarbe wählen"},
    {"TXT_Text", "Bef_waehlen_Text", "Text-Farbe:", "Textfarbe wählen"},
    {"TXT_Link", "Bef_waehlen_Link", "Link-Farbe:", "Linkfarbe wählen"},
    {"TXT_ALink", "Bef_waehlen_ALink", "Aktivierter Link:", "Farbe des aktivierten Links wählen"},
    {"TXT_VLink", "Bef_waehlen_VLink", "Benutzter Link:", "Farbe des benutzten Links wählen"},
};
// The link colours: the HTML form only.
constexpr int FirstLinkColour = 2;

// The margin rows: a left or top field and beside it the right or bottom one (CSS only).
constexpr struct {
    const char* first;
    const char* second;
    const char* firstCaption;
    const char* secondCaption;
} margins[] = {
    {"TXT_Leftmargin", "TXT_rechts", "Seitenrand links:", "rechts:"},
    {"TXT_Topmargin", "TXT_unten", "Seitenrand oben:", "unten:"},
};

// Lists each text field the constructor creates, by the object name it was given there, so
// result() can copy its text into the matching BodyFields member.
constexpr TextMember<BodyFields> texts[] = {
    {"TXT_Background", &BodyFields::background},
    {"TXT_BGColor", &BodyFields::backgroundColour},
    {"TXT_Text", &BodyFields::text},
    {"TXT_Link", &BodyFields::link},
    {"TXT_ALink", &BodyFields::activeLink},
    {"TXT_VLink", &BodyFields::visitedLink},
    {"TXT_Leftmargin", &BodyFields::leftMargin},
    {"TXT_rechts", &BodyFields::rightMargin},
    {"TXT_Topmargin", &BodyFields::topMargin},
    {"TXT_unten", &BodyFields::bottomMargin},
};

// The lambda captures the css flag by value, so the margin filter always sees the flag the dialog
// was built with.
QLineEdit* marginField(QWidget* parent, const char* name, bool css) {
    QLineEdit* field = lineEdit(parent, QLatin1String(name), 4);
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

    QLineEdit* background = lineEdit(this, QStringLiteral("TXT_Background"));
    background->setMinimumWidth(240);
    QToolButton* browse = browseButton(this, QStringLiteral("Bef_waehlen_Background"),
                                       QStringLiteral("Hintergrundbild suchen"));
    connectBrowseButton(browse, background, input.browse);
    addFieldRows(grid, {{QStringLiteral("Hintergrundbild:"), background, browse}});
    // An index loop rather than a range loop, because each row's position is compared with
    // FirstLinkColour.
    for (int i = 0; i < int(std::size(colours)); ++i) {
        const FieldRow row = colourRow(this, colours[i], input.chooseColour, 2600, 450);
        addFieldRows(grid, {row});
        // With css true, rows 2, 3 and 4 (link, active link, visited link) get setEnabled(false)
        // on both the field and the widget beside it; with css false every colour row stays
        // enabled.
        if (i >= FirstLinkColour) {
            row.control->setEnabled(!input.css);
            row.beside->setEnabled(!input.css);
        }
    }

    for (const auto& row : margins) {
        QLineEdit* first = marginField(this, row.first, input.css);
        QLineEdit* second = marginField(this, row.second, input.css);
        // Only the right and bottom fields depend on CSS; the left and top fields stay enabled
        // either way.
        second->setEnabled(input.css);
        auto* pair = new QHBoxLayout;
        pair->addWidget(first);
        pair->addSpacing(12);
        pair->addWidget(labelFor(second, QString::fromUtf8(row.secondCaption)));
        pair->addWidget(second);
        pair->addStretch();
        // rowCount() gives the next free row, so each margin pair lands below the colour rows
        // already in the grid.
        const int line = grid->rowCount();
        grid->addWidget(labelFor(first, QString::fromUtf8(row.firstCaption)), line, 0);
        grid->addLayout(pair, line, 1);
    }
    column->addLayout(grid);

    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    column->addLayout(createOkCancelRow(ok, cancel));
}

Body::Result Body::result() const {
    Result result;
    readTexts<Result>(*this, texts, result);
    return result;
}
