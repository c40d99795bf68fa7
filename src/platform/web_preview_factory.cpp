#include "platform/web_preview_browser.h"

#include <QtGlobal>

// The module's one entry point, resolved by name when the preview is first shown.
extern "C" Q_DECL_EXPORT PreviewBrowser* tessilorCreatePreviewBrowser(QWidget* parent) {
    return new WebPreviewBrowser(parent);
}
