#pragma once

#include "platform/preview_browser.h"

class QWebEngineView;

// PreviewBrowser on Qt WebEngine; the view is created when it is first needed.
class WebPreviewBrowser : public PreviewBrowser {
public:
    explicit WebPreviewBrowser(QWidget* parent) : parent_(parent) {}
    QWidget* widget() override;
    void navigate(const QString& localPath) override;
    void takeFocus() override;

private:
    QWebEngineView* view();

    QWidget* parent_;
    QWebEngineView* view_ = nullptr;
};
