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

TEST(FileFilter, DefaultExtensionOnlyForNamesWithout) {
    const struct {
        const char* typed;
        const char* expected;
    } cases[] = {
        {"/tmp/seite", "/tmp/seite.htm"},
        {"/tmp/seite.html", "/tmp/seite.html"},
        {"/tmp/ordner.neu/seite", "/tmp/ordner.neu/seite.htm"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withDefaultExtension(QString::fromUtf8(c.typed), QStringLiteral("htm")),
                  QString::fromUtf8(c.expected));
}
