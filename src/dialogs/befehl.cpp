/*
 * Builds a read-only reference page: three selectable plain-text labels made from the BlockLabel
 * table, a print button and OK. Each label takes its font, its minimum height in lines and its
 * accessible description from its row. The constructor then gives all three labels the width of 80
 * fixed-pitch characters and fixes the dialog size. Printing is left to whatever handles
 * printRequested.
 */
#include "dialogs/befehl.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

// Room for lines of this many characters of the fixed-pitch font.
constexpr int LineWidthChars = 80;

struct BlockLabel {
    const char* name;
    const char* role; // the accessible description
    const char* fontName;
    int minimumLines;
};

constexpr BlockLabel blocks[] = {
    {"Bez_Syntax", "Syntax", "Courier New", 2},
    {"Bez_Funktion", "Beschreibung", "Arial", 4},
    {"Bez_Attrib", "Attribute", "Courier New", 18},
};

QLabel* blockLabel(const BlockLabel& block, const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(block.name));
    QFont face(QString::fromLatin1(block.fontName));
    face.setPointSizeF(9);
    label->setFont(face);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A CR in the page's text becomes LF, the line break the label shows.
    label->setText(QString(text).replace(u'\r', u'\n'));
    // A screen reader reads the block's text as its name, taken as it stands.
    label->setAccessibleName(label->text());
    label->setAccessibleDescription(QString::fromLatin1(block.role));
    const QFontMetrics metrics(face);
    // The minimum height is counted in whole lines of the label's own font; the attributes row,
    // for example, keeps room for 18 lines.
    label->setMinimumHeight(metrics.lineSpacing() * block.minimumLines);
    return label;
}

} // namespace

Befehl::Befehl(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Befehl"), input.page.title, parent) {
    Bez_Syntax = blockLabel(blocks[0], input.page.syntax, this);
    Bez_Funktion = blockLabel(blocks[1], input.page.description, this);
    Bez_Attrib = blockLabel(blocks[2], input.page.attributes, this);
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setPointSizeF(9);
    // The width of 80 'M's in the 9-point fixed font is applied to all three labels, whatever
    // their own font, so that they line up.
    const int width = QFontMetrics(fixed).horizontalAdvance(QString(LineWidthChars, u'M'));
    for (QLabel* label : {Bez_Syntax, Bez_Funktion, Bez_Attrib})
        label->setMinimumWidth(width);

    Bef_Drucken = createButton(QStringLiteral("Bef_Drucken"), QString());
    Bef_Drucken->setIcon(QIcon(QStringLiteral(":/icons/Drucken.svg")));
    Bef_Drucken->setAccessibleName(QStringLiteral("Drucken"));
    Bef_Drucken->setToolTip(QStringLiteral("Drucken"));
    Bef_OK = createOkButton();
    connect(Bef_Drucken, &QPushButton::clicked, this, &Befehl::printRequested);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Bez_Syntax, 0, 0, 1, 3);
    layout->addWidget(Bez_Funktion, 1, 0, 1, 3);
    layout->addWidget(Bez_Attrib, 2, 0, 1, 3);
    // Column 0 takes all spare width, which pushes the two buttons in columns 1 and 2 to the
    // right.
    layout->setColumnStretch(0, 1);
    layout->addWidget(Bef_Drucken, 3, 1);
    layout->addWidget(Bef_OK, 3, 2);
    setTabOrder(Bef_Drucken, Bef_OK);
    // The page opens with the focus on OK, so that Enter closes it.
    Bef_OK->setFocus();
    setFixedSize(sizeHint());
}
