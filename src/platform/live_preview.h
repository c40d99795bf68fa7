#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <functional>

class QWidget;

// The web view of the preview pane beside the editor. Pages are served from memory at
// the address of the document, so that relative addresses resolve against its folder.
class LivePreview {
public:
    virtual ~LivePreview() = default;
    virtual QWidget* widget() = 0;
    // Shows the page (as it would be read from a file at documentPath), keeping the
    // scroll position when the document stays the same. A page that cannot be shown
    // (its load fails, its renderer dies or hangs) leaves the previous one.
    virtual void show(const QString& documentPath, const QByteArray& bytes, bool plainText) = 0;
    // Brings the block element around the source offset into view and marks it briefly,
    // once each time the offset enters another element.
    virtual void reveal(qsizetype sourceOffset) = 0;
    // Runs a script in the page; the handler gets its result.
    virtual void evaluate(const QString& script, std::function<void(const QVariant&)> handler) = 0;

    // A page has been shown (false: it failed, and the previous one stays).
    void setShown(std::function<void(bool ok)> handler) { shown_ = std::move(handler); }
    // Ctrl+click on an element: the source offset of its start tag.
    void setElementChosen(std::function<void(qsizetype)> handler) {
        elementChosen_ = std::move(handler);
    }

protected:
    void notifyShown(bool ok) {
        if (shown_)
            shown_(ok);
    }
    void notifyElementChosen(qsizetype offset) {
        if (elementChosen_)
            elementChosen_(offset);
    }

private:
    std::function<void(bool)> shown_;
    std::function<void(qsizetype)> elementChosen_;
};
