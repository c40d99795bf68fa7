#include "platform/web_preview_browser.h"

#include <QUrl>
#include <QWebEngineView>

QWebEngineView* WebPreviewBrowser::view() {
    if (!view_) {
        view_ = new QWebEngineView(parent_);
        view_->setObjectName(QStringLiteral("WebBrowser"));
        QObject::connect(view_, &QWebEngineView::loadFinished,
                         [this](bool ok) { notifyLoadFinished(ok); });
    }
    return view_;
}

QWidget* WebPreviewBrowser::widget() {
    return view();
}

void WebPreviewBrowser::navigate(const QString& localPath) {
    view()->load(QUrl::fromLocalFile(localPath));
}

void WebPreviewBrowser::takeFocus() {
    // Creating the web engine's surfaces can leave the window inactive (seen on X
    // without a window manager), and an inactive window runs no menu shortcuts.
    view()->window()->activateWindow();
    view()->setFocus();
}
