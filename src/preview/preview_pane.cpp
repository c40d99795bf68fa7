/*
 * Drives the pane beside the editor. Each edit restarts a pause timer; when it fires, update()
 * copies the editor's UTF-8 text to a one-thread pool, which marks positions and encodes it, then
 * queues served() back on the main thread. A ticket counter drops copies overtaken by newer ones.
 * Selection changes start a follow timer that tells the view where the caret is, and clicks in the
 * page return through elementChosen. apply() makes the view on first show and keeps the editor's
 * share of the splitter across hiding.
 */
#include "preview/preview_pane.h"

#include "editor/command_registry.h"
#include "editor/editor_control.h"
#include "editor/global.h"
#include "editor/window_frame.h"
#include "platform/available_memory.h"
#include "platform/file_io.h"
#include "platform/host.h"
#include "platform/live_preview.h"
#include "preview/position_marks.h"
#include "preview/preview_file.h"
#include "settings/settings_files.h"

#include <QDir>
#include <QFileInfo>
#include <QSplitter>
#include <cmath>
#include <utility>

namespace {

const QString switchEntry = QStringLiteral("Men_Voransicht_daneben");
const QString updateEntry = QStringLiteral("Men_Voransicht_aktualisieren");
const QString focusEntry = QStringLiteral("Men_Voransicht_wechseln");

} // namespace

PreviewPane::PreviewPane(const CommandContext& context, QSplitter& splitter, ViewFactory makeView)
    : c_(context), splitter_(splitter), makeView_(std::move(makeView)) {
    // One thread makes the copies one after another, so only one copy is being made at any time.
    copier_.setMaxThreadCount(1);
    pause_.setSingleShot(true);
    // The splitter is the context object, so these lambdas are disconnected once the splitter is
    // destroyed.
    QObject::connect(&pause_, &QTimer::timeout, &splitter_, [this] { update(); });
    follow_.setSingleShot(true);
    QObject::connect(&follow_, &QTimer::timeout, &splitter_, [this] { follow(); });
    QObject::connect(&c_.editor, &EditorControl::changed, &splitter_, [this] { textChanged(); });
    QObject::connect(&c_.editor, &QsciScintillaBase::SCN_UPDATEUI, &splitter_, [this](int updated) {
        // Only selection updates while shown count; restarting the timer on each one makes a burst
        // of caret moves give a single reveal.
        if ((updated & QsciScintillaBase::SC_UPDATE_SELECTION) && isShown())
            follow_.start(followMs);
    });
}

PreviewPane::~PreviewPane() = default;

void PreviewPane::registerCommands() {
    c_.commands.add(switchEntry, [this] { Men_Voransicht_daneben(); });
    c_.commands.add(updateEntry, [this] {
        if (isShown())
            update();
    });
    // The keyboard's way into the page and back, for screen readers too.
    c_.commands.add(focusEntry, [this] {
        // From the editor into the page; from anywhere else, the page included, back to the
        // editor.
        if (isShown() && c_.editor.hasFocus())
            view_->widget()->setFocus();
        else
            c_.editor.setFocus();
    });
}

QString PreviewPane::settingsPath(const char* file) const {
    return c_.global.Programmpfad + QLatin1String(file);
}

bool PreviewPane::isShown() const {
    return view_ && !view_->widget()->isHidden();
}

int PreviewPane::editorShare() const {
    const QList<int> sizes = splitter_.sizes();
    if (!isShown() || sizes.size() < 2 || sizes[0] + sizes[1] <= 0)
        return editorShare_;
    // Sizes 600 and 400 give 600 thousandths, clamped to the settings' range; while hidden or
    // zero-wide the stored share is returned instead.
    return std::clamp(int(std::lround(1000.0 * sizes[0] / (sizes[0] + sizes[1]))),
                      settings::smallestEditorShare, settings::largestEditorShare);
}

void PreviewPane::readSettings() {
    if (const auto share = settings::readEditorShare(settingsPath("Teiler.ini")))
        editorShare_ = *share;
    // A set switch shows the pane at start, with the menu entry checked to match.
    if (settings::readExtraSwitches(settingsPath("Extras.ini")).previewBeside) {
        c_.frame.setEntryChecked(switchEntry, true);
        apply(true);
    }
}

void PreviewPane::saveSplitter() {
    settings::writeEditorShare(settingsPath("Teiler.ini"), editorShare());
}

