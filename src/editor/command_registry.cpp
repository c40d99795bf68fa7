#include "editor/command_registry.h"

void CommandRegistry::run(const QString& name) const {
    const auto it = handlers_.constFind(name);
    if (it == handlers_.constEnd() || !*it)
        return;
    (*it)();
    if (afterRun_)
        afterRun_();
}
