/*
 * Declares the Qt launcher that starts programs detached.
 */
#pragma once

#include "platform/launcher.h"

class QtLauncher : public Launcher {
public:
    std::optional<Failure> start(const QString& program, const QStringList& arguments) override;
};
