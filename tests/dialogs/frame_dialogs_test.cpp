/*
 * Tests for the frameset, frame, inline frame and standard layout dialogs, driven through the main
 * window. Each test first queues a dialog script on `host` (`inspectAndCancel`, `fillAndConfirm`
 * or a raw entry in `dialogScripts`). It then triggers the menu action by name, and the script
 * runs on the dialog that opens. After the dialog closes, the editor's text and selection show
 * what was inserted. Because the script is consumed when the dialog opens, it must be queued
 * before `run` is called.
 */
#include "dialog_script.h"
#include "dialogs/forms/frame.h"
#include "dialogs/forms/frameset.h"
#include "dialogs/forms/iframe.h"
#include "dialogs/forms/standardframe.h"
#include "editor/editor_control.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QToolButton>

namespace {

class FrameDialogsTest : public WindowFixture {
protected:
    // The base setup runs first, then the main window is started, so the menu actions and the
    // editor exist for every test.
    void SetUp() override {
        WindowFixture::SetUp();
        startWindow();
    }

    // Finds the menu action by its object name and triggers it, which opens the dialog and runs
    // the queued script.
    void run(const char* menuEntry) {
        window->menuAction(QString::fromLatin1(menuEntry))->trigger();
    }

    EditorControl& editor() { return window->editor(); }
};

} // namespace

TEST_F(FrameDialogsTest, FramesetBorderSwitchesTheSpacingField) {
    // The script only inspects the dialog and cancels it, so the editor stays untouched.
    inspectAndCancel<Frameset>(host, [](Frameset& d) {
        auto* spacing = control<QLineEdit>(d, "TXT_Framespacing");
        auto* border = control<QCheckBox>(d, "Kontr_Frameborder");
        EXPECT_FALSE(spacing->isEnabled());
        // With the border box on, the spacing field is enabled and filled with "5"; with it off,
        // the field is disabled and emptied.
        border->click();
        EXPECT_TRUE(spacing->isEnabled());
        EXPECT_EQ(spacing->text(), QStringLiteral("5"));
        border->click();
        EXPECT_FALSE(spacing->isEnabled());
        EXPECT_TRUE(spacing->text().isEmpty());
    });
    run("Men_Frameset");
}

TEST_F(FrameDialogsTest, FramesetSpacingBelowOneBecomesOneOnLeavingTheField) {
    inspectAndCancel<Frameset>(host, [](Frameset& d) {
        control<QCheckBox>(d, "Kontr_Frameborder")->click();
        auto* spacing = control<QLineEdit>(d, "TXT_Framespacing");
        // "0" and an empty field both become "1"; "7" is kept. The ternary picks the expected text
        // from the first typed character.
        for (const char* typed : {"0", "", "7"}) {
            spacing->setText(QString::fromLatin1(typed));
            // The focus-out event is sent directly, so the check runs without a shown window
            // taking focus.
            QFocusEvent leaving(QEvent::FocusOut);
            QApplication::sendEvent(spacing, &leaving);
            EXPECT_EQ(spacing->text(), QString::fromLatin1(*typed == '7' ? "7" : "1"));
        }
    });
    run("Men_Frameset");
}

TEST_F(FrameDialogsTest, FramesetWrapsTheSelection) {
    editor().setWholeText(QStringLiteral("<frame>"));
    // All 7 characters of "<frame>" are selected, so the frameset is written around them.
    editor().setSelLength(7);
    fillAndConfirm<Frameset>(host, [](Frameset& d) {
        control<QLineEdit>(d, "TXT_Cols")->setText(QStringLiteral("200,*"));
        control<QCheckBox>(d, "Kontr_Frameborder")->click();
        // The emptied spacing is written as 1, and border="1" goes with it.
        control<QLineEdit>(d, "TXT_Framespacing")->clear();
    });
    run("Men_Frameset");
    EXPECT_EQ(editor().wholeText(),
              QStringLiteral("<frameset cols=\"200,*\" frameborder=\"yes\" framespacing=\"1\" "
                             "border=\"1\">\r\n<frame>\r\n</frameset>"));
    // The caret ends behind all inserted text.
    EXPECT_EQ(editor().selStart(), editor().wholeText().size());
}

TEST_F(FrameDialogsTest, FrameExample) {
    fillAndConfirm<Frame>(host, [](Frame& d) {
        EXPECT_TRUE(control<QRadioButton>(d, "Opt_auto")->isChecked());
        // The padding spaces around the file name are trimmed when it is written.
        control<QLineEdit>(d, "TXT_Dateiname")->setText(QStringLiteral(" menu.htm "));
        control<QLineEdit>(d, "TXT_Framename")->setText(QStringLiteral("links"));
        control<QRadioButton>(d, "Opt_no")->setChecked(true);
        control<QCheckBox>(d, "Kontr_noresize")->setChecked(true);
    });
    run("Men_Frame");
    EXPECT_EQ(editor().wholeText(),
              QStringLiteral("<frame src=\"menu.htm\" name=\"links\" scrolling=\"no\" noresize>"));
}

TEST_F(FrameDialogsTest, FrameBrowsesForAPage) {
    // The queued answer is what the file dialog returns when the browse button asks for a page.
    host.fileAnswers.push_back(
        FileDialogResult{workPath("seite.htm"), QStringLiteral("seite.htm"), 1});
    fillAndConfirm<Frame>(host, [](Frame& d) { control<QToolButton>(d, "Bef_Suchen")->click(); });
    run("Men_Frame");
    ASSERT_EQ(host.fileRequests.size(), 1u);
    // Exactly one file request is made, with this filter text.
    EXPECT_EQ(host.fileRequests[0].filter,
              QStringLiteral("HTML-Dateien (*.htm;*.html)|*.htm;*.html|Alle Dateien (*.*)|*.*"));
    // The empty frame name is still written, and scrolling keeps its "auto" default.
    EXPECT_EQ(editor().wholeText(),
              QStringLiteral("<frame src=\"seite.htm\" name=\"\" scrolling=\"auto\">"));
}

