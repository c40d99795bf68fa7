/*
 * Registers each row of the element table, plus the two HTML 4.01 document types, as a command in
 * the registry under its name. Each command writes into the editor and gives the focus back to it.
 */
#include "insert/element_command_handlers.h"

#include "editor/command_registry.h"
#include "editor/editor_control.h"
#include "editor/window_frame.h"
#include "insert/editor_insertion.h"
#include "insert/element_commands.h"

void registerElementCommands(CommandRegistry& commands, EditorControl& editor,
                             const WindowFrame& frame) {
    for (const ElementCommand& command : elementCommands()) {
        // The lambda holds references to the editor, the frame and the table row. The editor and
        // the frame must therefore outlive the registry's commands; the row lives in a static
        // table.
        commands.add(QString::fromLatin1(command.name), [&editor, &frame, &command] {
            // The switch is read at each run, so toggling CSS output applies to the next command
            // without registering again.
            const bool css = frame.isChecked(Switch::Men_CSS);
            applyInsertion(editor, elementInsertion(command, css, editor.selectedText()));
            editor.setFocus();
        });
    }
    for (const bool frameset : {false, true}) {
        const QString name = frameset ? QStringLiteral("M_Doctype_Frameset")
                                      : QStringLiteral("M_Doctype_Transitional");
        commands.add(name, [&editor, frameset] {
            const DoctypeLines lines = html401Doctype(frameset);
            // The first line carries its own CR LF, so the second begins on a new line.
            editor.replaceSelection(lines.first);
            editor.replaceSelection(lines.second);
            editor.setFocus();
        });
    }
}
