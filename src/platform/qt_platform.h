#pragma once

#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/qt_host.h"
#include "platform/qt_launcher.h"
#include "platform/qt_printer_device.h"

// The Qt implementation of every seam, as the program runs with them.
struct QtPlatform {
    QtHost host;
    QtLauncher launcher;
    QtPrinterDevice printer;
    SystemClock clock;

    Platform platform();
};
