/*
 * Starts outside programs from the menu: the preview browser, up to five further browsers, a file
 * manager, a terminal, and the read-me and primer files. The browser paths live in global state,
 * filled from Tessilor.ini and Browser.ini and changed through the Browse and WeitereBrowser
 * dialogs, which write them back. Launch failures go through reportLaunchFailure, which picks a
 * message from the failure code and then returns focus to the editor.
 */
#include "tools/launchers.h"

#include "codec/blanks.h"
#include "dialogs/forms/browse.h"
#include "dialogs/forms/weitere_browser.h"
#include "dialogs/kit/dialog_command.h"
#include "dialogs/kit/program_browse.h"
#include "editor/command_registry.h"
#include "editor/editor_control.h"
#include "editor/global.h"
#include "editor/window_frame.h"
#include "editor/window_texts.h"
#include "platform/host.h"
#include "platform/launcher.h"
#include "platform/program_folder.h"
#include "settings/settings_files.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Message box texts use "\r" as the line break.
constexpr const char* browserInvalid =
    "(Event. wurde der Browser mehr-\rmals gestartet oder der angegebene\rDateiname bzw. Pfad ist "
    "falsch.)";
constexpr const char* previewBrowserNotFound =
    "Der Browser für die Vorschau\rwurde nicht gefunden.";

// The program that opens files and folders with the desktop's choice.
QString desktopOpener() {
    // Falls back to the bare name when it is not on the PATH, so a failed start is reported
    // through the launcher.
    const QString found = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    return found.isEmpty() ? QStringLiteral("xdg-open") : found;
}

} // namespace

