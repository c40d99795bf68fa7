#include "platform/web_live_preview.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

namespace {

const QByteArray scheme = QByteArrayLiteral("tessilor-live");
const QString pickPrefix = QStringLiteral("tessilor-pick:");

// Ctrl+click reports the start tag of the element under the pointer instead of following
// it. It runs in a world of its own, out of reach of the page's scripts.
const QString pickScript = QStringLiteral(R"(
addEventListener('click', function (event) {
    if (!event.ctrlKey) return;
    var target = event.target instanceof Element ? event.target : event.target.parentElement;
    var element = target && target.closest('[data-tessilor-pos]');
    if (!element) return;
    event.preventDefault();
    event.stopPropagation();
    console.debug('tessilor-pick:' + element.getAttribute('data-tessilor-pos'));
}, true);
)");

// The element with the last start tag at or before the offset, widened to its block;
// scrolled to the middle when out of view and outlined for a moment, unless it is the
// element revealed last. Returns the block's offset.
const QString revealScript = QStringLiteral(R"(
(function (offset, last) {
    var marks = document.querySelectorAll('[data-tessilor-pos]');
    var element = null, best = -1;
    for (var i = 0; i < marks.length; ++i) {
        var at = +marks[i].getAttribute('data-tessilor-pos');
        if (at <= offset && at > best) { element = marks[i]; best = at; }
    }
    while (element && element.parentElement &&
           /^(inline|contents|none)$/.test(getComputedStyle(element).display))
        element = element.parentElement;
    if (!element || element === document.body || element === document.documentElement ||
        !element.getClientRects().length)
        return -1;
    var block = element.hasAttribute('data-tessilor-pos')
        ? +element.getAttribute('data-tessilor-pos') : -2 - best;
    if (block === last) return block;
    var box = element.getBoundingClientRect();
    if (box.bottom <= 0 || box.top >= innerHeight || box.right <= 0 || box.left >= innerWidth)
        element.scrollIntoView({block: 'center', inline: 'nearest'});
    element.animate([{outline: '3px solid rgba(255, 140, 0, 0.9)', outlineOffset: '2px'},
                     {outline: '3px solid rgba(255, 140, 0, 0)', outlineOffset: '2px'}],
                    {duration: 1200, easing: 'ease-in'});
    return block;
})(%1, %2)
)");

QUrl liveUrl(const QString& documentPath) {
    QUrl url;
    url.setScheme(QString::fromLatin1(scheme));
    url.setPath(documentPath);
    return url;
}

bool isAddressOf(const QUrl& url, const QString& documentPath) {
    return url.scheme() == QLatin1String(scheme) && url.path(QUrl::FullyDecoded) == documentPath;
}

// A page whose dialogs never stop the program and whose console is quiet, except for
// the pick reports.
class LivePage : public QWebEnginePage {
public:
    LivePage(QWebEngineProfile* profile, std::function<void(const QString&)> consoleLine,
             QObject* parent)
        : QWebEnginePage(profile, parent), consoleLine_(std::move(consoleLine)) {}

protected:
    void javaScriptAlert(const QUrl&, const QString&) override {}
    // Also asked before the page is left for its next version: it may always be left.
    bool javaScriptConfirm(const QUrl&, const QString&) override { return true; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override {
        return false;
    }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                  const QString&) override {
        consoleLine_(message);
    }

private:
    std::function<void(const QString&)> consoleLine_;
};

} // namespace

// Answers the document's address from memory and every other address from the file system.
class LiveSchemeHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void serve(const WebLivePreview::Page& page) { page_ = page; }

    void requestStarted(QWebEngineUrlRequestJob* job) override {
        const QString path = job->requestUrl().path(QUrl::FullyDecoded);
        if (path == page_.documentPath) {
            auto* buffer = new QBuffer(job);
            buffer->setData(page_.bytes);
            buffer->open(QIODevice::ReadOnly);
            job->reply(page_.plainText ? QByteArrayLiteral("text/plain")
                                       : QByteArrayLiteral("text/html"),
                       buffer);
            return;
        }
        const QFileInfo info(path);
        auto* file = new QFile(path, job);
        if (!info.isFile() || !file->open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        job->reply(QMimeDatabase().mimeTypeForFile(info).name().toUtf8(), file);
    }

private:
    WebLivePreview::Page page_;
};

void WebLivePreview::registerScheme() {
    if (QWebEngineUrlScheme::schemeByName(scheme).name() == scheme)
        return;
    QWebEngineUrlScheme live(scheme);
    live.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    // Local like a file, so that the page may use files by their file: addresses too.
    live.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(live);
}

WebLivePreview::WebLivePreview(QWidget* parent) {
    profile_ = new QWebEngineProfile;
    profile_->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    profile_->settings()->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    handler_ = new LiveSchemeHandler(profile_);
    profile_->installUrlSchemeHandler(scheme, handler_);
    view_ = new QWebEngineView(parent);
    view_->setObjectName(QStringLiteral("Voransicht_daneben"));
    view_->setAccessibleName(QStringLiteral("Voransicht daneben"));
    makePage();
    hangCheck_.setSingleShot(true);
    hangCheck_.setInterval(hangCheckMs);
    QObject::connect(&hangCheck_, &QTimer::timeout, view_, [this] { checkAnswers(); });
}

