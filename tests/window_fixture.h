#pragma once

#include "app/main_window.h"
#include "fakes/fake_host.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A fresh program in a fresh temp folder: settings in home/, the current folder work/,
// every seam scripted.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates and starts the window; tests that prepare settings files call it late.
    void startWindow(const QString& commandLine = QString());
    QString homePath(const QString& name) const;
    QString workPath(const QString& name) const;
    // Runs every menu command but Men_Beenden, hands each dialog it shows (and the one that
    // may follow) to look and cancels it; gives the number of dialogs seen.
    int lookAtEveryMenuDialog(const std::function<void(QDialog&)>& look);

    QTemporaryDir temp;
    QString savedCurrent;
    FakeHost host;
    FakeLauncher launcher;
    FakePrinterDevice printer;
    FixedClock clock;
    FakePreviewBrowser* browser = nullptr;
    // The pane's view: a FakeLivePreview (livePreview) unless a test sets another.
    std::function<std::unique_ptr<LivePreview>(QWidget*)> makeLivePreview;
    FakeLivePreview* livePreview = nullptr;
    std::unique_ptr<Tessilor> window;
};
