#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <span>

// A command that is a member function of the unit that owns it.
template <typename Owner> struct MemberCommand {
    const char* name;
    void (Owner::*run)();
};

// Named command handlers: a menu entry, its shortcut and a toolbar button that
// name the same command run the same handler.
class CommandRegistry {
public:
    using Handler = std::function<void()>;

    // Each name is registered once; a second handler for a name is a programming error
    // that the debug build stops on.
    void add(const QString& name, Handler handler);
    template <typename Owner>
    void add(Owner* owner, std::span<const MemberCommand<Owner>> commands) {
        for (const MemberCommand<Owner>& command : commands)
            add(QString::fromLatin1(command.name), [owner, run = command.run] { (owner->*run)(); });
    }
    bool contains(const QString& name) const { return handlers_.contains(name); }
    // Runs the named command. A name without a handler is a programming error: the
    // debug build stops on it, the release build does nothing. An allocation that fails
    // inside the command ends the command, not the program: outOfMemory is called.
    void run(const QString& name) const;
    // Called after every command that ran.
    void setAfterRun(Handler afterRun) { afterRun_ = std::move(afterRun); }
    void setOutOfMemory(Handler outOfMemory) { outOfMemory_ = std::move(outOfMemory); }

private:
    QHash<QString, Handler> handlers_;
    Handler afterRun_;
    Handler outOfMemory_;
};
