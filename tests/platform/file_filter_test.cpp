/*
 * Checks that a pipe-separated list of description and pattern pairs becomes one Qt filter per
 * pair, in order. Semicolons in the patterns become spaces, and *.* becomes *.
 */
#include "platform/file_filter.h"

#include <gtest/gtest.h>

TEST(FileFilter, PairsBecomeQtFiltersInOrder) {
    const QStringList filters =
        qtFileFilters(QStringLiteral("HTML-Dateien (*.htm;*.html)|*.htm;*.html|CSS-Dateien "
                                     "(*.css)|*.css|Alle Dateien (*.*)|*.*"));
    ASSERT_EQ(filters.size(), 3);
    EXPECT_EQ(filters[0], QStringLiteral("HTML-Dateien (*.htm;*.html) (*.htm *.html)"));
    EXPECT_EQ(filters[1], QStringLiteral("CSS-Dateien (*.css) (*.css)"));
    EXPECT_EQ(filters[2], QStringLiteral("Alle Dateien (*.*) (*)"));
}
