#include "dialogs/forms/befehl.h"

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
    int minimumLines;
};

constexpr BlockLabel blocks[] = {
    {"Bez_Syntax", "Syntax", "Courier New", 2},
    {"Bez_Funktion", "Beschreibung", "Arial", 4},
    {"Bez_Einordnung", "Einordnung", "Courier New", 0},
    {"Bez_Attrib", "Attribute", "Courier New", 18},
};

// Shows the text with its line breaks; a screen reader reads it as the block's name,
// taken as it stands.
void showBlock(QLabel* block, const QString& text) {
    block->setText(QString(text).replace(u'\r', u'\n'));
    block->setAccessibleName(block->text());
}

// "Siehe auch:" and the topics as links; a link's target is the topic, encoded.
QString seeAlsoText(const QStringList& topics) {
    QStringList links;
    for (const QString& topic : topics)
        links << QStringLiteral("<a href=\"%1\">%2</a>")
                     .arg(QString::fromLatin1(QUrl::toPercentEncoding(topic)),
                          topic.toHtmlEscaped());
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
    Bez_Syntax = blockLabel(blocks[0], this);
    Bez_Funktion = blockLabel(blocks[1], this);
    Bez_Einordnung = blockLabel(blocks[2], this);
    Bez_Attrib = blockLabel(blocks[3], this);
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setPointSizeF(9);
    const int width = QFontMetrics(fixed).horizontalAdvance(QString(LineWidthChars, u'M'));
    for (QLabel* label : {Bez_Syntax, Bez_Funktion, Bez_Einordnung, Bez_Attrib})
        label->setMinimumWidth(width);
    attributeArea_ = new QScrollArea(this);
    attributeArea_->setWidget(Bez_Attrib);
    attributeArea_->setFrameShape(QFrame::NoFrame);
    attributeArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    attributeArea_->setFocusPolicy(Qt::NoFocus);

    Bez_Siehe_auch = new QLabel(this);
    Bez_Siehe_auch->setObjectName(QStringLiteral("Bez_Siehe_auch"));
    Bez_Siehe_auch->setAccessibleName(QStringLiteral("Siehe auch"));
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(9);
    Bez_Siehe_auch->setFont(arial);
    Bez_Siehe_auch->setTextFormat(Qt::RichText);
    Bez_Siehe_auch->setWordWrap(true);
    Bez_Siehe_auch->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                            Qt::LinksAccessibleByKeyboard);
    // Queued: the new page replaces the label's text, which must not happen while the
    // label is still handling the click or key that followed the link.
    connect(
        Bez_Siehe_auch, &QLabel::linkActivated, this,
        [this](const QString& link) {
            emit topicRequested(QUrl::fromPercentEncoding(link.toLatin1()));
        },
        Qt::QueuedConnection);

    Bef_Drucken = createButton(QStringLiteral("Bef_Drucken"), QString());
    Bef_Drucken->setIcon(QIcon(QStringLiteral(":/icons/Drucken.svg")));
    Bef_Drucken->setAccessibleName(QStringLiteral("Drucken"));
    Bef_Drucken->setToolTip(QStringLiteral("Drucken"));
    Bef_OK = createOkButton();
    connect(Bef_Drucken, &QPushButton::clicked, this, &Befehl::printRequested);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Bez_Syntax, 0, 0, 1, 3);
    layout->addWidget(Bez_Funktion, 1, 0, 1, 3);
    layout->addWidget(Bez_Einordnung, 2, 0, 1, 3);
    layout->addWidget(attributeArea_, 3, 0, 1, 3);
    layout->addWidget(Bez_Siehe_auch, 4, 0, 1, 3);
    layout->setColumnStretch(0, 1);
    layout->addWidget(Bef_Drucken, 5, 1);
    layout->addWidget(Bef_OK, 5, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(Bez_Siehe_auch, Bef_Drucken);
    setTabOrder(Bef_Drucken, Bef_OK);
    // The page opens with the focus on OK, so that Enter closes it.
    Bef_OK->setFocus();
    showPage(input.page);
}

void Befehl::showPage(const ReferencePage& page) {
    page_ = page;
    setWindowTitle(page.title);
    showBlock(Bez_Syntax, page.syntax);
    showBlock(Bez_Funktion, page.description);
    showBlock(Bez_Einordnung, page.classification);
    Bez_Einordnung->setVisible(!page.classification.isEmpty());
    showBlock(Bez_Attrib, page.attributes);
    Bez_Siehe_auch->setText(seeAlsoText(page.seeAlso));
    Bez_Siehe_auch->setVisible(!page.seeAlso.isEmpty());
    Bez_Attrib->resize(Bez_Attrib->sizeHint().expandedTo(Bez_Attrib->minimumSize()));
    const int shownHeight = QFontMetrics(Bez_Attrib->font()).lineSpacing() * AttributeLinesShown;
    const bool scrolls = Bez_Attrib->height() > shownHeight;
    attributeArea_->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn
                                                       : Qt::ScrollBarAlwaysOff);
    attributeArea_->setFixedSize(Bez_Attrib->width() +
                                     attributeArea_->verticalScrollBar()->sizeHint().width(),
                                 std::min(Bez_Attrib->height(), shownHeight));
}
