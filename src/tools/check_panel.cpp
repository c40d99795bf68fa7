/*
 * Shows HTML check findings in a bottom dock and keeps them current while the dock is visible. An
 * editor change restarts a single-shot pause timer, the timer calls startCheck, and startCheck
 * copies the text and settings into a CheckInput for BackgroundCheck, whose finished signal
 * reaches showFindings. FindingsModel holds the findings; list selection drives the fix button,
 * activation jumps to the tag, and Ctrl+. or the button applies a quick fix. A fix is applied only
 * after its recorded bytes are found unchanged in the editor, and the text is then checked again
 * at once.
 */
#include "tools/check_panel.h"

#include "editor/command_registry.h"
#include "editor/editor_control.h"
#include "editor/global.h"
#include "editor/window_frame.h"
#include "editor/window_texts.h"
#include "platform/picture_size.h"
#include "platform/twips.h"
#include "settings/settings_files.h"
#include "tools/background_check.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace {

// How long the text must rest after a change before it is checked again.
constexpr int checkPause = 500;
// Default panel height, used when Pruefen.ini holds no positive number; at 96 dpi, 2400 twips are
// 2400 / 1440 inch, which is 160 pixels.
constexpr double defaultHeightTwips = 2400;
// Indexed by the severity's numeric value in data, so severities 0, 1 and 2 get the critical,
// warning and information icons.
constexpr QStyle::StandardPixmap severityIcons[] = {
    QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxInformation};

// Gets the whole document as UTF-8 by asking for a piece from 0 up to the largest possible size.
QByteArrayView documentBytes(const EditorControl& editor) {
    return editor.utf8Piece(0, std::numeric_limits<qsizetype>::max());
}

// Only a key with no modifiers counts, except the keypad modifier, so Shift+F1 or Ctrl+Esc pass
// through.
bool isPlainKey(const QEvent* event, int key) {
    const auto* press = static_cast<const QKeyEvent*>(event);
    return press->key() == key && (press->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

// A full reset makes views drop their indexes into the old list; the modelReset signal also
// triggers the panel's currentChanged.
void FindingsModel::setFindings(QList<Finding> findings) {
    beginResetModel();
    findings_ = std::move(findings);
    endResetModel();
}

// Returns null for an invalid index or a row past the end, so callers can pass any row number
// through index().
const Finding* FindingsModel::finding(const QModelIndex& index) const {
    return index.isValid() && index.row() < findings_.size() ? &findings_[index.row()] : nullptr;
}

// A flat list: only the invisible root has rows.
int FindingsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(findings_.size());
}

// Display text reads, for example, "Zeile 3, Spalte 7: " followed by the message; screen readers
// get the line and message, and the tooltip gets the severity name.
QVariant FindingsModel::data(const QModelIndex& index, int role) const {
    const Finding* f = finding(index);
    if (!f)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return QStringLiteral("Zeile %1, Spalte %2: %3")
            .arg(f->line)
            .arg(f->column)
            .arg(f->message);
    case Qt::DecorationRole:
        return QApplication::style()->standardIcon(
            severityIcons[static_cast<std::size_t>(f->severity)]);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return severityName(f->severity);
    case Qt::AccessibleTextRole:
        return QStringLiteral("Zeile %1: %2").arg(f->line).arg(f->message);
    default:
        return {};
    }
}

