#include "platform/qt_platform.h"

#include "platform/web_preview_browser.h"

Platform QtPlatform::platform() {
    return {host, launcher, printer, clock,
            [](QWidget* parent) { return std::make_unique<WebPreviewBrowser>(parent); }};
}
