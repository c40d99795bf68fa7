#include "platform/web_preview_module.h"

#include "platform/preview_browser.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLibrary>
#include <QOpenGLContext>

// QtGui's own setter of the context that all contexts share; the application calls it
// at start when asked to share contexts, which would load OpenGL at every start.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

constexpr const char* moduleName = "tessilor_web_preview";
constexpr const char* factoryName = "tessilorCreatePreviewBrowser";

// Stands in for the browser when the module cannot be loaded.
class UnavailablePreview : public PreviewBrowser {
public:
    UnavailablePreview(QWidget* parent, const QString& reason)
        : label_(new QLabel(QStringLiteral("Die Voransicht ist nicht verfügbar.\n") + reason,
                            parent)) {
        label_->setObjectName(QStringLiteral("WebBrowser"));
        label_->setAlignment(Qt::AlignCenter);
        label_->setWordWrap(true);
        label_->setFocusPolicy(Qt::StrongFocus);
    }
    QWidget* widget() override { return label_; }
    void navigate(const QString&) override { notifyLoadFinished(false); }
    void takeFocus() override { label_->setFocus(); }

private:
    QLabel* label_;
};

// The web engine needs one context that all contexts share, made before it loads.
void shareOpenGLContexts() {
    if (QOpenGLContext::globalShareContext())
        return;
    auto* shared = new QOpenGLContext(QCoreApplication::instance());
    shared->create();
    qt_gl_set_global_share_context(shared);
}

} // namespace

QStringList webPreviewModuleFolders() {
    const QString here = QCoreApplication::applicationDirPath();
    return {here, here + QStringLiteral("/../lib/tessilor")};
}

std::unique_ptr<PreviewBrowser> loadWebPreview(QWidget* parent, const QStringList& folders) {
    using Factory = PreviewBrowser* (*)(QWidget*);
    shareOpenGLContexts();
    QString reason;
    for (const QString& folder : folders) {
        QLibrary module(folder + QLatin1Char('/') + QLatin1String(moduleName));
        // The module stays loaded: QLibrary unloads only when asked to.
        if (const auto create = reinterpret_cast<Factory>(module.resolve(factoryName)))
            return std::unique_ptr<PreviewBrowser>(create(parent));
        reason = module.errorString();
    }
    return std::make_unique<UnavailablePreview>(parent, reason);
}
