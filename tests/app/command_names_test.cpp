/*
 * Checks that every name used by the menu table and by both toolbar tables is a key of the
 * window's command registry. Without that, a menu entry, toolbar button or drop-down entry would
 * have no handler. leafEntries walks the menu table once, and the toolbar test walks both tables
 * inline. Each test gathers all missing names before it asserts, so one failure lists every gap.
 */
#include "app/menu_table.h"
#include "app/toolbar_table.h"
#include "editor/command_registry.h"
#include "window_fixture.h"

namespace {

// The entries of the menu table that run a command: named, not separators, and not
// the parents of a submenu.
QStringList leafEntries() {
    QStringList names;
    const auto rows = menuTable();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const MenuRow& row = rows[i];
        // A row without a name, or with the caption "-", is a separator and runs nothing.
        const bool separator = !row.name || QLatin1String(row.caption) == QLatin1String("-");
        // A row is a parent when the next row sits exactly one level deeper. The bounds check
        // means the last row can never count as a parent.
        const bool parent = i + 1 < rows.size() && rows[i + 1].level == row.level + 1;
        // Rows at level 0 are left out together with separators and parents.
        if (row.level > 0 && !separator && !parent)
            names << QString::fromLatin1(row.name);
    }
    return names;
}

} // namespace

class CommandNamesTest : public WindowFixture {};

TEST_F(CommandNamesTest, EveryMenuEntryHasAHandler) {
    startWindow();
    QStringList missing;
    for (const QString& name : leafEntries()) {
        if (!window->commands().contains(name))
            missing << name;
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char(' ')).toStdString();
}

TEST_F(CommandNamesTest, EveryToolbarButtonAndEntryRunsARegisteredCommand) {
    startWindow();
    QStringList missing;
    // Records a name the registry lacks instead of failing at once, so the final message names
    // every gap.
    const auto check = [&](const char* command) {
        const QString name = QString::fromLatin1(command);
        if (!window->commands().contains(name))
            missing << name;
    };
    for (const auto table : {toolbar1Table(), toolbar2Table()}) {
        for (const ToolButtonRow& row : table) {
            // A row may carry a null command, which is skipped. Its drop-down entries are still
            // checked.
            if (row.command)
                check(row.command);
            for (const DropDownEntry& entry : row.entries) {
                // Drop-down entries with the text "-" are separators, and their command is not
                // looked up.
                if (QLatin1String(entry.text) != QLatin1String("-"))
                    check(entry.command);
            }
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char(' ')).toStdString();
}
