#pragma once

#include "editor/command_context.h"
#include "platform/failure.h"

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// The browsers found on the PATH, in the order proposed: firefox, chromium,
// google-chrome, and last the desktop's opener.
QStringList installedBrowsers();

// The external preview and the further browsers, the file manager, the terminal, the
// read-me and the primer; the dialogs that choose the browsers.
class Launchers {
public:
    // The question to save a modified document first (title, question); false when
    // the command must stop.
    using SaveChangesFirst = std::function<bool(const QString&, const QString&)>;
    Launchers(const CommandContext& context, SaveChangesFirst saveChangesFirst)
        : c_(context), saveChangesFirst_(std::move(saveChangesFirst)) {}

    void registerCommands();
    void Browser_ini_lesen();

    void Men_Browser();
    void startFurtherBrowser(int number);
    void Men_Explorer();
    void MEN_DOS_Prompt();
    void Men_Liesmich();
    void Men_Anleitung();
    void Men_HTML_Browser();
    void Men_Weitere_Browser();

private:
    // Kinds of launch failure, each with its own message.
    struct FailureTexts {
        const char* notFound;
        const char* invalidCall; // lines after the system text and an empty line
    };
    void reportLaunchFailure(const Failure& failure, const FailureTexts& texts);
    bool browserChosen(const char* purposeLines);
    void startBrowser(const QString& program, const FailureTexts& texts);
    QString settingsPath(const char* file) const;

    CommandContext c_;
    SaveChangesFirst saveChangesFirst_;
};