CheckPanel::CheckPanel(const CommandContext& context, QMainWindow& window,
                       std::function<void(const QString& element)> showReference)
    : QDockWidget(&window), c_(context), window_(window), showReference_(std::move(showReference)) {
    setObjectName(QStringLiteral("Pruefergebnis"));
    setWindowTitle(QStringLiteral("Prüfergebnis"));
    setAccessibleName(QStringLiteral("Prüfergebnis"));
    setFeatures(QDockWidget::DockWidgetClosable);
    setAllowedAreas(Qt::BottomDockWidgetArea);

    auto* content = new QWidget(this);
    auto* layout = new QHBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    model_ = new FindingsModel(this);
    list_ = new QListView(content);
    list_->setObjectName(QStringLiteral("Befunde"));
    list_->setAccessibleName(QStringLiteral("Befunde"));
    // The model is set before currentChanged is connected below, because selectionModel() is only
    // the list's own model after setModel.
    list_->setModel(model_);
    list_->setUniformItemSizes(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The filter handles F1 for the element reference and Esc to return to the editor.
    list_->installEventFilter(this);
    setFocusProxy(list_);
    fixButton_ = new QPushButton(QStringLiteral("&Beheben"), content);
    fixButton_->setObjectName(QStringLiteral("Bef_Beheben"));
    fixButton_->setAccessibleName(QStringLiteral("Beheben"));
    fixButton_->setEnabled(false);
    layout->addWidget(list_, 1);
    layout->addWidget(fixButton_, 0, Qt::AlignTop);
    setWidget(content);

    auto* fixKey = new QShortcut(QKeySequence(QStringLiteral("Ctrl+.")), this);
    // The shortcut works only while focus is inside this panel, so Ctrl+. in the editor is not
    // taken.
    fixKey->setContext(Qt::WidgetWithChildrenShortcut);
    const auto fixCurrent = [this] { fix(list_->currentIndex().row()); };
    connect(fixKey, &QShortcut::activated, this, fixCurrent);
    connect(fixButton_, &QPushButton::clicked, this, fixCurrent);
    connect(list_, &QListView::activated, this,
            [this](const QModelIndex& index) { goTo(index.row()); });
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CheckPanel::currentChanged);
    // A reset clears the current row, so the fix button must be updated here as well.
    connect(model_, &QAbstractItemModel::modelReset, this, &CheckPanel::currentChanged);

    pause_ = new QTimer(this);
    pause_->setSingleShot(true);
    pause_->setInterval(checkPause);
    connect(pause_, &QTimer::timeout, this, &CheckPanel::startCheck);
    connect(&c_.editor, &EditorControl::changed, this, &CheckPanel::checkAfterPause);
    // The counts label sits in the window's status bar, not in the panel, and stays hidden until a
    // result gives it text.
    counts_ = new QLabel(window.statusBar());
    counts_->setObjectName(QStringLiteral("Pruefung"));
    counts_->setAccessibleName(QStringLiteral("Prüfergebnis"));
    counts_->setTextFormat(Qt::PlainText);
    window.statusBar()->addWidget(counts_);
    counts_->hide();
    // Closing the panel hides the counts and drops a pending pause; a check already running still
    // finishes and updates the list.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        counts_->setVisible(visible && !counts_->text().isEmpty());
        if (!visible)
            pause_->stop();
    });
    check_ = new BackgroundCheck(this);
    connect(check_, &BackgroundCheck::finished, this, &CheckPanel::showFindings);

    window.addDockWidget(Qt::BottomDockWidgetArea, this);
    hide();
}

CheckPanel::~CheckPanel() = default;

void CheckPanel::registerCommands() {
    c_.commands.add(QStringLiteral("Men_Pruefen"), [this] { Men_Pruefen(); });
}

bool CheckPanel::checking() const {
    // True while a check runs in the worker or a pause before the next one is pending.
    return check_->busy() || pause_->isActive();
}

QString CheckPanel::heightFile() const {
    return c_.global.Programmpfad + QStringLiteral("Pruefen.ini");
}

void CheckPanel::Men_Pruefen() {
    if (!isVisible()) {
        double twips = defaultHeightTwips;
        const QStringList lines = settings::readLines(heightFile(), 1);
        bool number = false;
        if (const double stored = lines.value(0).trimmed().toDouble(&number); number && stored > 0)
            twips = stored;
        show();
        window_.resizeDocks({this}, {twipsToPixels(twips, c_.window.logicalDpiY())}, Qt::Vertical);
    }
    pause_->stop();
    startCheck();
    list_->setFocus();
}

// Changes while the panel is closed start nothing. Each change restarts the single-shot timer, so
// a check starts 500 ms after the last change.
void CheckPanel::checkAfterPause() {
    if (isVisible())
        pause_->start();
}

// The height is taken only while visible, so the size of a hidden dock is never remembered.
void CheckPanel::resizeEvent(QResizeEvent* event) {
    QDockWidget::resizeEvent(event);
    if (isVisible())
        shownHeight_ = height();
}

// Nothing is written unless the panel was shown. For example, 160 pixels at 96 dpi are stored as
// 2400 twips.
void CheckPanel::saveHeight() {
    if (shownHeight_ <= 0)
        return;
    const double twips = pixelsToTwips(shownHeight_, c_.window.logicalDpiY());
    settings::writeLines(heightFile(), {QString::number(qRound(twips))});
}

void CheckPanel::startCheck() {
    CheckInput input;
    input.utf8 = documentBytes(c_.editor).toByteArray();
    // An untitled document has no folder, so relative paths in it are not resolved against one.
    if (c_.frame.caption() != untitledCaption)
        input.documentFolder = QFileInfo(c_.global.Dateipfad).absolutePath();
    input.encoding =
        c_.frame.isChecked(Switch::Men_UTF8) ? SaveEncoding::Utf8 : SaveEncoding::Windows1252;
    // The check runs in a worker that the panel waits for when it closes: a read that
    // hangs must not hold it.
    input.pictureSize = [](const QString& path) { return pictureSizeWithin(path); };
    check_->start(std::move(input));
}

