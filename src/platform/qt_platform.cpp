/*
 * Hands the QtPlatform members to a Platform value, with two factories that, when called with a
 * parent widget, load the web and the live preview from the folders webPreviewModuleFolders gives.
 */
#include "platform/qt_platform.h"

#include "platform/live_preview.h"
#include "platform/preview_browser.h"
#include "platform/web_preview_module.h"

Platform QtPlatform::platform() {
    return {host,
            launcher,
            printer,
            clock,
            [](QWidget* parent) { return loadWebPreview(parent, webPreviewModuleFolders()); },
            [](QWidget* parent) { return loadLivePreview(parent, webPreviewModuleFolders()); }};
}
