#pragma once

#include "editor/command_context.h"

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <functional>
#include <memory>

class LivePreview;
class QSplitter;

// The preview pane beside the editor (switch "Voransicht &daneben"): shows the unsaved
// text a short pause after each change, served from memory, follows the caret, and puts
// the caret on the start tag of an element Ctrl+clicked in the page. Its view is made
// when the pane is first shown, so the web engine is not loaded before. The served copy
// is made on a thread of its own, so that typing goes on while a large one is made.
class PreviewPane {
public:
    using ViewFactory = std::function<std::unique_ptr<LivePreview>(QWidget* parent)>;

    PreviewPane(const CommandContext& context, QSplitter& splitter, ViewFactory makeView);
    ~PreviewPane();

    void registerCommands();
    // Start-up: the switch from Extras.ini, the splitter from Teiler.ini.
    void readSettings();
    // Closing: the splitter's place, silently.
    void saveSplitter();

    bool isShown() const;
    // The pane's view, or null before it is first shown.
    LivePreview* view() const { return view_.get(); }
    // The editor's share of the width, in thousandths.
    int editorShare() const;

    static constexpr int pauseMs = 300;
    // Larger texts wait for a longer pause (or F5).
    static constexpr qsizetype largeText = 2 * 1024 * 1024;
    static constexpr int largePauseMs = 2000;
    static constexpr int followMs = 100;
    static constexpr int defaultEditorShare = 500;
    // The served copy's forms at their peak, with the engine's own copy, per byte of text.
    static constexpr qint64 copyBytesPerTextByte = 10;

private:
    void Men_Voransicht_daneben();
    void apply(bool shown);
    void textChanged();
    void update();
    void served(int ticket, const QString& path, const QByteArray& bytes, bool plainText);
    void follow();
    void elementChosen(qsizetype offset);
    QString settingsPath(const char* file) const;
    QString servedPath() const;

    CommandContext c_;
    QSplitter& splitter_;
    ViewFactory makeView_;
    std::unique_ptr<LivePreview> view_;
    QTimer pause_;
    QTimer follow_;
    int editorShare_ = defaultEditorShare;
    // The copies made before the last one are not shown.
    int ticket_ = 0;
    // Receives the copies; the pool goes first, waiting for the copy it makes.
    QObject receiver_;
    QThreadPool copier_;
};
