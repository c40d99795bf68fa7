/*
 * Builds the reference topic picker: a list whose fixed-size cells flow top to bottom and wrap
 * into columns, and a search field above it. The list is sized to show four columns of 27 rows.
 * Typing hides topics that do not match and selects the best match. choose() emits the selected
 * topic and leaves the window open. The cell width comes from the widest topic in the list font,
 * so every topic fits in one cell.
 */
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

// Visible columns only; together with Rows this fixes the list's size, not how many topics it can
// hold.
constexpr int Columns = 4;
// Rows of the four visible columns; further topics scroll in from the right.
constexpr int Rows = 27;

// The topic a search selects among those that contain it: the first that starts
// with it, otherwise the first shown.
QListWidgetItem* bestMatch(const QListWidget& list, const QString& search) {
    QListWidgetItem* first = nullptr;
    for (int row = 0; row < list.count(); ++row) {
        QListWidgetItem* item = list.item(row);
        // Topics hidden by narrow() are skipped, so any match returned is a shown one.
        if (item->isHidden())
            continue;
        // A prefix match wins at once. For example, searching "ta" over the shown "meta" and
        // "table" returns "table", even though "meta" comes first.
        if (item->text().startsWith(search, Qt::CaseInsensitive))
            return item;
        if (!first)
            first = item;
    }
    // Null when every topic is hidden.
    return first;
}

} // namespace

Hilfe::Hilfe(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Hilfe"), QStringLiteral("Hilfe: HTML-Elemente"), parent) {
    QLineEdit* search = lineEdit(this, QStringLiteral("TXT_Suchen"));
    QLabel* searchLabel = labelFor(search, QStringLiteral("&Suchen:"));
    list_ = named(new QListWidget(this), QStringLiteral("Liste1"), QStringLiteral("HTML-Elemente"));
    QFont listFont(QStringLiteral("Arial"));
    listFont.setPointSizeF(9);
    list_->setFont(listFont);
    list_->setFlow(QListView::TopToBottom);
    list_->setWrapping(true);
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // sortedTopics orders the entries. The width loop below uses the unsorted input, which has the
    // same widest entry.
    list_->addItems(sortedTopics(input.topics));
    const QFontMetrics metrics(listFont);
    int widest = 0;
    for (const QString& topic : input.topics)
        widest = std::max(widest, metrics.horizontalAdvance(topic));
    // The cell is the widest topic plus four average characters of gap, and two pixels taller than
    // a line. A widest topic of 100 px with 6 px characters gives cells 124 px wide.
    const QSize cell(widest + metrics.averageCharWidth() * 4, metrics.height() + 2);
    list_->setGridSize(cell);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With wrapping, items flow into further columns, so only a horizontal bar is needed. It is
    // always on so that its height can be counted in the fixed size.
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int frame = 2 * list_->frameWidth();
    // The list holds exactly Columns by Rows cells, plus both frame edges and the height of the
    // horizontal bar.
    list_->setFixedSize(cell.width() * Columns + frame,
                        cell.height() * Rows + frame +
                            list_->horizontalScrollBar()->sizeHint().height());

    QPushButton* ok = createOkButton(false);
    QPushButton* cancel = createCancelButton();
    auto* layout = new QGridLayout(this);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(search, 1);
    layout->addLayout(searchRow, 0, 0, 1, 3);
    layout->addWidget(list_, 1, 0, 1, 3);
    // Column 0 takes the spare width, which pushes OK and Abbrechen to the right.
    layout->setColumnStretch(0, 1);
    layout->addWidget(ok, 2, 1);
    layout->addWidget(cancel, 2, 2);
    setTabOrder(search, list_);
    setTabOrder(list_, ok);
    setTabOrder(ok, cancel);
    connect(ok, &QPushButton::clicked, this, &Hilfe::choose);
    connect(list_, &QListWidget::itemDoubleClicked, this, &Hilfe::choose);
    connect(search, &QLineEdit::textChanged, this, &Hilfe::narrow);
    // The window is fixed to the size its contents ask for.
    setFixedSize(sizeHint());
}

// Hides each topic that does not contain the trimmed search, ignoring case. An empty search shows
// all topics and leaves the selection as it was. Otherwise the best match becomes current and is
// scrolled to. With no topic shown, the current item is set to null and the selection is cleared.
void Hilfe::narrow(const QString& search) {
    const QString wanted = search.trimmed();
    for (int row = 0; row < list_->count(); ++row) {
        QListWidgetItem* item = list_->item(row);
        item->setHidden(!item->text().contains(wanted, Qt::CaseInsensitive));
    }
    if (wanted.isEmpty())
        return;
    // Enter then opens this topic: the search field passes it to the default button.
    QListWidgetItem* match = bestMatch(*list_, wanted);
    list_->setCurrentItem(match);
    if (match)
        list_->scrollToItem(match);
    else
        list_->clearSelection();
}

// Emits the first selected topic, or an empty string when none is selected, and gives focus back
// to the list. The dialog is not accepted here, so it stays open.
void Hilfe::choose() {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    emit topicChosen(selected.isEmpty() ? QString() : selected.first()->text());
    list_->setFocus();
}