// Keeps the cursor near its old row. If row 8 was current and only 5 findings remain, row 4
// becomes current; if no row was current, none is chosen.
void CheckPanel::showFindings(const QList<Finding>& findings) {
    const int row = list_->currentIndex().row();
    model_->setFindings(findings);
    if (row >= 0 && model_->rowCount() > 0)
        list_->setCurrentIndex(model_->index(std::min(row, model_->rowCount() - 1)));
    const QString counts = findingCounts(findings);
    setWindowTitle(QStringLiteral("Prüfergebnis: ") + counts);
    counts_->setText(counts);
    counts_->setAccessibleDescription(counts);
    counts_->setVisible(isVisible());
    emit checked();
}

void CheckPanel::currentChanged() {
    const Finding* f = model_->finding(list_->currentIndex());
    // The button works only for a finding that carries a fix, and its tooltip names that fix.
    fixButton_->setEnabled(f && f->fix);
    fixButton_->setToolTip(f && f->fix ? f->fix->caption : QString());
    fixButton_->setAccessibleDescription(fixButton_->toolTip());
}

void CheckPanel::goTo(int row) {
    const Finding* f = model_->finding(model_->index(row));
    if (!f)
        return;
    // Tag offsets come from the last check and the text may have shrunk since, so both are clamped
    // to the current length.
    const qsizetype length = documentBytes(c_.editor).size();
    const long start = static_cast<long>(std::min(f->tagStart, length));
    const long end = static_cast<long>(std::min(f->tagEnd, length));
    c_.frame.showEditorTab();
    // Selects from tagStart to tagEnd, which leaves the caret at the end of the tag.
    c_.editor.SendScintilla(QsciScintillaBase::SCI_SETSEL, start, end);
    c_.editor.setFocus();
}

// Before editing, checks that the tag bytes still sit at tagStart. Each edit's range must be as
// long as its before bytes and still hold them. A single mismatch cancels the whole fix.
void CheckPanel::fix(int row) {
    const Finding* f = model_->finding(model_->index(row));
    if (!f || !f->fix)
        return;
    const QuickFix& repair = *f->fix;
    const QByteArrayView text = documentBytes(c_.editor);
    const auto reads = [&text](qsizetype start, const QByteArray& bytes) {
        return start + bytes.size() <= text.size() && text.sliced(start, bytes.size()) == bytes;
    };
    const bool unchanged =
        reads(repair.tagStart, repair.tag) &&
        std::all_of(repair.edits.begin(), repair.edits.end(), [&reads](const ByteEdit& edit) {
            return edit.end - edit.start == edit.before.size() && reads(edit.start, edit.before);
        });
    if (!unchanged) {
        // The text changed since the check: check again instead of guessing.
        window_.statusBar()->showMessage(
            QStringLiteral("Der Text wurde seit der Prüfung geändert; er wird neu geprüft."));
        startCheck();
        return;
    }
    const QList<ByteEdit> edits = repair.edits;
    c_.editor.SendScintilla(QsciScintillaBase::SCI_BEGINUNDOACTION);
    // Replaces from the last edit to the first, so for edits listed in ascending order each
    // replacement leaves the offsets of those not yet applied unchanged.
    for (auto edit = edits.crbegin(); edit != edits.crend(); ++edit) {
        c_.editor.SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE,
                                static_cast<unsigned long>(edit->start),
                                static_cast<long>(edit->end));
        c_.editor.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET,
                                static_cast<unsigned long>(edit->after.size()),
                                edit->after.constData());
    }
    c_.editor.SendScintilla(QsciScintillaBase::SCI_ENDUNDOACTION);
    // The edits restart the pause timer through the editor's change signal; it is stopped because
    // the check runs now.
    pause_->stop();
    startCheck();
}

// On ShortcutOverride, F1 is accepted so no window shortcut takes it, and the key then arrives as
// a KeyPress, which opens the reference. When the current finding names no element, F1 is left to
// the default handling. Esc acts only on KeyPress.
bool CheckPanel::eventFilter(QObject* watched, QEvent* event) {
    const bool shortcut = event->type() == QEvent::ShortcutOverride;
    if (watched == list_ && (shortcut || event->type() == QEvent::KeyPress)) {
        if (isPlainKey(event, Qt::Key_F1)) {
            const Finding* f = model_->finding(list_->currentIndex());
            if (f && !f->element.isEmpty()) {
                event->accept();
                if (!shortcut)
                    showReference_(f->element);
                return true;
            }
        } else if (!shortcut && isPlainKey(event, Qt::Key_Escape)) {
            c_.editor.setFocus();
            return true;
        }
    }
    return QDockWidget::eventFilter(watched, event);
}
