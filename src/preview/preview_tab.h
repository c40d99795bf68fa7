#pragma once

#include "editor/command_context.h"
#include "platform/failure.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class PreviewBrowser;
class QWidget;

// The preview tab: writes the editor text to a preview file and shows it in the
// embedded browser, which is created when the tab is first shown.
class PreviewTab {
public:
    using BrowserFactory = std::function<std::unique_ptr<PreviewBrowser>(QWidget* parent)>;

    PreviewTab(const CommandContext& context, QWidget& page, BrowserFactory makeBrowser);
    ~PreviewTab();

    // The preview tab came to the front.
    void shown();
    void Voransicht_erzeugen();
    bool browserCreated() const { return browser_ != nullptr; }

private:
    // Writes the preview into the folder; returns the file's path on success.
    std::optional<Failure> writePreview(const QString& folder, QString& path) const;
    enum class Written { InCurrentFolder, InSettingsFolder, Failed };
    // Writes the preview file under the busy pointer and sends the browser to it; the
    // settings folder takes it when the current folder cannot be written.
    Written writeAndShow();
    void loadFinished();

    CommandContext c_;
    QWidget& page_;
    BrowserFactory makeBrowser_;
    std::unique_ptr<PreviewBrowser> browser_;
};
