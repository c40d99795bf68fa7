/*
 * Types keys into line and plain-text edits that have a KeyFilter installed, and checks the
 * resulting text, cursor and selection. Each filter kind limits or rewrites typed characters. The
 * optional callback is a switch the filter reads on each key, which turns % margins and entity
 * rewriting on or off. Editing and navigation keys, and text set by the program, are expected to
 * pass untouched. `typeText` comes from key_typing.h.
 */
#include "insert/key_filter.h"
#include "key_typing.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The start text is set before the filter is installed, so it is never filtered. `switchOn` is
// captured by value, so the switch stays fixed for the whole typing.
QString typedInto(KeyFilter::Kind kind, const QString& keys, bool switchOn = true,
                  const QString& start = QString()) {
    QLineEdit box;
    box.setText(start);
    KeyFilter::install(&box, kind, [switchOn] { return switchOn; });
    typeText(&box, keys);
    return box.text();
}

} // namespace

// Margin accepts "%" only while the switch is on, and DateTime uppercases some letters. Entity
// writes named entities only while its switch is on. The last row shows that not every non-ASCII
// character is rewritten: é passes through while ° becomes &deg;.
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

// Backspace removes the final 3, then Home and Delete remove the leading 1, which leaves "2".
TEST(KeyFilter, BackspaceAndDeleteAlwaysWork) {
    QLineEdit box;
    KeyFilter::install(&box, KeyFilter::Kind::Digit);
    QTest::keyClicks(&box, QStringLiteral("123"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.text(), QStringLiteral("2"));
}

// After copy, cut and paste of the whole text, it reads "42" again, so no control character from
// these chords reaches the box.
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

// Keys that type nothing pass every numeric filter: a filtered box ends as a box
// without a filter, so word steps, selections and word deletion work as anywhere.
TEST(KeyFilter, NavigationChordsPassNumericFilters) {
    const auto ctrl = Qt::ControlModifier;
    const auto ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int start;
        const char* text;
        int cursor;
        const char* selected;
    } cases[] = {
        {Qt::Key_Left, ctrl, 5, "12 34", 3, ""},
        {Qt::Key_Right, ctrl, 0, "12 34", 3, ""},
        {Qt::Key_Left, ctrlShift, 5, "12 34", 3, "34"},
        {Qt::Key_Right, ctrlShift, 0, "12 34", 3, "12 "},
        {Qt::Key_Backspace, ctrl, 5, "12 ", 3, ""},
        {Qt::Key_Delete, ctrl, 0, "34", 0, ""},
        {Qt::Key_Home, ctrl, 5, nullptr, 0, nullptr},
        {Qt::Key_End, ctrl, 0, nullptr, 0, nullptr},
        {Qt::Key_Home, ctrlShift, 5, nullptr, 0, nullptr},
        {Qt::Key_End, ctrlShift, 0, nullptr, 0, nullptr},
    };
    using K = KeyFilter::Kind;
    // Entity is left out because it is not one of the numeric filters this test covers.
    for (const K kind :
         {K::Digit, K::DigitPercent, K::Decimal, K::FrameList, K::Margin, K::DateTime}) {
        for (const auto& c : cases) {
            QLineEdit plain;
            QLineEdit box;
            KeyFilter::install(&box, kind, [] { return true; });
            // Both edits get the same text, start position and key, so any difference comes from
            // the filter alone.
            for (QLineEdit* edit : {&plain, &box}) {
                edit->setText(QStringLiteral("12 34"));
                edit->setCursorPosition(c.start);
                QTest::keyClick(edit, c.key, c.modifiers);
            }
            const std::string what = std::to_string(int(kind)) + " " + std::to_string(c.key);
            EXPECT_EQ(box.text(), plain.text()) << what;
            EXPECT_EQ(box.cursorPosition(), plain.cursorPosition()) << what;
            EXPECT_EQ(box.selectedText(), plain.selectedText()) << what;
            // Rows with a null text are checked only against the unfiltered box. The rest are also
            // checked against literal values; for example, Ctrl+Left from 5 in "12 34" lands at 3.
            if (!c.text)
                continue;
            EXPECT_EQ(box.text(), QString::fromLatin1(c.text)) << what;
            EXPECT_EQ(box.cursorPosition(), c.cursor) << what;
            EXPECT_EQ(box.selectedText(), QString::fromLatin1(c.selected)) << what;
        }
    }
}

TEST(KeyFilter, ProgramTextIsNotFiltered) {
    QLineEdit box;
    KeyFilter::install(&box, KeyFilter::Kind::Digit);
    box.setText(QStringLiteral("abc%"));
    EXPECT_EQ(box.text(), QStringLiteral("abc%"));
}

// The switch is read when each key is typed. The first "%" is kept while it is on, and the second
// is dropped after it is turned off, giving "5%6".
TEST(KeyFilter, MarginReadsTheSwitchWhenTheKeyIsTyped) {
    QLineEdit box;
    bool css = true;
    KeyFilter::install(&box, KeyFilter::Kind::Margin, [&css] { return css; });
    typeText(&box, QStringLiteral("5%"));
    css = false;
    typeText(&box, QStringLiteral("%6"));
    EXPECT_EQ(box.text(), QStringLiteral("5%6"));
}

// Selection(1, 3) covers "bcd", which the entity replaces. The cursor ends after "a&auml;", at 1 +
// 6 = 7.
TEST(KeyFilter, EntityReplacesTheBoxSelection) {
    QLineEdit box;
    box.setText(QStringLiteral("abcdef"));
    KeyFilter::install(&box, KeyFilter::Kind::Entity, [] { return true; });
    box.setSelection(1, 3);
    typeText(&box, QStringLiteral("ä"));
    EXPECT_EQ(box.text(), QStringLiteral("a&auml;ef"));
    EXPECT_EQ(box.cursorPosition(), 7);
}

// The same filter applies to a QPlainTextEdit, not only to QLineEdit.
TEST(KeyFilter, EntityFilterWorksOnMultiLineBoxes) {
    QPlainTextEdit box;
    KeyFilter::install(&box, KeyFilter::Kind::Entity, [] { return true; });
    typeText(&box, QStringLiteral("Öl"));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("&Ouml;l"));
}
