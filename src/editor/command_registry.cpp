/*
 * Keeps handlers keyed by command name and runs them by name. A failed allocation inside a handler
 * is caught and reported through the out-of-memory callback. The after-run callback then follows.
 */
#include "editor/command_registry.h"

#include <new>

void CommandRegistry::add(const QString& name, Handler handler) {
    Q_ASSERT_X(!handlers_.contains(name), "CommandRegistry::add",
               qPrintable(QStringLiteral("command registered twice: ") + name));
    handlers_.insert(name, std::move(handler));
}

void CommandRegistry::run(const QString& name) const {
    const auto it = handlers_.constFind(name);
    Q_ASSERT_X(it != handlers_.constEnd(), "CommandRegistry::run",
               qPrintable(QStringLiteral("no command named ") + name));
    // A name registered with an empty handler returns here, without the after-run call.
    if (it == handlers_.constEnd() || !*it)
        return;
    try {
        (*it)();
    } catch (const std::bad_alloc&) {
        if (outOfMemory_)
            outOfMemory_();
    }
    // Also reached after an out-of-memory report.
    if (afterRun_)
        afterRun_();
}
