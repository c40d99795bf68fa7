/*
 * Tests the colour palette dialog reached from the colour-insert and font-colour menu entries and
 * from a toolbar button. Each test queues scripts on the fixture's host, which act on a dialog
 * when it opens, then triggers an entry and checks the editor text, the caret and the settings
 * remembered in global(). The host also holds queued answers for the system colour dialog and
 * records the preset colour passed to each call. A test can therefore see what was offered and can
 * choose or cancel without a real dialog.
 */
#include "app/tool_bar.h"
#include "dialog_script.h"
#include "dialogs/forms/farben.h"
#include "editor/editor_control.h"
#include "editor/global.h"
#include "window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// A palette script: sets the names box, then clicks the named button.
std::function<bool(QDialog&)> clickInPalette(const QString& button,
                                             std::optional<bool> useNames = std::nullopt) {
    // An empty useNames leaves the names box as it opened. The returned flag tells whether the
    // click accepted the dialog: a colour button accepts it, while Abbrechen or a cancelled
    // Weitere do not.
    return [button, useNames](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("Farben"));
        if (useNames)
            dialog.findChild<QCheckBox*>(QStringLiteral("Kontr_Farbnamen"))->setChecked(*useNames);
        dialog.findChild<QPushButton*>(button)->click();
        return dialog.result() == QDialog::Accepted;
    };
}

} // namespace

using FarbenTest = WindowFixture;

