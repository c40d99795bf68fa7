#include "platform/web_live_preview.h"
#include "platform/web_preview_browser.h"

#include <QtGlobal>

// The module's entry points, resolved by name when a preview is first shown. The
// scheme of the pane is registered by whichever comes first, before any view exists.

extern "C" Q_DECL_EXPORT PreviewBrowser* tessilorCreatePreviewBrowser(QWidget* parent) {
    WebLivePreview::registerScheme();
    return new WebPreviewBrowser(parent);
}

extern "C" Q_DECL_EXPORT LivePreview* tessilorCreateLivePreview(QWidget* parent) {
    WebLivePreview::registerScheme();
    return new WebLivePreview(parent);
}
