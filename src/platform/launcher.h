#pragma once

#include "platform/failure.h"

#include <QStringList>
#include <optional>

// Starts another program with an argument list, without a shell and without waiting.
class Launcher {
public:
    virtual ~Launcher() = default;
    // Empty on success; otherwise code 53 (not found), 5 (invalid call) or another failure.
    virtual std::optional<Failure> start(const QString& program, const QStringList& arguments) = 0;
};
