#pragma once

#include "platform/live_preview.h"

#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>

class LiveSchemeHandler;
class QWebEngineLoadingInfo;
class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;

// The pane's view on Qt WebEngine. Pages come from a scheme of the program's own
// ("tessilor-live:" + the document's path): the document's address answers with the text
// handed to show(), every other address with the file of that path. A new version of the
// page shown is patched into its live document where that shows the same as loading it
// (no scripts, the head's other elements unchanged); otherwise it is loaded.
class WebLivePreview : public LivePreview {
public:
    explicit WebLivePreview(QWidget* parent);
    ~WebLivePreview() override;

    QWidget* widget() override;
    void show(const QString& documentPath, const QByteArray& bytes, bool plainText) override;
    void reveal(qsizetype sourceOffset) override;
    void evaluate(const QString& script, std::function<void(const QVariant&)> handler) override;

    // The scheme is registered before the web engine starts, which is when the first view
    // of the module is made.
    static void registerScheme();

    // How long a load may keep the page from answering before the page counts as hung.
    static constexpr int hangCheckMs = 4000;
    static constexpr int answerWaitMs = 1000;
    // Larger pages are loaded: handing their text over to the page would keep the program
    // from answering keys for too long.
    static constexpr qsizetype largestPatch = 2 * 1024 * 1024;

    struct Page {
        QString documentPath;
        QByteArray bytes;
        bool plainText = false;
    };

private:
    void makePage();
    bool canPatch(const Page& page) const;
    void update(Page page);
    void patch(Page page);
    void patched(bool ok);
    void load(const Page& page);
    void shownNow(Page page);
    void loadingChanged(const QWebEngineLoadingInfo& info);
    void checkAnswers();
    // The page's renderer died or hangs, or its load failed: back to the last page shown.
    void recover();
    void runReveal(qsizetype sourceOffset);
    void chosen(const QString& consoleMessage);

    QWebEngineProfile* profile_ = nullptr;
    LiveSchemeHandler* handler_ = nullptr;
    QPointer<QWebEngineView> view_;
    // A child of the view, which may go first with its window.
    QPointer<QWebEnginePage> page_;
    QTimer hangCheck_;
    std::optional<Page> loading_;
    // One patch at a time: the version that comes meanwhile waits for it.
    std::optional<Page> patching_;
    std::optional<Page> waiting_;
    int patchTicket_ = 0;
    std::optional<Page> lastShown_;
    bool recovered_ = false;
    QPointF scroll_;
    std::optional<qsizetype> pendingReveal_;
    qsizetype revealed_ = -1;
    int pingTicket_ = 0;
};
