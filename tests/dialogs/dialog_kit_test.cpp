/*
 * Checks the behaviour that the editor's dialogs share: Enter on a focused button or field, fields
 * prefilled from long selections, text length limits, the colours of disabled fields and the look
 * of the browse buttons. DialogKitTest starts the main window, and each test queues scripts on the
 * fake host before it triggers a menu entry. The host runs the scripts on the dialogs in the order
 * they appear, and the value a script returns says whether that dialog was accepted. Two tests
 * build kopieren1 and Form1 directly, with no window behind them.
 */
#include "dialog_script.h"
#include "dialogs/forms/form1.h"
#include "dialogs/forms/kopieren1.h"
#include "editor/command_registry.h"
#include "editor/editor_control.h"
#include "insert/frame_markup.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <limits>

// What every dialog shares: its keys, its fields and its buttons.
class DialogKitTest : public WindowFixture {
protected:
    // The window has to be running before editor() or run() is called, since both go through
    // window.
    void SetUp() override {
        WindowFixture::SetUp();
        startWindow();
    }

    EditorControl& editor() { return window->editor(); }

    // Triggers the menu action with this object name, the same way a menu click would.
    void run(const char* entry) { window->menuAction(QString::fromLatin1(entry))->trigger(); }

    // Opens every dialog that a menu entry shows, and the one it may open next, and
    // hands each to the look.
    void forEveryDialog(const std::function<void(QDialog&)>& look) {
        // "<p>" takes three characters, so start 3 with length 4 selects exactly "Text". Dialogs
        // that prefill from the selection then have something to show.
        editor().setWholeText(QStringLiteral("<p>Text</p>"));
        editor().setSelStart(3);
        editor().setSelLength(4);
        // The count must pass 40, so a menu that stopped opening its dialogs makes the test fail
        // rather than pass on an empty list.
        EXPECT_GT(lookAtEveryMenuDialog(look), 40);
    }

    // Shows the dialog, focuses the control and presses Enter on it.
    static void enterOn(QDialog& dialog, const char* name) {
        // The dialog is shown first so the focus and the key press land on a visible control, as
        // they would in use.
        dialog.show();
        auto* focused = control<QWidget>(dialog, name);
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_Return);
    }
};

namespace {

// Labels a control as "Window.Control", for example "Bild.TXT_WIDTH", in the failure lists below.
QString where(const QWidget& control) {
    return control.window()->objectName() + QLatin1Char('.') + control.objectName();
}

} // namespace

