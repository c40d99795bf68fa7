#pragma once

#include <QString>
#include <functional>

class QWidget;

// The embedded browser of the preview tab.
class PreviewBrowser {
public:
    virtual ~PreviewBrowser() = default;
    // The widget to place on the preview tab; created on first use.
    virtual QWidget* widget() = 0;
    virtual void navigate(const QString& localPath) = 0;
    virtual void takeFocus() = 0;
    // Called once each load has completed.
    void setLoadFinished(std::function<void(bool ok)> handler) {
        loadFinished_ = std::move(handler);
    }

protected:
    void notifyLoadFinished(bool ok) {
        if (loadFinished_)
            loadFinished_(ok);
    }

private:
    std::function<void(bool)> loadFinished_;
};