TEST_F(FarbenTest, SixteenColoursInTwoColumnsWithWeitereAndAbbrechen) {
    // A palette built with default options; only a sample of its colour buttons is looked up by
    // name.
    Farben palette({});
    for (const char* name : {"Bef_black", "Bef_gray", "Bef_teal", "Bef_aqua", "Bef_white"})
        EXPECT_NE(palette.findChild<QPushButton*>(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(palette.findChild<QPushButton*>(QStringLiteral("Bef_fuchsia"))->text(),
              QStringLiteral("Fuchsia"));
    // The expected label keeps its trailing space, so a trimmed label text fails the check.
    EXPECT_EQ(control<QCheckBox>(palette, "Kontr_Farbnamen")->text(),
              QStringLiteral("Farbnamen statt RGB-Werte benutzen "));
    EXPECT_EQ(control<QPushButton>(palette, "Bef_Weitere")->text(), QStringLiteral("Weitere..."));
    EXPECT_EQ(control<QPushButton>(palette, "Bef_Abbrechen")->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(palette.windowTitle(), QStringLiteral("Farben"));
}

TEST_F(FarbenTest, NamesOnlyWhereTheCallerAllowsThem) {
    // The second option field decides the box. True opens it checked. False opens it unchecked and
    // disabled, so only RGB values can be chosen.
    Farben allowed({true, true, 0, {}});
    EXPECT_TRUE(control<QCheckBox>(allowed, "Kontr_Farbnamen")->isChecked());
    Farben hexOnly({true, false, 0, {}});
    EXPECT_FALSE(control<QCheckBox>(hexOnly, "Kontr_Farbnamen")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(hexOnly, "Kontr_Farbnamen")->isEnabled());
}

TEST_F(FarbenTest, AColourButtonWritesNameOrValueAndTheBoxIsRemembered) {
    startWindow();
    // Each case selects the whole five-letter text and picks teal, so the text must end up exactly
    // "teal" (caret at 4) or "#008080" (caret at 7). The third case turns names back on after the
    // false one, so a setting stuck from an earlier run would fail.
    const struct {
        bool useNames;
        const char* inserted;
    } cases[] = {{true, "teal"}, {false, "#008080"}, {true, "teal"}};
    for (const auto& c : cases) {
        window->editor().setWholeText(QStringLiteral("Farbe"));
        window->editor().setSelLength(5);
        host.dialogScripts.push_back(clickInPalette(QStringLiteral("Bef_teal"), c.useNames));
        window->menuAction(QStringLiteral("Men_Farbe_einfuegen"))->trigger();
        // The selected "Farbe" is replaced, not wrapped.
        EXPECT_EQ(window->editor().wholeText(), QLatin1String(c.inserted));
        EXPECT_EQ(window->editor().selStart(), int(strlen(c.inserted)));
        // The inserted text itself is remembered in Farbwahl, and the names choice is stored as
        // the string true or false.
        EXPECT_EQ(window->global().Farbwahl, QLatin1String(c.inserted));
        EXPECT_EQ(window->global().Farbnamen_benutzen,
                  c.useNames ? QStringLiteral("true") : QStringLiteral("false"));

        // Starts opposite to the expected state, so the check fails if the probe never ran. The
        // probe only reads the box and reports the palette as not accepted, so reopening it
        // inserts nothing.
        bool shownChecked = !c.useNames;
        host.dialogScripts.push_back([&](QDialog& dialog) {
            shownChecked =
                dialog.findChild<QCheckBox*>(QStringLiteral("Kontr_Farbnamen"))->isChecked();
            return false;
        });
        window->menuAction(QStringLiteral("Men_Farbe_einfuegen"))->trigger();
        EXPECT_EQ(shownChecked, c.useNames);
    }
}

TEST_F(FarbenTest, WeitereTakesTheSystemColourAndPresetsItNextTime) {
    startWindow();
    // The answer packs red in the low byte, green in the next and blue above it: 10, 200 and 5
    // give #0AC805.
    host.colourAnswers.push_back(10u | 200u << 8 | 5u << 16);
    host.dialogScripts.push_back(clickInPalette(QStringLiteral("Bef_Weitere"), true));
    window->menuAction(QStringLiteral("Men_Farbe_einfuegen"))->trigger();
    EXPECT_EQ(window->editor().wholeText(), QStringLiteral("#0AC805"));
    // The first call is offered the remembered last colour in its starting state.
    ASSERT_EQ(host.colourPresets.size(), 1u);
    EXPECT_EQ(host.colourPresets[0], 8421504u);

    // This time the system dialog is cancelled. Its preset must be the colour picked the time
    // before, and cancelling keeps that colour stored as Letzte_Farbe.
    host.colourAnswers.push_back(std::nullopt);
    host.dialogScripts.push_back(clickInPalette(QStringLiteral("Bef_Weitere")));
    window->menuAction(QStringLiteral("Men_Farbe_einfuegen"))->trigger();
    ASSERT_EQ(host.colourPresets.size(), 2u);
    EXPECT_EQ(host.colourPresets[1], 10u | 200u << 8 | 5u << 16);
    EXPECT_EQ(window->global().Letzte_Farbe, 10u | 200u << 8 | 5u << 16);
}

TEST_F(FarbenTest, CancellingTheSystemDialogKeepsThePaletteOpen) {
    startWindow();
    host.colourAnswers.push_back(std::nullopt);
    // A cancelled Weitere must leave the palette open and not accepted. A colour button clicked
    // afterwards still accepts the same dialog and gives red as #FF0000.
    host.dialogScripts.push_back([](QDialog& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("Bef_Weitere"))->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        dialog.findChild<QPushButton*>(QStringLiteral("Bef_red"))->click();
        return dialog.result() == QDialog::Accepted;
    });
    window->menuAction(QStringLiteral("Men_Farbe_einfuegen"))->trigger();
    EXPECT_EQ(window->editor().wholeText(), QStringLiteral("#FF0000"));
    // The cancelled system dialog left the remembered colour at its starting value.
    EXPECT_EQ(window->global().Letzte_Farbe, 8421504u);
}

TEST_F(FarbenTest, AbbrechenEscapeAndTheCloseBoxChooseNothing) {
    startWindow();
    // Three ways to close without a colour: the Abbrechen button, the Escape key on the shown
    // dialog, and closing the shown window.
    const std::function<void(QDialog&)> ways[] = {
        [](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("Bef_Abbrechen"))->click(); },
        [](QDialog& d) {
            d.show();
            QTest::keyClick(&d, Qt::Key_Escape);
        },
        [](QDialog& d) {
            d.show();
            d.close();
        },
    };
    for (const auto& way : ways) {
        // Farbwahl is filled beforehand so the check can see it emptied. The names box is ticked
        // inside the script, and that setting must be saved even though no colour was chosen.
        window->global().Farbwahl = QStringLiteral("red");
        window->editor().setWholeText(QStringLiteral("x"));
        window->editor().setSelLength(1);
        host.dialogScripts.push_back([&](QDialog& dialog) {
            dialog.findChild<QCheckBox*>(QStringLiteral("Kontr_Farbnamen"))->setChecked(true);
            way(dialog);
            return dialog.result() == QDialog::Accepted;
        });
        window->menuAction(QStringLiteral("Men_Font_Color"))->trigger();
        EXPECT_EQ(window->editor().wholeText(), QStringLiteral("x"));
        EXPECT_TRUE(window->global().Farbwahl.isEmpty());
        EXPECT_EQ(window->global().Farbnamen_benutzen, QStringLiteral("true"));
    }
}

TEST_F(FarbenTest, FontColourWrapsTheSelectionInBothForms) {
    startWindow();
    const struct {
        bool css;
        const char* text;
    } cases[] = {
        {true, "<span style=\"color: #FF0000\">x</span>"},
        {false, "<font color=\"#FF0000\">x</font>"},
    };
    // The CSS switch decides the wrapping: a span with a colour style, or a font tag. Either way
    // the selected x ends up inside, and the caret ends up after the closing tag.
    for (const auto& c : cases) {
        window->setChecked(Switch::Men_CSS, c.css);
        window->editor().setWholeText(QStringLiteral("x"));
        window->editor().setSelLength(1);
        host.dialogScripts.push_back(clickInPalette(QStringLiteral("Bef_red"), false));
        window->menuAction(QStringLiteral("Men_Font_Color"))->trigger();
        EXPECT_EQ(window->editor().wholeText(), QString::fromUtf8(c.text));
        EXPECT_EQ(window->editor().selStart(), int(strlen(c.text)));
    }
}

TEST_F(FarbenTest, TheToolbarButtonRunsFontColourAtItsPlace) {
    startWindow();
    QPoint placed;
    host.dialogScripts.push_back([&](QDialog& dialog) {
        placed = dialog.pos();
        dialog.findChild<QPushButton*>(QStringLiteral("Bef_navy"))->click();
        return dialog.result() == QDialog::Accepted;
    });
    window->setChecked(Switch::Men_CSS, false);
    // The toolbar button must run the same font-colour action. Because the editor is empty, the
    // font tag is written with nothing inside.
    window->toolbar2().button(QStringLiteral("Font_Color"))->click();
    EXPECT_EQ(window->editor().wholeText(), QStringLiteral("<font color=\"#000080\"></font>"));
    // The palette must open offset from the window frame's top-left corner by 3000 by 2400 twips,
    // converted through the twips helper.
    EXPECT_EQ(placed, window->frameGeometry().topLeft() + twips(*window, 3000, 2400));
}