void PreviewPane::Men_Voransicht_daneben() {
    // The entry's check mark has changed already when it was clicked.
    const bool shown = c_.frame.isEntryChecked(switchEntry);
    apply(shown);
    const QString path = settingsPath("Extras.ini");
    settings::ExtraSwitches switches = settings::readExtraSwitches(path);
    switches.previewBeside = shown;
    // A failed write is reported, but the pane stays as switched.
    if (const auto failure = settings::writeExtraSwitches(path, switches))
        showStandardError(c_.host, *failure);
    c_.editor.setFocus();
}

void PreviewPane::apply(bool shown) {
    c_.frame.enableMenuEntry(updateEntry, shown);
    c_.frame.enableMenuEntry(focusEntry, shown);
    if (!shown) {
        if (isShown()) {
            // Taken before hiding, since isShown() is false afterwards and editorShare() would
            // only return the stored value.
            editorShare_ = editorShare();
            view_->widget()->hide();
        }
        pause_.stop();
        follow_.stop();
        return;
    }
    if (!view_) {
        if (!makeView_)
            return;
        view_ = makeView_(&splitter_);
        view_->setElementChosen([this](qsizetype offset) { elementChosen(offset); });
        splitter_.addWidget(view_->widget());
        // The view is the splitter's second widget, the one editorShare() reads as sizes[1], and
        // cannot be dragged shut.
        splitter_.setCollapsible(1, false);
    }
    view_->widget()->show();
    // A share of 500 gives sizes 500 and 500, which the splitter scales to its width.
    splitter_.setSizes({editorShare_, 1000 - editorShare_});
    update();
    follow_.start(followMs);
}

void PreviewPane::textChanged() {
    if (!isShown())
        return;
    // Texts over 2 MiB wait 2000 ms rather than 300 ms; each change restarts the timer, so an
    // update comes only once typing pauses.
    pause_.start(c_.editor.textLength() > largeText ? largePauseMs : pauseMs);
}

// The document's own path; an untitled document lives in the current folder.
QString PreviewPane::servedPath() const {
    const QFileInfo document(c_.global.Dateipfad);
    if (document.isFile())
        return document.absoluteFilePath();
    // A path naming no existing file keeps its file name, placed in the current folder.
    return QDir::current().absoluteFilePath(document.fileName());
}

void PreviewPane::update() {
    // Stopped so that an update run by the command does not run again when the pause ends.
    pause_.stop();
    const qsizetype length = c_.editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    // Short of memory the pane keeps its page rather than risk the program and its text.
    if (availableMemoryBytes() / copyBytesPerTextByte < length)
        return;
    const QString name = previewFileName(c_.global.Dateipfad);
    const bool plainText = name != QLatin1String("temp-00.htm");
    const bool utf8 = c_.frame.isChecked(Switch::Men_UTF8);
    const QString path = servedPath();
    QByteArray text = c_.editor.utf8Piece(0, length).toByteArray();
    // served() shows this copy only if no later update has started meanwhile.
    const int ticket = ++ticket_;
    // Runs on the pool's thread using only its captured copies; the result reaches the main thread
    // by a queued call on receiver_.
    copier_.start([this, ticket, path, text = std::move(text), name, plainText, utf8]() mutable {
        // Each form is let go as soon as the next is made.
        QString page = QString::fromUtf8(std::exchange(text, {})) + QStringLiteral("\r\n");
        // Only HTML previews are marked; text previews are shown as copied.
        if (!plainText)
            page = withPositionMarks(page);
        const QByteArray bytes = previewBytes(std::exchange(page, {}), name, utf8);
        QMetaObject::invokeMethod(
            &receiver_,
            [this, ticket, path, bytes, plainText] { served(ticket, path, bytes, plainText); },
            Qt::QueuedConnection);
    });
}

void PreviewPane::served(int ticket, const QString& path, const QByteArray& bytes, bool plainText) {
    // A copy overtaken by a newer ticket, or arriving after the pane was hidden, is dropped.
    if (ticket == ticket_ && isShown())
        view_->show(path, bytes, plainText);
}

void PreviewPane::follow() {
    // The page shown has the offsets of the text before the change: wait for the next one.
    if (pause_.isActive()) {
        // With 250 ms of pause left, the next try comes in 350 ms.
        follow_.start(pause_.remainingTime() + followMs);
        return;
    }
    // Only HTML previews carry the position marks that reveal looks for.
    if (isShown() && previewFileName(c_.global.Dateipfad) == QLatin1String("temp-00.htm"))
        view_->reveal(c_.editor.selStart());
}

void PreviewPane::elementChosen(qsizetype offset) {
    // Clamped because the page may have been served from a longer text than the editor now holds.
    c_.editor.setSelStart(std::min(offset, c_.editor.textLength()));
    c_.editor.window()->activateWindow();
    c_.editor.setFocus();
}
