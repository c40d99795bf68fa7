/*
 * Runs a registered command that throws std::bad_alloc and expects run to catch it and call the
 * out-of-memory callback and then the after-run callback, in that order.
 */
#include "editor/command_registry.h"

#include <gtest/gtest.h>
#include <new>

namespace {

TEST(CommandRegistry, AFailedAllocationEndsTheCommandNotTheProgram) {
    CommandRegistry commands;
    QStringList calls;
    commands.add(QStringLiteral("Men_Tabelle"), [&] {
        calls << QStringLiteral("begonnen");
        throw std::bad_alloc();
    });
    commands.setOutOfMemory([&] { calls << QStringLiteral("Speicher"); });
    commands.setAfterRun([&] { calls << QStringLiteral("danach"); });

    EXPECT_NO_THROW(commands.run(QStringLiteral("Men_Tabelle")));
    EXPECT_EQ(calls, QStringList({QStringLiteral("begonnen"), QStringLiteral("Speicher"),
                                  QStringLiteral("danach")}));
}

} // namespace
