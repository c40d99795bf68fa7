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

// Puts the new version of the page (its bytes in Base64) into the live document,
// when that shows what loading it would: the text is read in the page's encoding; the body
// becomes the new one, keeping the nodes that stay alike, so that only what changed is
// laid out and painted anew; the head's styles and title are replaced where they changed;
// the scroll position stays. Returns false, leaving the page as it was, when the head's
// other elements, the rendering mode or a handler of the body's would change, or when
// noscript would read differently than in a page that runs scripts.
// The head's elements lose their position marks: they are never revealed nor picked.
const QString patchScript = QStringLiteral(R"(
(function (encoded) {
    var mark = 'data-tessilor-pos';
    function unmarked(element) {
        element.querySelectorAll('[' + mark + ']').forEach(function (e) {
            e.removeAttribute(mark);
        });
        return element;
    }
    function hasHandlers(element) {
        return Array.prototype.some.call(element.attributes, function (a) {
            return /^on/i.test(a.name);
        });
    }
    function sameNames(a, b) {
        if (a.length !== b.length) return false;
        for (var i = 0; i < a.length; ++i) {
            if (a[i] !== b[i]) return false;
        }
        return true;
    }
    function takeAttributes(live, next) {
        // Mostly the same attributes in the same order, with new position marks.
        var names = next.getAttributeNames();
        if (sameNames(live.getAttributeNames(), names)) {
            names.forEach(function (name) {
                var value = next.getAttribute(name);
                if (live.getAttribute(name) !== value) live.setAttribute(name, value);
            });
            return;
        }
        Array.from(live.attributes).forEach(function (a) {
            if (!next.hasAttributeNS(a.namespaceURI, a.localName))
                live.removeAttributeNS(a.namespaceURI, a.localName);
        });
        Array.from(next.attributes).forEach(function (a) {
            if (live.getAttributeNS(a.namespaceURI, a.localName) !== a.value)
                live.setAttributeNS(a.namespaceURI, a.name, a.value);
        });
    }
    function replace(live, next) {
        live.parentNode.replaceChild(document.importNode(next, true), live);
    }
    // Template contents are no children: a template is always replaced. So is an element
    // whose attributes the parser accepts but setAttributeNS does not.
    function morph(live, next) {
        var type = live.nodeType, name = live.localName;
        if (type !== next.nodeType) return replace(live, next);
        if (type !== Node.ELEMENT_NODE) {
            var data = next.data;
            if (live.data !== data) live.data = data;
            return;
        }
        if (name !== next.localName || live.namespaceURI !== next.namespaceURI ||
            name === 'template')
            return replace(live, next);
        try {
            takeAttributes(live, next);
        } catch (e) {
            return replace(live, next);
        }
        var child = live.firstChild, following;
        for (var nextChild = next.firstChild; nextChild; nextChild = nextChild.nextSibling) {
            if (!child) {
                live.appendChild(document.importNode(nextChild, true));
                continue;
            }
            following = child.nextSibling;
            morph(child, nextChild);
            child = following;
        }
        for (; child; child = following) {
            following = child.nextSibling;
            live.removeChild(child);
        }
    }
    function patch(text) {
        var next = new DOMParser().parseFromString(text, 'text/html'), body = document.body;
        if (next.compatMode !== document.compatMode || !body || body.localName !== 'body' ||
            !next.body || next.body.localName !== 'body' || hasHandlers(body) ||
            hasHandlers(next.body) || next.querySelector('noscript'))
            return false;
        var olds = unmarked(document.head).children, news = unmarked(next.head).children;
        if (olds.length !== news.length) return false;
        var changed = [];
        for (var k = 0; k < news.length; ++k) {
            if (olds[k].isEqualNode(news[k])) continue;
            if (olds[k].localName !== news[k].localName ||
                !/^(style|title)$/.test(news[k].localName))
                return false;
            changed.push(k);
        }
        var x = scrollX, y = scrollY;
        takeAttributes(document.documentElement, next.documentElement);
        changed.forEach(function (k) { replace(olds[k], news[k]); });
        morph(body, next.body);
        scrollTo(x, y);
        return true;
    }
    try {
        var raw = atob(encoded), bytes = new Uint8Array(raw.length);
        for (var i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
        return patch(new TextDecoder(document.characterSet).decode(bytes));
    } catch (e) {
        return false;
    }
})('%1')
)");

// Whether "<script" stands anywhere in the text, in any case: such a page may run scripts,
// which make what it shows depend on more than its text.
bool mentionsScript(QByteArrayView bytes) {
    constexpr QByteArrayView tag("<script");
    for (qsizetype at = bytes.indexOf('<'); at >= 0; at = bytes.indexOf('<', at + 1)) {
        if (bytes.sliced(at)
                .first(std::min(tag.size(), bytes.size() - at))
                .compare(tag, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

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
    // A patch's answer that comes while the page goes finds nothing to do.
    ++patchTicket_;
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
    update({documentPath, bytes, plainText});
}

void WebLivePreview::update(Page page) {
    if (patching_)
        waiting_ = std::move(page);
    else if (canPatch(page))
        patch(std::move(page));
    else
        load(page);
}

// A new version, not too large, of the page shown, which is not being loaded and runs no
// scripts.
bool WebLivePreview::canPatch(const Page& page) const {
    return !loading_ && lastShown_ && !lastShown_->plainText && !page.plainText &&
           lastShown_->documentPath == page.documentPath && page.bytes.size() <= largestPatch &&
           isAddressOf(page_->url(), page.documentPath) && !mentionsScript(lastShown_->bytes) &&
           !mentionsScript(page.bytes);
}

void WebLivePreview::patch(Page page) {
    // A reload of the page gets this version too.
    handler_->serve(page);
    const int ticket = ++patchTicket_;
    const QString script = patchScript.arg(QLatin1String(page.bytes.toBase64()));
    patching_ = std::move(page);
    page_->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                         [this, ticket](const QVariant& done) {
                             if (ticket == patchTicket_)
                                 patched(done.toBool());
                         });
    hangCheck_.start();
}

void WebLivePreview::patched(bool ok) {
    hangCheck_.stop();
    Page page = std::move(*patching_);
    patching_.reset();
    std::optional<Page> next = std::exchange(waiting_, std::nullopt);
    if (!ok) {
        load(next ? *next : page);
        return;
    }
    shownNow(std::move(page));
    if (next)
        update(std::move(*next));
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
        Page page = std::move(*loading_);
        loading_.reset();
        hangCheck_.stop();
        if (samePage && !scroll_.isNull())
            page_->runJavaScript(
                QStringLiteral("scrollTo(%1, %2)").arg(scroll_.x()).arg(scroll_.y()),
                QWebEngineScript::ApplicationWorld);
        shownNow(std::move(page));
    } else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus) {
        recover();
    }
}

void WebLivePreview::shownNow(Page page) {
    lastShown_ = std::move(page);
    if (pendingReveal_) {
        runReveal(*pendingReveal_);
        pendingReveal_.reset();
    }
    notifyShown(true);
}

void WebLivePreview::checkAnswers() {
    if (!loading_ && !patching_)
        return;
    // A page busy loading still answers between its tasks; one that does not, hangs.
    const int ticket = ++pingTicket_;
    auto answered = std::make_shared<bool>(false);
    page_->runJavaScript(QStringLiteral("0"), QWebEngineScript::ApplicationWorld,
                         [answered](const QVariant&) { *answered = true; });
    QTimer::singleShot(answerWaitMs, view_, [this, ticket, answered] {
        if (ticket != pingTicket_ || (!loading_ && !patching_))
            return;
        if (*answered)
            hangCheck_.start();
        else
            recover();
    });
}

void WebLivePreview::recover() {
    loading_.reset();
    patching_.reset();
    waiting_.reset();
    ++patchTicket_;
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
    if (loading_ || patching_)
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
