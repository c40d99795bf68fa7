#pragma once

#include "editor/command_context.h"

#include <QString>
#include <optional>

// `Men_Standardseite` inserts the user's Standard.htm or the built-in skeleton;
// `Men_Standardseite1` edits Standard.htm in the `Autor` dialog.
class DefaultPageCommands {
public:
    explicit DefaultPageCommands(const CommandContext& context) : c_(context) {}

    void registerCommands();
    void Men_Standardseite();
    void Men_Standardseite1();

private:
    QString standardFile() const;
    bool utf8() const;
    std::optional<QString> templateText();
    bool resetTemplate();

    CommandContext c_;
};
