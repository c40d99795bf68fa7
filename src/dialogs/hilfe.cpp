/*
 * Builds the element help list. The topics are sorted into a fixed-size list that wraps into four
 * columns, with OK and Cancel below it. OK or a double-click calls choose, which emits topicChosen
 * with the selected topic and gives the focus back to the list.
 */
#include "dialogs/hilfe.h"

#include "reference/reference_pages.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr int Columns = 4;

} // namespace

Hilfe::Hilfe(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Hilfe"), QStringLiteral("Hilfe: HTML-Elemente"), parent) {
    Liste1 = new QListWidget(this);
    Liste1->setObjectName(QStringLiteral("Liste1"));
    Liste1->setAccessibleName(QStringLiteral("HTML-Elemente"));
    QFont listFont(QStringLiteral("Arial"));
    listFont.setPointSizeF(9);
    Liste1->setFont(listFont);
    // Items run from top to bottom and wrap into the next column, so with the horizontal scroll
    // bar off the list reads column by column.
    Liste1->setFlow(QListView::TopToBottom);
    Liste1->setWrapping(true);
    Liste1->setUniformItemSizes(true);
    Liste1->setSelectionMode(QAbstractItemView::SingleSelection);
    Liste1->addItems(sortedTopics(input.topics));
    const QFontMetrics metrics(listFont);
    int widest = 0;
    for (const QString& topic : input.topics)
        widest = std::max(widest, metrics.horizontalAdvance(topic));
    // Each cell is the widest topic plus four average character widths, and two pixels taller than
    // a line. Everything is measured with the list's own font, so the grid matches the drawn text.
    const QSize cell(widest + metrics.averageCharWidth() * 4, metrics.height() + 2);
    Liste1->setGridSize(cell);
    // Every topic fits into the four columns, with a row to spare.
    const int rows = int(input.topics.size() + Columns - 1) / Columns + 1;
    // frameWidth covers one edge, so it is doubled to cover both sides in each direction.
    const int frame = 2 * Liste1->frameWidth();
    Liste1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Liste1->setFixedSize(cell.width() * Columns + frame, cell.height() * rows + frame);

    Bef_OK = createOkButton(false);
    Bef_Abbrechen = createCancelButton();
    auto* layout = new QGridLayout(this);
    layout->addWidget(Liste1, 0, 0, 1, 3);
    layout->setColumnStretch(0, 1);
    layout->addWidget(Bef_OK, 1, 1);
    layout->addWidget(Bef_Abbrechen, 1, 2);
    setTabOrder(Liste1, Bef_OK);
    setTabOrder(Bef_OK, Bef_Abbrechen);
    connect(Bef_OK, &QPushButton::clicked, this, &Hilfe::choose);
    connect(Liste1, &QListWidget::itemDoubleClicked, this, &Hilfe::choose);
    setFixedSize(sizeHint());
}

void Hilfe::choose() {
    const QList<QListWidgetItem*> selected = Liste1->selectedItems();
    // With nothing selected, an empty string is emitted.
    emit topicChosen(selected.isEmpty() ? QString() : selected.first()->text());
    Liste1->setFocus();
}