// Enter on a focused button other than OK must press that button only: the dialog stays unaccepted
// and the text is unchanged. Browse buttons ask the host for one file, and colour buttons open
// Farben as a second dialog.
TEST_F(DialogKitTest, EnterOnAFocusedButtonPressesThatButton) {
    const struct {
        const char* entry;
        const char* button;
        const char* shownNext; // the dialog the button opens, if any
    } cases[] = {
        {"Men_Headline", "Bef_Abbrechen", nullptr},
        {"Men_Schrift", "Bef_waehlen_Color", "Farben"},
        {"Men_Tabelle", "Bef_waehlen_BGColor", "Farben"},
        {"Men_Bild", "Bef_Suchen", nullptr},
        {"Men_Frame", "Bef_Suchen", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // The text, the shown dialogs and the file requests are reset for each case, so the counts
        // below cover this entry only.
        editor().setWholeText(QStringLiteral("bleibt"));
        host.shownDialogs.clear();
        host.fileRequests.clear();
        // Starts as true so that a script that never ran still fails the EXPECT_FALSE below.
        bool accepted = true;
        host.dialogScripts.push_back([&](QDialog& dialog) {
            enterOn(dialog, c.button);
            accepted = dialog.result() == QDialog::Accepted;
            return accepted;
        });
        run(c.entry);
        // The script only records the result. The menu entry still decides what happens after the
        // dialog closes.
        EXPECT_FALSE(accepted);
        EXPECT_EQ(editor().wholeText(), QStringLiteral("bleibt"));
        // Only the Bef_Suchen buttons in the table lead to a file request.
        const bool browses = QLatin1String(c.button) == QLatin1String("Bef_Suchen");
        EXPECT_EQ(host.fileRequests.size(), browses ? 1u : 0u);
        // One shown dialog is the menu's own. A second appears only for buttons that open Farben.
        EXPECT_EQ(host.shownDialogs.size(), c.shownNext ? 2u : 1u);
        if (c.shownNext) {
            EXPECT_EQ(host.shownDialogs.back(), QString::fromLatin1(c.shownNext));
        }
        // Drops any script left unused, so it cannot run on the next case's dialog.
        host.dialogScripts.clear();
    }
}

// Enter on a focused layout button inserts that layout right away, with the markup
// frameLayoutMarkup gives for number 3.
TEST_F(DialogKitTest, EnterOnAFocusedFrameLayoutInsertsThatLayout) {
    host.dialogScripts.push_back([](QDialog& dialog) {
        enterOn(dialog, "Bef_Frame03");
        return dialog.result() == QDialog::Accepted;
    });
    run("Men_Standardframe");
    EXPECT_TRUE(editor().wholeText().contains(frameLayoutMarkup(3)));
}

// Enter inside a line edit still goes to the default button, so the typed headline is written into
// the text.
TEST_F(DialogKitTest, EnterInAFieldStillPressesOk) {
    host.dialogScripts.push_back([](QDialog& dialog) {
        setText(dialog, "TXT_Headline", QStringLiteral("Titel"));
        enterOn(dialog, "TXT_Headline");
        return dialog.result() == QDialog::Accepted;
    });
    run("Men_Headline");
    EXPECT_TRUE(editor().wholeText().contains(QStringLiteral("Titel")));
}

// Built directly with no parent, so Enter reaches the Cancel button of the copy question itself.
TEST(DialogKeys, EnterOnCancelInTheCopyQuestionCopiesNothing) {
    kopieren1 question({true}, nullptr);
    question.show();
    control<QPushButton>(question, "Bef_Abbrechen")->setFocus();
    QTest::keyClick(control<QPushButton>(question, "Bef_Abbrechen"), Qt::Key_Return);
    // The result is read through QDialog to get the accept or reject code of the dialog.
    EXPECT_EQ(question.QDialog::result(), QDialog::Rejected);
    EXPECT_FALSE(question.isVisible());
}

// A selection of 40004 characters ("ab" 20000 times plus "Ende") has to reach each field
// untouched. Qt's default QLineEdit limit of 32767 would cut it.
TEST_F(DialogKitTest, AFieldFilledFromALongSelectionKeepsAllOfIt) {
    const struct {
        const char* entry;
        const char* field;
    } cases[] = {
        {"Men_Headline", "TXT_Headline"},
        {"Men_Seite", "TXT_Clicktext"},
        {"Men_Anker_setzen", "TXT_Ankertext"},
        {"Men_MailTo", "TXT_Clicktext"},
        {"Men_Text", "TXT_Value"},
        {"Men_Hidden", "TXT_Value"},
        {"Men_Radio", "TXT_Text"},
        {"Men_Checkbox", "TXT_Text"},
        {"Men_Option", "TXT_Text"},
        {"Men_Button_neu", "TXT_Text"},
    };
    const QString selection = QStringLiteral("ab").repeated(20000) + QStringLiteral("Ende");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // The angle brackets put the selection at offset 1 and keep it apart from the rest of the
        // text. The check at the end then confirms that all of it, up to "Ende", was written back.
        editor().setWholeText(QStringLiteral("<") + selection + QStringLiteral(">"));
        editor().setSelStart(1);
        editor().setSelLength(int(selection.size()));
        host.dialogScripts.push_back([&](QDialog& dialog) {
            EXPECT_EQ(control<QLineEdit>(dialog, c.field)->text(), selection);
            return pressOk(dialog);
        });
        run(c.entry);
        EXPECT_TRUE(editor().wholeText().contains(selection));
    }
}