// Found browsers come in a fixed order and the desktop opener always comes last, so the list is
// never empty.
QStringList installedBrowsers() {
    QStringList found;
    for (const char* name : {"firefox", "chromium", "google-chrome"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            found << path;
    }
    found << desktopOpener();
    return found;
}

namespace {

// A shipped file: beside the executable or installed, else in the settings folder.
QString shippedOrSettingsFile(const QString& name, const QString& settingsFolder) {
    const QString shipped = shippedFile(name);
    return shipped.isEmpty() ? settingsFolder + name : shipped;
}

} // namespace

// Builds the path of a file in the program's settings folder.
QString Launchers::settingsPath(const char* file) const {
    return c_.global.Programmpfad + QString::fromLatin1(file);
}

void Launchers::registerCommands() {
    static constexpr MemberCommand<Launchers> handlers[] = {
        {"Men_Browser", &Launchers::Men_Browser},
        {"Men_Explorer", &Launchers::Men_Explorer},
        {"MEN_DOS_Prompt", &Launchers::MEN_DOS_Prompt},
        {"Men_Liesmich", &Launchers::Men_Liesmich},
        {"Men_Anleitung", &Launchers::Men_Anleitung},
        {"Men_HTML_Browser", &Launchers::Men_HTML_Browser},
        {"Men_Weitere_Browser", &Launchers::Men_Weitere_Browser},
    };
    c_.commands.add<Launchers>(this, handlers);
    // The five numbered menu entries share one handler and differ only by number.
    for (int number = 1; number <= 5; ++number)
        c_.commands.add(QStringLiteral("Men_Browser%1").arg(number),
                        [this, number] { startFurtherBrowser(number); });
}

void Launchers::Browser_ini_lesen() {
    // The separator is hidden first and shown again only if at least one of the five entries is
    // active. Each slot's path is stored even when its entry is hidden.
    c_.frame.showMenuEntry(QStringLiteral("Men_Linie_Browser"), false);
    const settings::FurtherBrowsers browsers =
        settings::readFurtherBrowsers(settingsPath("Browser.ini"));
    bool any = false;
    for (int i = 0; i < 5; ++i) {
        c_.global.Weitere_Browser[i] = browsers[i].path;
        const QString entry = QStringLiteral("Men_Browser%1").arg(i + 1);
        c_.frame.showMenuEntry(entry, browsers[i].active(), browsers[i].caption);
        any = any || browsers[i].active();
    }
    c_.frame.showMenuEntry(QStringLiteral("Men_Linie_Browser"), any);
}

// A missing file and a missing path share the notFound text. An invalid call shows the failure's
// own text, a blank line, and then invalidCall.
void Launchers::reportLaunchFailure(const Failure& failure, const FailureTexts& texts) {
    if (failure.code == FailureCode::FileNotFound || failure.code == FailureCode::PathNotFound) {
        c_.host.message(MessageIcon::Warning, MessageButtons::Ok, QStringLiteral("Fehler"),
                        QString::fromUtf8(texts.notFound));
    } else if (failure.code == FailureCode::InvalidCall) {
        c_.host.message(MessageIcon::Warning, MessageButtons::Ok, QStringLiteral("Fehler"),
                        failure.text + QStringLiteral("\r\r") +
                            QString::fromUtf8(texts.invalidCall));
    } else {
        showStandardError(c_.host, failure);
    }
    c_.editor.setFocus();
}

bool Launchers::browserChosen(const char* purposeLines) {
    const QString path = trimBlanks(c_.global.Browserpfad);
    // A blank path or one that is just "0" counts as no browser chosen.
    if (!path.isEmpty() && path != QLatin1String("0"))
        return true;
    c_.host.message(MessageIcon::Warning, MessageButtons::Ok, QStringLiteral("Tessilor"),
                    QStringLiteral("Bitte wählen Sie >Optionen: Browser<,\r") +
                        QString::fromUtf8(purposeLines));
    c_.editor.setFocus();
    return false;
}

void Launchers::startBrowser(const QString& program, const FailureTexts& texts) {
    c_.editor.setFocus();
    QStringList arguments;
    // The current file is passed only if it exists on disk; otherwise the browser starts with no
    // argument.
    if (QFileInfo::exists(c_.global.Dateipfad))
        arguments << c_.global.Dateipfad;
    if (const auto failure = c_.launcher.start(program, arguments))
        reportLaunchFailure(*failure, texts);
}

void Launchers::Men_Browser() {
    if (!browserChosen("um einen HTML-Browser für die Vorschau\reinzustellen."))
        return;
    // Stops when the save prompt does not return true.
    if (!saveChangesFirst_(QStringLiteral("Vorschau"),
                           QStringLiteral("Text wurde geändert ohne zu speichern!\rDie Vorschau "
                                          "zeigt immer nur die\rbis dahin gespeicherten Daten "
                                          "an.\rMöchten Sie die Datei jetzt speichern?")))
        return;
    startBrowser(trimBlanks(c_.global.Browserpfad), {previewBrowserNotFound, browserInvalid});
}

void Launchers::startFurtherBrowser(int number) {
    // Numbers outside 1 to 5 are ignored; number 1 uses slot 0.
    if (number < 1 || number > 5)
        return;
    startBrowser(c_.global.Weitere_Browser[number - 1], {previewBrowserNotFound, browserInvalid});
}

void Launchers::Men_Explorer() {
    c_.editor.setFocus();
    // Opens the process's current directory, with a trailing separator.
    const QString folder = withTrailingSeparator(QDir::currentPath());
    if (const auto failure = c_.launcher.start(desktopOpener(), {folder})) {
        reportLaunchFailure(*failure, {"Windows-Explorer wurde nicht gefunden.",
                                       "Windows-Explorer wurde nicht gefunden.\rDateiname oder "
                                       "Pfad sind falsch."});
    }
}

void Launchers::MEN_DOS_Prompt() {
    QString program = qEnvironmentVariable("comspec");
    // An upper-case COMSPEC wins over a lower-case one. Without either, the terminal emulator is
    // looked up, with xterm as the last fallback.
    if (!qEnvironmentVariable("COMSPEC").isEmpty())
        program = qEnvironmentVariable("COMSPEC");
    if (program.isEmpty()) {
        program = QStandardPaths::findExecutable(QStringLiteral("x-terminal-emulator"));
        if (program.isEmpty())
            program = QStringLiteral("xterm");
    }
    if (const auto failure = c_.launcher.start(program, {}))
        showStandardError(c_.host, *failure);
    c_.editor.setFocus();
}

void Launchers::Men_Liesmich() {
    c_.editor.setFocus();
    const QString readMe =
        shippedOrSettingsFile(QStringLiteral("Liesmich.txt"), c_.global.Programmpfad);
    if (!QFileInfo::exists(readMe)) {
        c_.host.message(MessageIcon::Warning, MessageButtons::Ok, QStringLiteral("Fehler"),
                        QStringLiteral("Die Datei Liesmich.txt\rwurde nicht gefunden."));
        return;
    }
    if (const auto failure = c_.launcher.start(desktopOpener(), {readMe})) {
        reportLaunchFailure(*failure, {"Notepad.exe wurde nicht gefunden.",
                                       "Notepad.exe wurde nicht gefunden.\rDateiname oder Pfad "
                                       "sind falsch."});
    }
}

void Launchers::Men_Anleitung() {
    if (!browserChosen("um einen HTML-Browser für die Anzeige\rder Anleitung einzustellen."))
        return;
    c_.editor.setFocus();
    const QString primer =
        shippedOrSettingsFile(QStringLiteral("Anleitung.htm"), c_.global.Programmpfad);
    if (!QFileInfo::exists(primer)) {
        c_.host.message(MessageIcon::Warning, MessageButtons::Ok, QStringLiteral("Fehler"),
                        QStringLiteral("Die Datei Anleitung.htm\rwurde nicht gefunden."));
        return;
    }
    if (const auto failure = c_.launcher.start(trimBlanks(c_.global.Browserpfad), {primer}))
        reportLaunchFailure(*failure,
                            {"Der Browser für die Hilfe\rwurde nicht gefunden.", browserInvalid});
}

void Launchers::Men_HTML_Browser() {
    // Tessilor.ini is read again, so the dialog starts with the stored browser line when there is
    // one.
    settings::EditorFontLines lines = settings::readEditorFontLines(settingsPath("Tessilor.ini"));
    if (lines.browser)
        c_.global.Browserpfad = *lines.browser;
    const auto chosen = showDialog<Browse>(c_, {c_.global.Browserpfad, installedBrowsers(),
                                                [this] { return browseForProgram(c_.host); }});
    if (!chosen)
        return;
    // The font lines keep what they hold; empty ones take the editor's font.
    const auto fromEditor = settings::fontLines(c_.editor.fontName(), c_.editor.fontSize(),
                                                c_.editor.fontBold(), c_.editor.fontItalic());
    // Blank font lines are filled from the editor's current font, so writing the browser line does
    // not leave the font lines empty.
    for (std::size_t i = 0; i < lines.font.size(); ++i) {
        if (trimBlanks(lines.font[i]).isEmpty())
            lines.font[i] = fromEditor[i];
    }
    c_.global.Browserpfad = chosen->browserPath;
    lines.browser = c_.global.Browserpfad;
    if (const auto failure = settings::writeEditorFontLines(settingsPath("Tessilor.ini"), lines))
        showStandardError(c_.host, *failure);
    c_.editor.setFocus();
}

void Launchers::Men_Weitere_Browser() {
    const auto chosen =
        showDialog<WeitereBrowser>(c_, {settings::readFurtherBrowsers(settingsPath("Browser.ini")),
                                        [this] { return browseForProgram(c_.host); }});
    if (!chosen)
        return;
    // If writing fails, the menu is not read again and keeps its old entries.
    if (const auto failure =
            settings::writeFurtherBrowsers(settingsPath("Browser.ini"), chosen->browsers)) {
        showStandardError(c_.host, *failure);
        return;
    }
    // Rebuilds the numbered menu entries from the file just written.
    Browser_ini_lesen();
}
