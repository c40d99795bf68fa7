#include "insert/key_filter.h"
#include "key_typing.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString typedInto(KeyFilter::Kind kind, const QString& keys, bool switchOn = true,
                  const QString& start = QString()) {
    QLineEdit box;
    box.setText(start);
    KeyFilter::install(&box, kind, [switchOn] { return switchOn; });
    typeText(&box, keys);
    return box.text();
}

} // namespace

TEST(KeyFilter, TypedCharactersPassOnlyWhereTheFilterAllows) {
    using K = KeyFilter::Kind;
    const struct {
        K kind;
        bool switchOn;
        const char* typed;
        const char* expected;
    } cases[] = {
        {K::Digit, true, "1a2 %-.3", "123"},
        {K::DigitPercent, true, "50%%x", "50%%"},
        {K::Decimal, true, "1.5,2-", "1.52"},
        {K::FrameList, true, "25%,*,x1", "25%,*,1"},
        {K::Margin, true, "10%", "10%"},
        {K::Margin, false, "10%", "10"},
        {K::DateTime, true, "2024-03-05t10:00w", "2024-03-05T10:00W"},
        {K::Entity, true, "Grüße 5€", "Gr&uuml;&szlig;e 5&euro;"},
        {K::Entity, false, "Grüße", "Grüße"},
        {K::Entity, true, "é°", "é&deg;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(typedInto(c.kind, QString::fromUtf8(c.typed), c.switchOn),
                  QString::fromUtf8(c.expected))
            << c.typed;
}

TEST(KeyFilter, BackspaceAndDeleteAlwaysWork) {
    QLineEdit box;
    KeyFilter::install(&box, KeyFilter::Kind::Digit);
    QTest::keyClicks(&box, QStringLiteral("123"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.text(), QStringLiteral("2"));
}

TEST(KeyFilter, ControlCharactersOfClipboardKeysAreDiscarded) {
    QLineEdit box;
    KeyFilter::install(&box, KeyFilter::Kind::Digit);
    QTest::keyClicks(&box, QStringLiteral("42"));
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QStringLiteral("42"));
}

TEST(KeyFilter, ProgramTextIsNotFiltered) {
    QLineEdit box;
    KeyFilter::install(&box, KeyFilter::Kind::Digit);
    box.setText(QStringLiteral("abc%"));
    EXPECT_EQ(box.text(), QStringLiteral("abc%"));
}

TEST(KeyFilter, MarginReadsTheSwitchWhenTheKeyIsTyped) {
    QLineEdit box;
    bool css = true;
    KeyFilter::install(&box, KeyFilter::Kind::Margin, [&css] { return css; });
    typeText(&box, QStringLiteral("5%"));
    css = false;
    typeText(&box, QStringLiteral("%6"));
    EXPECT_EQ(box.text(), QStringLiteral("5%6"));
}

TEST(KeyFilter, EntityReplacesTheBoxSelection) {
    QLineEdit box;
    box.setText(QStringLiteral("abcdef"));
    KeyFilter::install(&box, KeyFilter::Kind::Entity, [] { return true; });
    box.setSelection(1, 3);
    typeText(&box, QStringLiteral("ä"));
    EXPECT_EQ(box.text(), QStringLiteral("a&auml;ef"));
    EXPECT_EQ(box.cursorPosition(), 7);
}

TEST(KeyFilter, EntityFilterWorksOnMultiLineBoxes) {
    QPlainTextEdit box;
    KeyFilter::install(&box, KeyFilter::Kind::Entity, [] { return true; });
    typeText(&box, QStringLiteral("Öl"));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("&Ouml;l"));
}
