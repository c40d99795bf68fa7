/*
 * Tests that build each form dialog directly, change one control and check how the others are
 * enabled, cleared or refilled, and what `result()` returns afterwards. Controls are looked up by
 * object name through `control<T>`, so a renamed widget in a form makes its test fail. The
 * date/time tests also check that the value, min and max fields handle Ctrl+C, Ctrl+X and Ctrl+V
 * themselves. The text area tests check that given text comes back unchanged and that typed line
 * breaks come back as CR LF. Tests that need focus or key input show the dialog first; the others
 * work on hidden widgets.
 */
#include "dialog_script.h"
#include "dialogs/forms/datetime01.h"
#include "dialogs/forms/form1.h"
#include "dialogs/forms/number1.h"
#include "dialogs/forms/select1.h"
#include "dialogs/forms/textarea.h"
#include "dialogs/forms/textfeld.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

// The enabling rules and key handling of the form dialogs, on the real forms.

namespace {

// Turns a UTF-8 literal into a QString, so expected texts with non-ASCII characters compare
// correctly with widget text.
QString u8(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace

TEST(FormEnabling, FormSwitchesBetweenMailAndUrl) {
    Form1 form({});
    auto* address = control<QLineEdit>(form, "TXT_eMail");
    auto* subject = control<QLineEdit>(form, "TXT_Betreff");
    EXPECT_EQ(address->text(), u8("mailto:"));
    EXPECT_EQ(control<QComboBox>(form, "Kombi_Zeichensatz")->currentText(), u8("Windows-1252"));
    EXPECT_TRUE(control<QComboBox>(form, "Kombi_Target")->currentText().isEmpty());
    EXPECT_TRUE(control<QRadioButton>(form, "Opt_post")->isChecked());
    // The subject is filled first, so the switch to URL can be seen emptying it.
    subject->setText(u8("Anfrage"));

    control<QRadioButton>(form, "Opt_URL")->setChecked(true);
    EXPECT_EQ(address->text(), u8("https://"));
    EXPECT_EQ(address->cursorPosition(), 8);
    EXPECT_TRUE(subject->text().isEmpty());
    EXPECT_FALSE(subject->isEnabled());
    EXPECT_TRUE(control<QRadioButton>(form, "Opt_multipart")->isChecked());

    control<QRadioButton>(form, "Opt_eMail")->setChecked(true);
    EXPECT_EQ(address->text(), u8("mailto:"));
    EXPECT_EQ(address->cursorPosition(), 7);
    EXPECT_TRUE(subject->isEnabled());
    EXPECT_TRUE(control<QRadioButton>(form, "Opt_text_plain")->isChecked());

    // Only `utf8` is set in the options; with it the charset list starts on UTF-8 instead of
    // Windows-1252.
    Form1 utf8({.utf8 = true});
    EXPECT_EQ(control<QComboBox>(utf8, "Kombi_Zeichensatz")->currentText(), u8("UTF-8"));
}

// The dialog must be exposed before focus and caret are read, and `qWait` lets pending events run
// first.
TEST(FormEnabling, FormShowsTheCaretBehindTheMailPrefix) {
    Form1 form({});
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::qWait(20);
    auto* address = control<QLineEdit>(form, "TXT_eMail");
    EXPECT_TRUE(address->hasFocus());
    // With the prefix not selected, typing adds to "mailto:" instead of replacing it.
    EXPECT_FALSE(address->hasSelectedText());
    EXPECT_EQ(address->cursorPosition(), 7);
}

TEST(FormEnabling, DatalistNameFollowsItsBoxAndPasswordsHaveNone) {
    Textfeld form({});
    auto* datalist = control<QCheckBox>(form, "Kontr_Kombi");
    auto* list = control<QLineEdit>(form, "TXT_List");
    auto* type = control<QComboBox>(form, "Kombi_Type");
    EXPECT_FALSE(list->isEnabled());
    datalist->setChecked(true);
    EXPECT_TRUE(list->isEnabled());
    // The list name is filled, so the switch to Password can be seen emptying it.
    list->setText(u8("namen"));

    // Password unchecks and disables the datalist box and empties and disables the list name;
    // `result()` then reports no list.
    type->setCurrentText(u8("Password"));
    EXPECT_FALSE(datalist->isChecked());
    EXPECT_FALSE(datalist->isEnabled());
    EXPECT_FALSE(list->isEnabled());
    EXPECT_TRUE(list->text().isEmpty());
    EXPECT_FALSE(form.result().list.on);

    // Email enables the box again, but the list name stays disabled because the box is still
    // unchecked; the type comes back in lower case.
    type->setCurrentText(u8("Email"));
    EXPECT_TRUE(datalist->isEnabled());
    EXPECT_FALSE(list->isEnabled());
    EXPECT_EQ(form.result().type, u8("email"));
}

TEST(FormEnabling, CheckingTheDatalistBoxInTheShownDialogFocusesTheListName) {
    Number1 form({});
    form.show();
    // With the dialog shown, checking the box must move focus to the list name field.
    control<QCheckBox>(form, "Kontr_Kombi")->setChecked(true);
    EXPECT_EQ(form.focusWidget(), control<QWidget>(form, "TXT_List"));
}

TEST(FormEnabling, RangeHasNoPlaceholderReadOnlyOrRequired) {
    Number1 form({});
    auto* placeholder = control<QLineEdit>(form, "TXT_Placeholder");
    auto* readonly = control<QCheckBox>(form, "Kontr_readonly");
    auto* required = control<QCheckBox>(form, "Kontr_required");
    // All three are set before the switch, so the range result can be seen dropping them.
    placeholder->setText(u8("Zahl"));
    readonly->setChecked(true);
    required->setChecked(true);

    control<QRadioButton>(form, "Opt_Range")->setChecked(true);
    for (QWidget* field : std::initializer_list<QWidget*>{placeholder, readonly, required})
        EXPECT_FALSE(field->isEnabled()) << qPrintable(field->objectName());
    const InputFields range = form.result();
    EXPECT_EQ(range.type, u8("range"));
    EXPECT_TRUE(range.placeholder.isEmpty());
    EXPECT_FALSE(range.readonly || range.required);

    // Back on Number all three are enabled again; their values are not checked here.
    control<QRadioButton>(form, "Opt_Number")->setChecked(true);
    for (QWidget* field : std::initializer_list<QWidget*>{placeholder, readonly, required})
        EXPECT_TRUE(field->isEnabled()) << qPrintable(field->objectName());
}

TEST(FormEnabling, DateTimeExampleFollowsTheType) {
    DateTime01 form;
    auto* format = control<QLabel>(form, "Bezeichnung_Format");
    auto* type = control<QComboBox>(form, "Kombi_Type");
    // The examples follow the order of the type list: index i must show `examples[i]`.
    const char* examples[] = {"2024-01-15", "16:05", "2024-01-15T16:05", "2024-W05", "2024-01"};
    EXPECT_EQ(format->text(), u8(examples[0]));
    // Counting down from 4 makes every step a real index change; index 0 is already selected, so
    // setting it first would change nothing.
    for (int i = 4; i >= 0; --i) {
        type->setCurrentIndex(i);
        EXPECT_EQ(format->text(), u8(examples[i]));
        EXPECT_EQ(form.result().type, type->currentText().toLower());
    }
}

// Each of value, min and max gets the same key sequence. On "2024-01-15", copying the first 4
// characters gives "2024". Cutting "-01" leaves "2024-15". Pasting "abc" over "2024" gives
// "abc-15" unfiltered. Ctrl+Shift+V changes nothing.
TEST(FormEnabling, DateTimeFieldsTakeTheClipboardKeysThemselves) {
    DateTime01 form;
    form.show();
    QClipboard* clipboard = QApplication::clipboard();
    for (QLineEdit* field :
         {control<QLineEdit>(form, "TXT_Value"), control<QLineEdit>(form, "TXT_Min"),
          control<QLineEdit>(form, "TXT_Max")}) {
        SCOPED_TRACE(qPrintable(field->objectName()));
        field->setText(u8("2024-01-15"));
        field->setSelection(0, 4);
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard->text(), u8("2024"));
        EXPECT_EQ(field->text(), u8("2024-01-15"));

        // `setSelection` takes a start and a length: 4 and 3 cover "-01".
        field->setSelection(4, 3);
        QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(clipboard->text(), u8("-01"));
        EXPECT_EQ(field->text(), u8("2024-15"));

        // With nothing selected Ctrl+X cuts nothing, not the character right of the caret.
        field->setCursorPosition(4);
        QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(field->text(), u8("2024-15"));

        // Pasted text goes through unfiltered, so letters end up in a date field.
        clipboard->setText(u8("abc"));
        field->setSelection(0, 4);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->text(), u8("abc-15")) << "pasted text is not filtered";

        // Other chords with Ctrl are no clipboard keys, and the filter drops them.
        clipboard->setText(u8("9"));
        // The clipboard holds "9", so a paste through this chord would show in the text.
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(field->text(), u8("abc-15"));
    }
    // The step field has the plain digit filter: Ctrl+V does nothing there.
    auto* step = control<QLineEdit>(form, "TXT_Step");
    // The field is emptied, so an empty text afterwards shows the paste was refused; the clipboard
    // still holds "9" from the loop.
    step->clear();
    QTest::keyClick(step, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(step->text().isEmpty());
}

// The pull-down starts with rows "4" and both row count and multiple selection disabled. The list
// box option enables them. A row count below 2 is raised to 2 when focus leaves the field: empty,
// "1" and "0" become "2", while "6" and "12" stay. Going back to pull-down restores "4", unchecks
// multiple and disables the row count.
TEST(FormEnabling, ListBoxRowsAreAtLeastTwoAndPullDownResets) {
    Select1 form;
    auto* other = control<QLineEdit>(form, "TXT_Name");
    auto* size = control<QLineEdit>(form, "TXT_Size");
    auto* multiple = control<QCheckBox>(form, "Kontr_multiple");
    // The correction runs on leaving the field, so the window must be active for the focus changes
    // to happen.
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_FALSE(size->isEnabled());
    EXPECT_FALSE(multiple->isEnabled());
    EXPECT_EQ(size->text(), u8("4"));

    control<QRadioButton>(form, "Opt_Auswahl")->setChecked(true);
    EXPECT_TRUE(size->isEnabled());
    EXPECT_TRUE(multiple->isEnabled());
    const struct {
        const char* typed;
        const char* left;
    } cases[] = {{"", "2"}, {"1", "2"}, {"0", "2"}, {"6", "6"}, {"12", "12"}};
    for (const auto& c : cases) {
        // Focus goes into the row field and then away, so the check on leaving runs after each
        // typed value.
        size->setFocus();
        size->setText(u8(c.typed));
        other->setFocus();
        EXPECT_EQ(size->text(), u8(c.left)) << c.typed;
    }
    multiple->setChecked(true);

    control<QRadioButton>(form, "Opt_Pull_Down")->setChecked(true);
    EXPECT_EQ(size->text(), u8("4"));
    EXPECT_FALSE(multiple->isChecked());
    EXPECT_FALSE(size->isEnabled());
}

TEST(FormEnabling, TextAreaTakesEnterAsALineBreak) {
    Textarea form({.selection = u8("eins")});
    auto* value = control<QPlainTextEdit>(form, "TXT_Value");
    form.show();
    // OK is not the default button, so Return in the text area makes a line break instead of
    // closing the dialog.
    EXPECT_FALSE(form.findChild<QPushButton*>(u8("Bef_OK"))->isDefault());
    value->setFocus();
    value->moveCursor(QTextCursor::End);
    QTest::keyClick(value, Qt::Key_Return);
    QTest::keyClicks(value, u8("zwei"));
    EXPECT_TRUE(form.isVisible());
    // The given "eins" stays, and the typed Return comes back as CR LF.
    EXPECT_EQ(form.result().value, u8("eins\r\nzwei"));
}

TEST(FormEnabling, TextAreaKeepsItsTextAsGiven) {
    // No-break spaces, separators, lone CR and LF, and empty text must all come back exactly as
    // given.
    const char* texts[] = {
        "a\u00a0b",         // no-break space
        "eins\nzwei\rdrei", // lone LF and lone CR
        "eins\r\nzwei\r\n", // CR LF
        "a\u2028b\u2029c",  // line and paragraph separator
        "\r\r\n\n\n\r",     // breaks only
        "",
    };
    for (const char* text : texts) {
        Textarea form({.selection = u8(text)});
        EXPECT_EQ(form.result().value, u8(text)) << text;
    }
}

TEST(FormEnabling, TextAreaTypedLineBreaksAreCrLfBesideKeptOnes) {
    Textarea form({.selection = u8("a\nb")});
    auto* value = control<QPlainTextEdit>(form, "TXT_Value");
    form.show();
    value->setFocus();
    // Start plus two steps right puts the caret at the beginning of the "b" line.
    value->moveCursor(QTextCursor::Start);
    value->moveCursor(QTextCursor::Right);
    value->moveCursor(QTextCursor::Right);
    QTest::keyClick(value, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(value, u8("x"));
    QTest::keyClick(value, Qt::Key_Return);
    // The given LF stays. Both Shift+Return and Return are written as CR LF.
    EXPECT_EQ(form.result().value, u8("a\n\r\nx\r\nb"));
}
