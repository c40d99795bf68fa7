#pragma once

class Clock;
class CommandRegistry;
class EditorControl;
class Host;
class Launcher;
class QWidget;
class WindowFrame;
struct Global;

// What the command units of the main window work with.
struct CommandContext {
    Global& global;
    EditorControl& editor;
    Host& host;
    Launcher& launcher;
    Clock& clock;
    WindowFrame& frame;
    QWidget& window;
    CommandRegistry& commands;
};
