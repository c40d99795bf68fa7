#pragma once

class CommandRegistry;
class EditorControl;
class WindowFrame;

// Registers every direct element command (and the entity entries of the special
// character menu) under its menu entry's name.
void registerElementCommands(CommandRegistry& commands, EditorControl& editor,
                             const WindowFrame& frame);
