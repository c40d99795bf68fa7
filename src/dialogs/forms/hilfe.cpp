#include "dialogs/forms/hilfe.h"

#include "dialogs/kit/dialog_form.h"
#include "reference/reference_pages.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace {

constexpr int Columns = 4;
// Rows of the four visible columns; further topics scroll in from the right.
constexpr int Rows = 27;

// The topic a search selects among those that contain it: the first that starts
// with it, otherwise the first shown.
QListWidgetItem* bestMatch(const QListWidget& list, const QString& search) {
    QListWidgetItem* first = nullptr;
    for (int row = 0; row < list.count(); ++row) {
        QListWidgetItem* item = list.item(row);
        if (item->isHidden())
            continue;
        if (item->text().startsWith(search, Qt::CaseInsensitive))
            return item;
        if (!first)
            first = item;
    }
    return first;
}

} // namespace

Hilfe::Hilfe(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Hilfe"), QStringLiteral("Hilfe: HTML-Elemente"), parent) {
    TXT_Suchen = lineEdit(this, QStringLiteral("TXT_Suchen"));
    QLabel* searchLabel = labelFor(TXT_Suchen, QStringLiteral("&Suchen:"));
    Liste1 = new QListWidget(this);
    Liste1->setObjectName(QStringLiteral("Liste1"));
    Liste1->setAccessibleName(QStringLiteral("HTML-Elemente"));
    QFont listFont(QStringLiteral("Arial"));
    listFont.setPointSizeF(9);
    Liste1->setFont(listFont);
    Liste1->setFlow(QListView::TopToBottom);
    Liste1->setWrapping(true);
    Liste1->setUniformItemSizes(true);
    Liste1->setSelectionMode(QAbstractItemView::SingleSelection);
    Liste1->addItems(sortedTopics(input.topics));
    const QFontMetrics metrics(listFont);
    int widest = 0;
    for (const QString& topic : input.topics)
        widest = std::max(widest, metrics.horizontalAdvance(topic));
    const QSize cell(widest + metrics.averageCharWidth() * 4, metrics.height() + 2);
    Liste1->setGridSize(cell);
    Liste1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Liste1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int frame = 2 * Liste1->frameWidth();
    Liste1->setFixedSize(cell.width() * Columns + frame,
                         cell.height() * Rows + frame +
                             Liste1->horizontalScrollBar()->sizeHint().height());

    Bef_OK = createOkButton(false);
    Bef_Abbrechen = createCancelButton();
    auto* layout = new QGridLayout(this);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(TXT_Suchen, 1);
    layout->addLayout(searchRow, 0, 0, 1, 3);
    layout->addWidget(Liste1, 1, 0, 1, 3);
    layout->setColumnStretch(0, 1);
    layout->addWidget(Bef_OK, 2, 1);
    layout->addWidget(Bef_Abbrechen, 2, 2);
    setTabOrder(TXT_Suchen, Liste1);
    setTabOrder(Liste1, Bef_OK);
    setTabOrder(Bef_OK, Bef_Abbrechen);
    connect(Bef_OK, &QPushButton::clicked, this, &Hilfe::choose);
    connect(Liste1, &QListWidget::itemDoubleClicked, this, &Hilfe::choose);
    connect(TXT_Suchen, &QLineEdit::textChanged, this, &Hilfe::narrow);
    setFixedSize(sizeHint());
}

void Hilfe::narrow(const QString& search) {
    const QString wanted = search.trimmed();
    for (int row = 0; row < Liste1->count(); ++row) {
        QListWidgetItem* item = Liste1->item(row);
        item->setHidden(!item->text().contains(wanted, Qt::CaseInsensitive));
    }
    if (wanted.isEmpty())
        return;
    // Enter then opens this topic: the search field passes it to the default button.
    QListWidgetItem* match = bestMatch(*Liste1, wanted);
    Liste1->setCurrentItem(match);
    if (match)
        Liste1->scrollToItem(match);
    else
        Liste1->clearSelection();
}

void Hilfe::choose() {
    const QList<QListWidgetItem*> selected = Liste1->selectedItems();
    emit topicChosen(selected.isEmpty() ? QString() : selected.first()->text());
    Liste1->setFocus();
}
