#pragma once

#include <functional>
#include <memory>

class Clock;
class Host;
class Launcher;
class LivePreview;
class PreviewBrowser;
class PrinterDevice;
class QWidget;

// The seams to the outside world that the main window hands down.
struct Platform {
    Host& host;
    Launcher& launcher;
    PrinterDevice& printer;
    Clock& clock;
    std::function<std::unique_ptr<PreviewBrowser>(QWidget* parent)> makePreviewBrowser;
    std::function<std::unique_ptr<LivePreview>(QWidget* parent)> makeLivePreview;

    // The same seams with another host, for a scripted user.
    Platform withHost(Host& other) const {
        return {other, launcher, printer, clock, makePreviewBrowser, makeLivePreview};
    }
};
