/*
 * Writes the editor's whole text to a preview file and sends the embedded browser to it. shown
 * creates the browser only on its first call, connects the browser's load-finished callback to
 * loadFinished and puts its widget on the page, then calls Voransicht_erzeugen, so browser_ must
 * already exist whenever Voransicht_erzeugen or writeAndShow runs. writeAndShow tries the current
 * folder first and falls back to c_.global.Programmpfad only on a permission or access failure.
 */
#include "preview/preview_tab.h"

#include "editor/editor_control.h"
#include "editor/global.h"
#include "editor/window_frame.h"
#include "editor/window_texts.h"
#include "platform/file_io.h"
#include "platform/host.h"
#include "platform/preview_browser.h"
#include "preview/preview_file.h"

#include <QDir>
#include <QLayout>
#include <QWidget>

PreviewTab::PreviewTab(const CommandContext& context, QWidget& page, BrowserFactory makeBrowser)
    : c_(context), page_(page), makeBrowser_(std::move(makeBrowser)) {}

PreviewTab::~PreviewTab() = default;

void PreviewTab::shown() {
    if (!browser_) {
        // Runs once; every later call skips this block and only rewrites and reloads the preview.
        browser_ = makeBrowser_(&page_);
        browser_->setLoadFinished([this](bool) { loadFinished(); });
        page_.layout()->addWidget(browser_->widget());
        browser_->widget()->show();
    }
    Voransicht_erzeugen();
}

std::optional<Failure> PreviewTab::writePreview(const QString& folder, QString& path) const {
    const QString name = previewFileName(c_.global.Dateipfad);
    // A CR LF is appended to the whole text, and the state of the UTF-8 menu switch is passed on
    // with the file name.
    const QByteArray bytes = previewBytes(c_.editor.wholeText() + QStringLiteral("\r\n"), name,
                                          c_.frame.isChecked(Switch::Men_UTF8));
    // path is set even when the write then fails; callers navigate to it only on success.
    path = withTrailingSeparator(folder) + name;
    return writeFileWhole(path, bytes);
}

void PreviewTab::Voransicht_erzeugen() {
    // The notice comes after the normal pointer is back.
    if (writeAndShow() != Written::InSettingsFolder)
        return;
    // A failure, already reported inside writeAndShow, and a write into the current folder both
    // end silently above; only the fallback folder brings this notice.
    c_.host.message(MessageIcon::Information, MessageButtons::Ok, QStringLiteral("Tessilor"),
                    QStringLiteral("Sie arbeiten auf einem schreibgeschützten Datenträger.\r"
                                   "Die Voransicht funktioniert hierbei nur eingeschränkt."));
}

PreviewTab::Written PreviewTab::writeAndShow() {
    // The busy pointer lasts until writeAndShow returns on any of its paths.
    BusyPointer busy(c_.host);
    QString path;
    auto failure = writePreview(QDir::currentPath(), path);
    if (!failure) {
        browser_->navigate(path);
        return Written::InCurrentFolder;
    }
    // Any other failure is reported at once, with no second attempt.
    if (failure->code != FailureCode::PermissionDenied &&
        failure->code != FailureCode::PathFileAccessError) {
        showStandardError(c_.host, *failure);
        return Written::Failed;
    }
    // The second attempt overwrites path with the file's place in the program folder.
    failure = writePreview(c_.global.Programmpfad, path);
    if (failure) {
        showStandardError(c_.host, *failure);
        return Written::Failed;
    }
    browser_->navigate(path);
    return Written::InSettingsFolder;
}

void PreviewTab::loadFinished() {
    browser_->takeFocus();
    if (!c_.frame.isChecked(Switch::Men_Voransicht_sofort_loeschen))
        return;
    // Only the current folder is cleaned, even when the preview went to the program folder.
    const QString folder = withTrailingSeparator(QDir::currentPath());
    for (const char* name : {"temp-00.htm", "temp-00.txt"}) {
        // The loop stops at the first name for which removeFileIfExists returns true, so the .txt
        // name is tried only when the .htm name gave false.
        if (removeFileIfExists(folder + QString::fromLatin1(name)))
            return;
    }
}