// A field may have no limit (int max) or a short limit of at most 8. Any other limit, such as Qt's
// default 32767, is listed as "Dialog.Field 32767".
TEST_F(DialogKitTest, EveryTextFieldTakesAnyLengthUnlessItIsLimited) {
    QStringList cut;
    forEveryDialog([&](QDialog& dialog) {
        for (QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
            if (field->maxLength() != std::numeric_limits<int>::max() && field->maxLength() > 8)
                cut << where(*field) + QStringLiteral(" ") + QString::number(field->maxLength());
        }
    });
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

TEST_F(DialogKitTest, EveryDisabledFieldShowsTheButtonFace) {
    const QPalette saved = QApplication::palette();
    QPalette colours = saved;
    // The disabled Base is set to white here, so a field that merely follows the application
    // palette fails the disabled check.
    colours.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
    // Setting Button without a group sets it for every group. The disabled check expects this
    // grey.
    colours.setColor(QPalette::Button, QColor(0xd4, 0xd0, 0xc8));
    colours.setColor(QPalette::Base, Qt::white);
    QApplication::setPalette(colours);
    QStringList wrong;
    int disabled = 0;
    const auto look = [&](QDialog& dialog) {
        for (QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
            const QPalette shown = field->palette();
            if (field->isEnabled()) {
                // Enabled fields must keep the palette's white Base.
                if (shown.color(QPalette::Active, QPalette::Base) != QColor(Qt::white))
                    wrong << where(*field) + QStringLiteral(" enabled");
                continue;
            }
            // Counted so that the check below cannot pass because no field was disabled.
            ++disabled;
            if (shown.color(QPalette::Disabled, QPalette::Base) != QColor(0xd4, 0xd0, 0xc8))
                wrong << where(*field) + QStringLiteral(" disabled");
        }
    };
    forEveryDialog(look);
    // Fields that the form disables after opening.
    host.dialogScripts.push_back([&](QDialog& dialog) {
        static_cast<Form1&>(dialog).Opt_URL->setChecked(true);
        look(dialog);
        return false;
    });
    run("Men_Form");
    // Restored before the expectations so that later tests get the original palette back.
    QApplication::setPalette(saved);
    // At least six disabled fields must have been seen across all the dialogs.
    EXPECT_GT(disabled, 5);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

// Every button named Bef_Suchen… or Bef_waehlen_Background must be a QToolButton with no text. Its
// icon, drawn at 16×16, must match the Oeffnen picture drawn at the same size pixel for pixel.
TEST_F(DialogKitTest, EveryBrowseButtonIsTheSamePictureButton) {
    const QImage picture =
        QIcon(QStringLiteral(":/icons/Oeffnen.svg")).pixmap(QSize(16, 16)).toImage();
    QStringList wrong;
    int buttons = 0;
    forEveryDialog([&](QDialog& dialog) {
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            const QString name = button->objectName();
            if (!name.startsWith(QLatin1String("Bef_Suchen")) &&
                name != QLatin1String("Bef_waehlen_Background"))
                continue;
            ++buttons;
            auto* tool = qobject_cast<QToolButton*>(button);
            if (!tool || tool->icon().pixmap(QSize(16, 16)).toImage() != picture ||
                !tool->text().isEmpty())
                wrong << where(*button);
        }
    });
    // At least 11 such buttons, so a renamed button is not silently skipped.
    EXPECT_GE(buttons, 11);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

// In both editable lists, typed text must stay exactly as typed: no completion may add selected
// text after it. Enter must accept the form without adding the text as a new list entry, as an
// editable QComboBox would by default.
TEST(FormDialog, EditableListsKeepTypedTextAndEnterPressesOk) {
    Form1 form({});
    form.show();
    for (QComboBox* list : {form.Kombi_Target, form.Kombi_Zeichensatz}) {
        SCOPED_TRACE(qPrintable(list->objectName()));
        list->lineEdit()->clear();
        list->lineEdit()->setFocus();
        QTest::keyClicks(list->lineEdit(), QStringLiteral("_b"));
        EXPECT_EQ(list->currentText(), QStringLiteral("_b"));
        EXPECT_FALSE(list->lineEdit()->hasSelectedText());
    }
    // Stored so the check after Enter can show that nothing was inserted into the list.
    const int entries = form.Kombi_Target->count();
    QTest::keyClick(form.Kombi_Target->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(form.QDialog::result(), QDialog::Accepted);
    EXPECT_EQ(form.Kombi_Target->count(), entries);
    EXPECT_EQ(form.Kombi_Target->currentText(), QStringLiteral("_b"));
}
