/*
 * Shows one reference page in a fixed-size dialog. It has four plain-text blocks for syntax,
 * description, classification and attributes, a rich-text line of "Siehe auch" links, and Print
 * and OK buttons. The constructor builds empty blocks from the blocks table and lays them out
 * once. showPage fills them, hides the classification and the links when they are empty, and
 * resizes the attribute scroll area, so it can be called again to switch pages in the same window.
 * Link clicks and Print become signals for the owner to handle.
 */
#include "dialogs/forms/befehl.h"

#include "dialogs/kit/dialog_form.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>

namespace {

// Room for lines of this many characters of the fixed-pitch font.
constexpr int LineWidthChars = 80;
// The attribute block scrolls beyond this many lines.
constexpr int AttributeLinesShown = 32;

struct BlockLabel {
    const char* name;
    const char* role; // the accessible description
    const char* fontName;
    // Lines of the block's own font kept as its minimum height; zero lets the block shrink to its
    // text.
    int minimumLines;
};

// The constructor takes these entries by position 0 to 3, so the order must stay syntax,
// description, classification, attributes.
constexpr BlockLabel blocks[] = {
    {"Bez_Syntax", "Syntax", "Courier New", 2},
    {"Bez_Funktion", "Beschreibung", "Arial", 4},
    {"Bez_Einordnung", "Einordnung", "Courier New", 0},
    {"Bez_Attrib", "Attribute", "Courier New", 18},
};

// Shows the text with its line breaks; a screen reader reads it as the block's name,
// taken as it stands.
void showBlock(QLabel* block, const QString& text) {
    // Each CR becomes an LF, so a CR LF pair gives two line breaks: "a\r\nb" turns into "a\n\nb".
    block->setText(QString(text).replace(u'\r', u'\n'));
    block->setAccessibleName(block->text());
}

// "Siehe auch:" and the topics as links; a link's target is the topic, encoded.
QString seeAlsoText(const QStringList& topics) {
    QStringList links;
    // The href is percent-encoded so spaces, quotes or commas in a topic survive as a link target,
    // and the slot decodes it back. The shown text is HTML-escaped because the label renders rich
    // text.
    for (const QString& topic : topics)
        links << QStringLiteral("<a href=\"%1\">%2</a>")
                     .arg(QString::fromLatin1(QUrl::toPercentEncoding(topic)),
                          topic.toHtmlEscaped());
    // With no topics this is just "Siehe auch: ", which showPage hides.
    return QStringLiteral("Siehe auch: ") + links.join(QStringLiteral(", "));
}

// An empty block; the page fills it.
QLabel* blockLabel(const BlockLabel& block, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(block.name));
    label->setAccessibleDescription(QString::fromLatin1(block.role));
    QFont face(QString::fromLatin1(block.fontName));
    face.setPointSizeF(9);
    label->setFont(face);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QFontMetrics metrics(face);
    label->setMinimumHeight(metrics.lineSpacing() * block.minimumLines);
    return label;
}

} // namespace

Befehl::Befehl(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Befehl"), input.page.title, parent) {
    syntax_ = blockLabel(blocks[0], this);
    description_ = blockLabel(blocks[1], this);
    classification_ = blockLabel(blocks[2], this);
    attributes_ = blockLabel(blocks[3], this);
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setPointSizeF(9);
    // The width of 80 'M's in 9-point Courier New is given to all four blocks, the Arial
    // description too, so they line up.
    const int width = QFontMetrics(fixed).horizontalAdvance(QString(LineWidthChars, u'M'));
    for (QLabel* label : {syntax_, description_, classification_, attributes_})
        label->setMinimumWidth(width);
    attributeArea_ = new QScrollArea(this);
    attributeArea_->setWidget(attributes_);
    attributeArea_->setFrameShape(QFrame::NoFrame);
    attributeArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    attributeArea_->setFocusPolicy(Qt::NoFocus);

    seeAlso_ =
        named(new QLabel(this), QStringLiteral("Bez_Siehe_auch"), QStringLiteral("Siehe auch"));
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(9);
    seeAlso_->setFont(arial);
    seeAlso_->setTextFormat(Qt::RichText);
    seeAlso_->setWordWrap(true);
    seeAlso_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Queued: the new page replaces the label's text, which must not happen while the
    // label is still handling the click or key that followed the link.
    connect(
        seeAlso_, &QLabel::linkActivated, this,
        [this](const QString& link) {
            emit topicRequested(QUrl::fromPercentEncoding(link.toLatin1()));
        },
        Qt::QueuedConnection);

    QPushButton* print = createButton(QStringLiteral("Bef_Drucken"), QString());
    print->setIcon(QIcon(QStringLiteral(":/icons/Drucken.svg")));
    print->setAccessibleName(QStringLiteral("Drucken"));
    print->setToolTip(QStringLiteral("Drucken"));
    QPushButton* ok = createOkButton();
    connect(print, &QPushButton::clicked, this, [this, ok] {
        emit printRequested();
        ok->setFocus();
    });

    auto* layout = new QGridLayout(this);
    layout->addWidget(syntax_, 0, 0, 1, 3);
    layout->addWidget(description_, 1, 0, 1, 3);
    layout->addWidget(classification_, 2, 0, 1, 3);
    layout->addWidget(attributeArea_, 3, 0, 1, 3);
    layout->addWidget(seeAlso_, 4, 0, 1, 3);
    layout->setColumnStretch(0, 1);
    layout->addWidget(print, 5, 1);
    layout->addWidget(ok, 5, 2);
    // With SetFixedSize the dialog follows the layout's size hint, so it grows or shrinks when
    // showPage changes the blocks.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(seeAlso_, print);
    setTabOrder(print, ok);
    // The page opens with the focus on OK, so that Enter closes it.
    ok->setFocus();
    showPage(input.page);
}

void Befehl::showPage(const ReferencePage& page) {
    page_ = page;
    setWindowTitle(page.title);
    showBlock(syntax_, page.syntax);
    showBlock(description_, page.description);
    showBlock(classification_, page.classification);
    classification_->setVisible(!page.classification.isEmpty());
    showBlock(attributes_, page.attributes);
    seeAlso_->setText(seeAlsoText(page.seeAlso));
    seeAlso_->setVisible(!page.seeAlso.isEmpty());
    // The label is sized to its text but never below its 18-line minimum before the scroll area is
    // measured against it.
    attributes_->resize(attributes_->sizeHint().expandedTo(attributes_->minimumSize()));
    const int shownHeight = QFontMetrics(attributes_->font()).lineSpacing() * AttributeLinesShown;
    const bool scrolls = attributes_->height() > shownHeight;
    attributeArea_->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn
                                                       : Qt::ScrollBarAlwaysOff);
    // The width always reserves room for the vertical bar, whether or not it shows, and the height
    // is capped at 32 lines. For example, 40 lines of attributes show 32 lines with a bar, while
    // 10 lines show the 18-line minimum without one.
    attributeArea_->setFixedSize(attributes_->width() +
                                     attributeArea_->verticalScrollBar()->sizeHint().width(),
                                 std::min(attributes_->height(), shownHeight));
}
