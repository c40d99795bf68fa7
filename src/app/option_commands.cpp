#include "app/option_commands.h"

#include "editor/command_registry.h"
#include "editor/editor_control.h"
#include "editor/global.h"
#include "editor/window_frame.h"
#include "platform/host.h"
#include "settings/settings_files.h"

QString OptionCommands::path(const char* file) const {
    return c_.global.Programmpfad + QString::fromLatin1(file);
}

void OptionCommands::registerCommands() {
    for (const Switch entry : allSwitches)
        c_.commands.add(switchName(entry), [this, entry] { toggleSwitch(entry); });
    c_.commands.add(QStringLiteral("Men_Font"), [this] { Men_Font(); });
}

void OptionCommands::applySwitch(Switch entry, bool checked) {
    c_.frame.setChecked(entry, checked);
    if (entry == Switch::Men_Zeilenumbruch)
        c_.editor.setRightMargin(checked ? 0 : EditorControl::NoWrapMargin);
}

void OptionCommands::readEditorSwitches() {
    const QStringList lines = settings::readLines(path("Editor.ini"), 6);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto value = settings::truthValue(lines[i]))
            applySwitch(allSwitches[static_cast<std::size_t>(i)], *value);
    }
}

void OptionCommands::readEditorFont() {
    const settings::EditorFontSettings font =
        settings::parseEditorFont(settings::readLines(path("Tessilor.ini"), 5));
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
    QStringList lines;
    for (const Switch each : allSwitches)
        lines << settings::truthText(c_.frame.isChecked(each));
    if (const auto failure = settings::writeLines(path("Editor.ini"), lines))
        showStandardError(c_.host, *failure);
    c_.editor.setFocus();
}

void OptionCommands::Men_Font() {
    const FontChoice preset{c_.editor.fontName(), c_.editor.fontSize(), c_.editor.fontBold(),
                            c_.editor.fontItalic()};
    const auto chosen = c_.host.chooseFont(preset);
    if (!chosen) {
        c_.editor.setFocus();
        return;
    }
    c_.editor.setFontName(chosen->name);
    c_.editor.setFontSize(chosen->size);
    c_.editor.setFontBold(chosen->bold);
    c_.editor.setFontItalic(chosen->italic);
    const QStringList old = settings::readLines(path("Tessilor.ini"), 5);
    if (old.size() >= 5)
        c_.global.Browserpfad = old[4];
    const QStringList lines = {c_.editor.fontName(), settings::fontSizeText(c_.editor.fontSize()),
                               settings::truthText(c_.editor.fontBold()),
                               settings::truthText(c_.editor.fontItalic()), c_.global.Browserpfad};
    if (const auto failure = settings::writeLines(path("Tessilor.ini"), lines))
        showStandardError(c_.host, *failure);
    c_.editor.setFocus();
}
