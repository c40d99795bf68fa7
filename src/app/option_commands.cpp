/*
 * Implements the option commands. Each switch is registered under its switchName, and a toggle
 * applies the check mark that the click has already flipped, then writes every switch state to
 * Editor.ini. The font command opens the host's font dialog, applies the choice to the editor and
 * rewrites the font and browser lines in Tessilor.ini. The start-up readers apply only the values
 * present in the files. All state is reached through the CommandContext c_.
 */
#include "app/option_commands.h"

#include "editor/command_registry.h"
#include "editor/editor_control.h"
#include "editor/global.h"
#include "editor/window_frame.h"
#include "platform/host.h"
#include "settings/settings_files.h"

QString OptionCommands::path(const char* file) const {
    // The file name is appended directly, so Programmpfad must already end with a path separator.
    return c_.global.Programmpfad + QString::fromLatin1(file);
}

void OptionCommands::registerCommands() {
    // Each lambda captures this, so this object must outlive the registry entries.
    for (const Switch entry : allSwitches)
        c_.commands.add(switchName(entry), [this, entry] { toggleSwitch(entry); });
    c_.commands.add(QStringLiteral("Men_Font"), [this] { Men_Font(); });
}

void OptionCommands::applySwitch(Switch entry, bool checked) {
    c_.frame.setChecked(entry, checked);
    // When checked, the right margin is 0. When unchecked, it is EditorControl::NoWrapMargin.
    if (entry == Switch::Men_Zeilenumbruch)
        c_.editor.setRightMargin(checked ? 0 : EditorControl::NoWrapMargin);
}

void OptionCommands::readEditorSwitches() {
    const settings::SwitchStates states = settings::readSwitches(path("Editor.ini"));
    // states runs parallel to allSwitches. An empty entry leaves that switch as it is.
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i])
            applySwitch(allSwitches[i], *states[i]);
    }
}

void OptionCommands::readEditorFont() {
    const settings::EditorFontSettings font = settings::readEditorFont(path("Tessilor.ini"));
    // Each value is optional, and a missing one keeps the editor's current setting.
    if (font.name)
        c_.editor.setFontName(*font.name);
    if (font.size)
        c_.editor.setFontSize(*font.size);
    if (font.bold)
        c_.editor.setFontBold(*font.bold);
    if (font.italic)
        c_.editor.setFontItalic(*font.italic);
    if (font.browser)
        c_.global.Browserpfad = *font.browser;
}

void OptionCommands::toggleSwitch(Switch entry) {
    // The entry's check mark has changed already when it was clicked.
    applySwitch(entry, c_.frame.isChecked(entry));
    // Every switch is collected, so the file is rewritten with all states rather than only the
    // toggled one.
    std::array<bool, allSwitches.size()> checked{};
    for (std::size_t i = 0; i < checked.size(); ++i)
        checked[i] = c_.frame.isChecked(allSwitches[i]);
    // If the write fails, the error is shown, but the new check mark and its effect stay in place.
    if (const auto failure = settings::writeSwitches(path("Editor.ini"), checked))
        showStandardError(c_.host, *failure);
    c_.editor.setFocus();
}

void OptionCommands::Men_Font() {
    const FontChoice preset{c_.editor.fontName(), c_.editor.fontSize(), c_.editor.fontBold(),
                            c_.editor.fontItalic()};
    const auto chosen = c_.host.chooseFont(preset);
    // A cancelled dialog changes nothing.
    if (!chosen) {
        c_.editor.setFocus();
        return;
    }
    c_.editor.setFontName(chosen->name);
    c_.editor.setFontSize(chosen->size);
    c_.editor.setFontBold(chosen->bold);
    c_.editor.setFontItalic(chosen->italic);
    // The existing lines are read first, so that a browser path in the file replaces Global's
    // before both are written back together with the new font lines.
    settings::EditorFontLines lines = settings::readEditorFontLines(path("Tessilor.ini"));
    if (lines.browser)
        c_.global.Browserpfad = *lines.browser;
    lines.font = settings::fontLines(c_.editor.fontName(), c_.editor.fontSize(),
                                     c_.editor.fontBold(), c_.editor.fontItalic());
    lines.browser = c_.global.Browserpfad;
    if (const auto failure = settings::writeEditorFontLines(path("Tessilor.ini"), lines))
        showStandardError(c_.host, *failure);
    c_.editor.setFocus();
}
