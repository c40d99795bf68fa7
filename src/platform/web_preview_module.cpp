#include "platform/web_preview_module.h"

#include "platform/live_preview.h"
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

QLabel* unavailableLabel(QWidget* parent, const QString& reason, const QString& name) {
    auto* label =
        new QLabel(QStringLiteral("Die Voransicht ist nicht verfügbar.\n") + reason, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFocusPolicy(Qt::StrongFocus);
    return label;
}

// Stands in for the browser when the module cannot be loaded.
class UnavailablePreview : public PreviewBrowser {
public:
    UnavailablePreview(QWidget* parent, const QString& reason)
        : label_(unavailableLabel(parent, reason, QStringLiteral("WebBrowser"))) {}
    QWidget* widget() override { return label_; }
    void navigate(const QString&) override { notifyLoadFinished(false); }
    void takeFocus() override { label_->setFocus(); }

private:
    QLabel* label_;
};

// Stands in for the pane beside the editor when the module cannot be loaded.
class UnavailableLivePreview : public LivePreview {
public:
    UnavailableLivePreview(QWidget* parent, const QString& reason)
        : label_(unavailableLabel(parent, reason, QStringLiteral("Voransicht_daneben"))) {
        label_->setAccessibleName(QStringLiteral("Voransicht daneben"));
    }
    QWidget* widget() override { return label_; }
    void show(const QString&, const QByteArray&, bool) override { notifyShown(false); }
    void reveal(qsizetype) override {}
    void evaluate(const QString&, std::function<void(const QVariant&)> handler) override {
        handler(QVariant());
    }

private:
    QLabel* label_;
};

// The web engine needs one context that all contexts share, made before it loads.
void shareOpenGLContexts() {
    if (QOpenGLContext::globalShareContext())
        return;
    auto* shared = new QOpenGLContext(QCoreApplication::instance());
    // Where OpenGL does not work (offscreen), the engine still needs the shared
    // context to exist; it then draws without OpenGL.
    shared->create();
    qt_gl_set_global_share_context(shared);
}

} // namespace

QStringList webPreviewModuleFolders() {
    const QString here = QCoreApplication::applicationDirPath();
    return {here, here + QStringLiteral("/../lib/tessilor")};
}

namespace {

// What the module's factory of that name makes; without the module, the stand-in.
template <typename Made, typename StandIn>
std::unique_ptr<Made> loadFromModule(QWidget* parent, const QStringList& folders,
                                     const char* factoryName) {
    using Factory = Made* (*)(QWidget*);
    shareOpenGLContexts();
    QString reason;
    for (const QString& folder : folders) {
        QLibrary module(folder + QLatin1Char('/') + QLatin1String(moduleName));
        // The module stays loaded: QLibrary unloads only when asked to.
        if (const auto create = reinterpret_cast<Factory>(module.resolve(factoryName)))
            return std::unique_ptr<Made>(create(parent));
        reason = module.errorString();
    }
    return std::make_unique<StandIn>(parent, reason);
}

} // namespace

std::unique_ptr<PreviewBrowser> loadWebPreview(QWidget* parent, const QStringList& folders) {
    return loadFromModule<PreviewBrowser, UnavailablePreview>(parent, folders,
                                                              "tessilorCreatePreviewBrowser");
}

std::unique_ptr<LivePreview> loadLivePreview(QWidget* parent, const QStringList& folders) {
    return loadFromModule<LivePreview, UnavailableLivePreview>(parent, folders,
                                                               "tessilorCreateLivePreview");
}
