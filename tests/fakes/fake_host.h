/*
 * Declares test doubles for the platform seams a window depends on: host dialogs and messages,
 * program launching, printing, the preview browser, the live preview pane and the clock. Each
 * double exposes public queues that a test fills before acting and public records it inspects
 * afterwards; the doubles assert nothing themselves. The two preview fakes also let a test fire
 * their base class notifications by hand, as if a page had finished loading or an element had been
 * chosen.
 */
#pragma once

#include "platform/clock.h"
#include "platform/host.h"
#include "platform/launcher.h"
#include "platform/live_preview.h"
#include "platform/preview_browser.h"
#include "platform/printer_device.h"

#include <QDialog>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <functional>
#include <vector>

// Scripted seams: queued answers, recorded calls. An empty queue answers Cancel
// (Ok for a box that has only OK).
struct RecordedMessage {
    MessageIcon icon;
    MessageButtons buttons;
    QString title;
    QString text;
    int busyDepth = 0; // of the pointer while the message shows
};

class FakeHost : public Host {
public:
    // Consumed front first, one per message call, whatever buttons the message offers.
    std::deque<MessageAnswer> answers;
    std::vector<RecordedMessage> messages;
    // One queue for both open and save dialogs; a nullopt entry plays a cancelled dialog.
    std::deque<std::optional<FileDialogResult>> fileAnswers;
    std::vector<FileDialogRequest> fileRequests;
    std::deque<std::optional<quint32>> colourAnswers;
    std::vector<quint32> colourPresets;
    std::deque<std::optional<FontChoice>> fontAnswers;
    std::vector<FontChoice> fontPresets;
    // No vector of presets pairs with this queue; printSetup does not record what it was given.
    std::deque<std::optional<PrinterSetup>> printSetupAnswers;
    // Each shown dialog is handed to the next script, which fills it and answers.
    std::deque<std::function<bool(QDialog&)>> dialogScripts;
    // The objectName of each dialog passed to showModal, in call order.
    std::vector<QString> shownDialogs;
    // setBusy(true) calls minus setBusy(false) calls; zero once every busy phase has been closed.
    int busyDepth = 0;
    int busyCalls = 0;

    MessageAnswer message(MessageIcon icon, MessageButtons buttons, const QString& title,
                          const QString& text) override;
    std::optional<quint32> chooseColour(quint32 preset) override;
    std::optional<FontChoice> chooseFont(const FontChoice& preset) override;
    std::optional<PrinterSetup> printSetup(const PrinterSetup& preset) override;
    bool showModal(QDialog& dialog) override;
    void setBusy(bool busy) override;

protected:
    // Both forward to nextFile, so open and save requests land in the same fileRequests vector.
    std::optional<FileDialogResult> runOpenFile(const FileDialogRequest& request) override;
    std::optional<FileDialogResult> runSaveFile(const FileDialogRequest& request) override;

private:
    std::optional<FileDialogResult> nextFile(const FileDialogRequest& request);
};

class FakeLauncher : public Launcher {
public:
    struct Call {
        QString program;
        QStringList arguments;
    };
    std::vector<Call> calls;
    // A nullopt entry, like an empty queue, makes start report success.
    std::deque<std::optional<Failure>> results;

    std::optional<Failure> start(const QString& program, const QStringList& arguments) override;
};

class FakePrinterDevice : public PrinterDevice {
public:
    QStringList log; // one line per call, e.g. "line:text", "newPage", "end"
    // Returned by available(); set it false to play a machine without a printer.
    bool printerAvailable = true;
    // fontInstalled answers true only for names listed here, matched exactly and case-sensitively.
    QStringList installedFonts;
    // Returned by every begin call; left empty, printing can start.
    std::optional<Failure> beginFailure;

    std::optional<Failure> begin(const PrinterSetup& setup) override;
    // Logged as "font:name:size", followed by ":bold", ":italic", ":underline" as set.
    void setFont(const QString& name, double pointSize, FontStyle style) override;
    bool fontInstalled(const QString& name) const override { return installedFonts.contains(name); }
    void setLeftOffsetMm(double millimetres) override;
    void printLine(const QString& line) override;
    // Logged as "numbered:number:line", then "colours:" and the runs as length#rrggbb.
    void printNumberedLine(const QString& number, const QString& line,
                           const std::vector<ColourRun>& runs) override;
    void newPage() override;
    std::optional<Failure> end() override;
    bool available() const override { return printerAvailable; }
    std::optional<bool> defaultPrinterLandscape() const override { return defaultLandscape; }
    // False means a default printer exists and prints in portrait.
    std::optional<bool> defaultLandscape = false; // empty: no default printer
};

class FakePreviewBrowser : public PreviewBrowser {
public:
    // The widget is created with the given parent, so that parent owns and deletes it.
    explicit FakePreviewBrowser(QWidget* parent) : widget_(new QWidget(parent)) {}
    QStringList navigations;
    int focusCalls = 0;

    QWidget* widget() override { return widget_; }
    // Only records the path; no load finishes until the test calls finishLoad.
    void navigate(const QString& localPath) override { navigations << localPath; }
    void takeFocus() override { ++focusCalls; }
    // Fires the base class load-finished notification with ok, in place of a real page load.
    void finishLoad(bool ok = true) { notifyLoadFinished(ok); }

private:
    QWidget* widget_;
};

// The pane's view: records what it is asked to show and reveal.
class FakeLivePreview : public LivePreview {
public:
    explicit FakeLivePreview(QWidget* parent) : widget_(new QWidget(parent)) {}
    struct Shown {
        QString documentPath;
        QByteArray bytes;
        bool plainText;
    };
    std::vector<Shown> shown;
    QList<qsizetype> reveals;

    QWidget* widget() override { return widget_; }
    // Each call's path, bytes and plain-text flag are kept in order, so a test can compare every
    // show.
    void show(const QString& documentPath, const QByteArray& bytes, bool plainText) override {
        shown.push_back({documentPath, bytes, plainText});
    }
    void reveal(qsizetype sourceOffset) override { reveals << sourceOffset; }
    // The script is never run; the handler is called at once with a null QVariant, as if the
    // script returned nothing.
    void evaluate(const QString&, std::function<void(const QVariant&)> handler) override {
        handler(QVariant());
    }
    // Fires the base class element-chosen notification for the given source offset.
    void choose(qsizetype offset) { notifyElementChosen(offset); }

private:
    QWidget* widget_;
};

// Pins today's date and the user locale, so date- and locale-dependent texts come out the same on
// every machine; both are public and can be changed per test.
class FixedClock : public Clock {
public:
    QDate date{2024, 3, 5};
    QLocale userLocale{QLocale::German, QLocale::Germany};

    QDate today() const override { return date; }
    QLocale locale() const override { return userLocale; }
};