WebLivePreview::~WebLivePreview() {
    // The profile goes last: the engine needs it until its pages are gone.
    delete view_;
    delete profile_;
}

void WebLivePreview::makePage() {
    QWebEnginePage* old = page_;
    page_ = new LivePage(
        profile_, [this](const QString& line) { chosen(line); }, view_);
    QWebEngineScript pick;
    pick.setName(QStringLiteral("pick"));
    pick.setSourceCode(pickScript);
    pick.setInjectionPoint(QWebEngineScript::DocumentCreation);
    pick.setWorldId(QWebEngineScript::ApplicationWorld);
    pick.setRunsOnSubFrames(false);
    page_->scripts().insert(pick);
    QObject::connect(page_, &QWebEnginePage::loadingChanged, view_,
                     [this](const QWebEngineLoadingInfo& info) { loadingChanged(info); });
    QObject::connect(page_, &QWebEnginePage::renderProcessTerminated, view_,
                     [this](QWebEnginePage::RenderProcessTerminationStatus status) {
                         if (status != QWebEnginePage::NormalTerminationStatus)
                             recover();
                     });
    view_->setPage(page_);
    // The old page may be the one whose signal runs this: it goes when the signal is done.
    if (old) {
        QObject::disconnect(old, nullptr, view_, nullptr);
        old->deleteLater();
    }
}

QWidget* WebLivePreview::widget() {
    return view_;
}

void WebLivePreview::show(const QString& documentPath, const QByteArray& bytes, bool plainText) {
    recovered_ = false;
    if (!lastShown_ || lastShown_->documentPath != documentPath)
        revealed_ = -1;
    load({documentPath, bytes, plainText});
}

void WebLivePreview::load(const Page& page) {
    // While a load runs, the page is at the top; the place to keep is the one before.
    if (!loading_)
        scroll_ = page_->scrollPosition();
    loading_ = page;
    handler_->serve(page);
    if (isAddressOf(page_->url(), page.documentPath))
        page_->triggerAction(QWebEnginePage::Reload);
    else
        page_->load(liveUrl(page.documentPath));
    hangCheck_.start();
}

void WebLivePreview::loadingChanged(const QWebEngineLoadingInfo& info) {
    if (!loading_ || !isAddressOf(info.url(), loading_->documentPath))
        return;
    if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus) {
        const bool samePage = lastShown_ && lastShown_->documentPath == loading_->documentPath;
        lastShown_ = std::move(loading_);
        loading_.reset();
        hangCheck_.stop();
        if (samePage && !scroll_.isNull())
            page_->runJavaScript(
                QStringLiteral("scrollTo(%1, %2)").arg(scroll_.x()).arg(scroll_.y()),
                QWebEngineScript::ApplicationWorld);
        if (pendingReveal_) {
            runReveal(*pendingReveal_);
            pendingReveal_.reset();
        }
        notifyShown(true);
    } else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus) {
        recover();
    }
}

void WebLivePreview::checkAnswers() {
    if (!loading_)
        return;
    // A page busy loading still answers between its tasks; one that does not, hangs.
    const int ticket = ++pingTicket_;
    auto answered = std::make_shared<bool>(false);
    page_->runJavaScript(QStringLiteral("0"), QWebEngineScript::ApplicationWorld,
                         [answered](const QVariant&) { *answered = true; });
    QTimer::singleShot(answerWaitMs, view_, [this, ticket, answered] {
        if (ticket != pingTicket_ || !loading_)
            return;
        if (*answered)
            hangCheck_.start();
        else
            recover();
    });
}

void WebLivePreview::recover() {
    loading_.reset();
    hangCheck_.stop();
    ++pingTicket_;
    if (recovered_)
        return;
    recovered_ = true;
    // A fresh page gets a fresh renderer; the old one goes with its page. The previous
    // page comes back where it was scrolled to.
    const QPointF scroll = scroll_;
    makePage();
    if (lastShown_) {
        load(*lastShown_);
        scroll_ = scroll;
    }
    notifyShown(false);
}

void WebLivePreview::reveal(qsizetype sourceOffset) {
    if (loading_)
        pendingReveal_ = sourceOffset;
    else
        runReveal(sourceOffset);
}

void WebLivePreview::runReveal(qsizetype sourceOffset) {
    page_->runJavaScript(revealScript.arg(sourceOffset).arg(revealed_),
                         QWebEngineScript::ApplicationWorld, [this](const QVariant& result) {
                             if (result.isValid())
                                 revealed_ = result.toLongLong();
                         });
}

void WebLivePreview::evaluate(const QString& script, std::function<void(const QVariant&)> handler) {
    page_->runJavaScript(script, QWebEngineScript::MainWorld, std::move(handler));
}

void WebLivePreview::chosen(const QString& consoleMessage) {
    if (!consoleMessage.startsWith(pickPrefix))
        return;
    bool ok = false;
    const qsizetype offset = consoleMessage.mid(pickPrefix.size()).toLongLong(&ok);
    if (ok)
        notifyElementChosen(offset);
}