// Each pass fills the same values with CSS switched off or on. In CSS mode the margin fields and
// scrolling options are disabled, and size, alignment and border go into one style attribute.
TEST_F(FrameDialogsTest, InlineFrameInBothForms) {
    const struct {
        bool css;
        const char* text;
    } cases[] = {
        {false, "<iframe src=\"info.htm\" name=\"info\" width=\"100%\" height=\"300\" "
                "scrolling=\"auto\" align=\"middle\" frameborder=\"0\">\r\n</iframe>"},
        {true, "<iframe src=\"info.htm\" name=\"info\" style=\"width: 100%; height: 300px; "
               "vertical-align: middle; border: none\">\r\n</iframe>"},
    };
    for (const auto& c : cases) {
        window->setChecked(Switch::Men_CSS, c.css);
        // The editor is emptied for each pass, so the second pass compares only its own output.
        editor().setWholeText({});
        // A copy of the flag is captured, so the script does not depend on the loop variable.
        const bool css = c.css;
        fillAndConfirm<IFrame>(host, [css](IFrame& d) {
            EXPECT_EQ(control<QLineEdit>(d, "TXT_MARGINWIDTH")->isEnabled(), !css);
            EXPECT_EQ(control<QLineEdit>(d, "TXT_MARGINHEIGHT")->isEnabled(), !css);
            for (QRadioButton* option :
                 control<QGroupBox>(d, "Scrolling_Frame")->findChildren<QRadioButton*>())
                EXPECT_EQ(option->isEnabled(), !css);
            EXPECT_TRUE(d.findChild<QRadioButton*>(QStringLiteral("Opt_auto"))->isChecked());
            control<QLineEdit>(d, "TXT_Dateiname")->setText(QStringLiteral("info.htm"));
            control<QLineEdit>(d, "TXT_Framename")->setText(QStringLiteral("info"));
            control<QLineEdit>(d, "TXT_WIDTH")->setText(QStringLiteral("100%"));
            control<QLineEdit>(d, "TXT_HEIGHT")->setText(QStringLiteral("300"));
            d.findChild<QRadioButton*>(QStringLiteral("Opt_middle"))->setChecked(true);
        });
        run("Men_IFrame");
        EXPECT_EQ(editor().wholeText(), QString::fromLatin1(c.text));
    }
}

TEST_F(FrameDialogsTest, EachLayoutButtonInsertsItsBlockAtOnce) {
    for (int layout = 1; layout <= FrameLayoutCount; ++layout) {
        editor().setWholeText(QStringLiteral("alt"));
        editor().setSelLength(3);
        // The script clicks the layout's button, for example "Bef_Frame03" for layout 3 with the
        // number padded to two digits. It reports whether that click closed the dialog as
        // accepted.
        host.dialogScripts.push_back([layout](QDialog& dialog) {
            const QString name = QStringLiteral("Bef_Frame%1").arg(layout, 2, 10, QLatin1Char('0'));
            control<QToolButton>(dialog, qPrintable(name))->click();
            return dialog.result() == QDialog::Accepted;
        });
        run("Men_Standardframe");
        // The selected "alt" is replaced by the layout's markup, and the caret lands behind it.
        EXPECT_EQ(editor().wholeText(), frameLayoutMarkup(layout)) << layout;
        EXPECT_EQ(editor().selStart(), editor().wholeText().size()) << layout;
    }
}

TEST_F(FrameDialogsTest, LayoutButtonsAreNamedAndDrawn) {
    Standardframe dialog;
    const QList<QToolButton*> buttons = dialog.findChildren<QToolButton*>();
    // The buttons are found in layout order, so `buttons[layout - 1]` belongs to layout number
    // `layout`.
    ASSERT_EQ(buttons.size(), FrameLayoutCount);
    QSet<QString> names;
    for (int layout = 1; layout <= FrameLayoutCount; ++layout) {
        QToolButton* button = buttons[layout - 1];
        EXPECT_EQ(button->objectName(),
                  QStringLiteral("Bef_Frame%1").arg(layout, 2, 10, QLatin1Char('0')));
        EXPECT_FALSE(button->icon().pixmap(48, 36).isNull()) << layout;
        names.insert(button->accessibleName());
    }
    // A set the size of the layout count means no two buttons share an accessible name.
    EXPECT_EQ(names.size(), FrameLayoutCount);
    // The dialog has no OK button; each layout button acts on its own.
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("Bef_OK")), nullptr);
}

TEST_F(FrameDialogsTest, PlacedAtTheirOffsets) {
    const struct {
        const char* entry;
        int left;
        int top;
    } cases[] = {
        {"Men_Frameset", 2800, 2600},
        {"Men_Frame", 2700, 2500},
        {"Men_IFrame", 2700, 2300},
        {"Men_Standardframe", 2700, 2300},
    };
    for (const auto& c : cases) {
        QPoint placed;
        // Records where the next dialog is placed when it opens.
        notePosition(host, placed);
        run(c.entry);
        // The expected spot is the window frame's top-left corner plus the case's offset, which is
        // given in twips and converted by `twips`.
        EXPECT_EQ(placed, window->frameGeometry().topLeft() + twips(*window, c.left, c.top))
            << c.entry;
    }
    // None of the four dialogs wrote into the editor.
    EXPECT_TRUE(editor().wholeText().isEmpty());
}
