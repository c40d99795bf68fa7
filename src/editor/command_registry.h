#pragma once

#include <QHash>
#include <QString>
#include <functional>

// Named command handlers: a menu entry, its shortcut and a toolbar button that
// name the same command run the same handler.
class CommandRegistry {
public:
    using Handler = std::function<void()>;

    void add(const QString& name, Handler handler) { handlers_.insert(name, std::move(handler)); }
    bool contains(const QString& name) const { return handlers_.contains(name); }
    // Runs the named command; a name without a handler does nothing.
    void run(const QString& name) const;
    // Called after every command that ran.
    void setAfterRun(Handler afterRun) { afterRun_ = std::move(afterRun); }

private:
    QHash<QString, Handler> handlers_;
    Handler afterRun_;
};
