/*
 * Exercises the headline, horizontal rule and font dialogs opened from the menu or toolbar,
 * together with the colour palette and system font dialog they call. Window tests queue scripts on
 * the host that fill a dialog and press OK, and then check the editor text and caret in the CSS
 * and HTML forms. A nested dialog is handled by queuing another script from inside the running
 * one, because the palette or font dialog opens while the outer script is still running.
 * host.fontAnswers feeds the system font dialog, and host.messages records warnings. HR and
 * Schrift are also built directly to test their key filters and list contents.
 */
#include "app/tool_bar.h"
#include "dialog_script.h"
#include "dialogs/forms/headline.h"
#include "dialogs/forms/hr.h"
#include "dialogs/forms/schrift.h"
#include "editor/editor_control.h"
#include "editor/global.h"
#include "key_typing.h"
#include "window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

// Turns on a check box or option button found by its object name.
void check(QDialog& dialog, const char* name) {
    control<QAbstractButton>(dialog, name)->setChecked(true);
}

// A palette script that clicks one colour, values as "#" values.
std::function<bool(QDialog&)> paletteClick(const char* button) {
    return [button](QDialog& palette) {
        EXPECT_EQ(palette.objectName(), QStringLiteral("Farben"));
        // With this box cleared, Bef_red gives "#FF0000" and Bef_lime gives "#00FF00", as the rule
        // and font tests expect.
        control<QCheckBox>(palette, "Kontr_Farbnamen")->setChecked(false);
        control<QPushButton>(palette, button)->click();
        return palette.result() == QDialog::Accepted;
    };
}

} // namespace

class TextDialogsTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        startWindow();
    }
    EditorControl& editor() { return window->editor(); }
    // Selects the whole text, so the dialog wraps all of it.
    void select(const QString& text) {
        editor().setWholeText(text);
        editor().setSelLength(int(text.size()));
    }
    void run(const char* entry) { window->menuAction(QLatin1String(entry))->trigger(); }
};

TEST_F(TextDialogsTest, HeadlineWrapsTheSelectionAtItsLevelAndAlignment) {
    const struct {
        bool css;
        const char* level;
        const char* alignment;
        const char* text;
    } cases[] = {
        {true, "Opt_Ebene2", "Opt_zentriert", "<h2 style=\"text-align: center\">Titel</h2>"},
        {false, "Opt_Ebene2", "Opt_zentriert", "<h2 align=\"center\">Titel</h2>"},
        {false, "Opt_Ebene6", "Opt_Standard", "<h6>Titel</h6>"},
        {true, "Opt_Ebene1", "Opt_rechts", "<h1 style=\"text-align: right\">Titel</h1>"},
    };
    for (const auto& c : cases) {
        window->setChecked(Switch::Men_CSS, c.css);
        select(QStringLiteral("Titel"));
        QString shown;
        // Captures by reference, which is safe because the script runs inside run() while c and
        // shown are still alive.
        host.dialogScripts.push_back([&](QDialog& dialog) {
            shown = control<QLineEdit>(dialog, "TXT_Headline")->text();
            check(dialog, c.level);
            check(dialog, c.alignment);
            return pressOk(dialog);
        });
        run("Men_Headline");
        EXPECT_EQ(shown, QStringLiteral("Titel"));
        EXPECT_EQ(editor().wholeText(), QLatin1String(c.text));
        // The caret ends after the inserted markup, and strlen matches because the expected texts
        // are ASCII.
        EXPECT_EQ(editor().selStart(), int(strlen(c.text)));
    }
}

TEST_F(TextDialogsTest, HeadlineDefaultsAndTheEntityFilter) {
    // With an empty editor the dialog opens at level 1, with standard alignment and an empty
    // field. Typed umlauts become entities only when Men_Umlaute is on.
    for (const bool umlaute : {true, false}) {
        window->setChecked(Switch::Men_Umlaute, umlaute);
        editor().setWholeText(QString());
        host.dialogScripts.push_back([](QDialog& dialog) {
            EXPECT_TRUE(control<QRadioButton>(dialog, "Opt_Ebene1")->isChecked());
            EXPECT_TRUE(control<QRadioButton>(dialog, "Opt_Standard")->isChecked());
            auto* field = control<QLineEdit>(dialog, "TXT_Headline");
            EXPECT_TRUE(field->text().isEmpty());
            dialog.show();
            typeText(field, QStringLiteral("Größe"));
            return pressOk(dialog);
        });
        run("Men_Headline");
        EXPECT_EQ(editor().wholeText(), umlaute ? QStringLiteral("<h1>Gr&ouml;&szlig;e</h1>")
                                                : QStringLiteral("<h1>Größe</h1>"));
    }
}

// Escape closes each of the three dialogs without changing the selected text.
TEST_F(TextDialogsTest, CancellingADialogChangesNothing) {
    for (const char* entry : {"Men_Headline", "Men_HR", "Men_Schrift"}) {
        select(QStringLiteral("bleibt"));
        host.dialogScripts.push_back([](QDialog& dialog) {
            dialog.show();
            QTest::keyClick(&dialog, Qt::Key_Escape);
            return dialog.result() == QDialog::Accepted;
        });
        run(entry);
        EXPECT_EQ(editor().wholeText(), QStringLiteral("bleibt")) << entry;
    }
}

TEST_F(TextDialogsTest, RuleWithItsFieldsAndThePalette) {
    window->setChecked(Switch::Men_CSS, true);
    editor().setWholeText(QStringLiteral("weg"));
    editor().setSelLength(3);
    host.dialogScripts.push_back([this](QDialog& dialog) {
        setText(dialog, "TXT_Size", QStringLiteral("2"));
        setText(dialog, "TXT_Width", QStringLiteral("50%"));
        check(dialog, "Opt_zentriert");
        // Queued before the colour button is clicked, so the palette that opens runs this script.
        host.dialogScripts.push_back(paletteClick("Bef_red"));
        control<QToolButton>(dialog, "Bef_Color")->click();
        EXPECT_EQ(control<QLineEdit>(dialog, "TXT_Color")->text(), QStringLiteral("#FF0000"));
        return pressOk(dialog);
    });
    run("Men_HR");
    const QString expected = QStringLiteral(
        "<hr style=\"height: 2px; width: 50%; margin-left: auto; margin-right: auto; "
        "background-color: #FF0000; border: none\">");
    EXPECT_EQ(editor().wholeText(), expected);
    EXPECT_EQ(editor().selStart(), expected.size());
    // shownDialogs records the rule dialog first and then the palette it opened.
    EXPECT_EQ(host.shownDialogs, (std::vector<QString>{"HR", "Farben"}));
}

TEST_F(TextDialogsTest, RulePaletteCancelledKeepsTheField) {
    // The palette callback returns nullopt, as a cancelled palette does, so the field must keep
    // "navy".
    HR dialog({[](const PaletteRequest&) { return std::nullopt; }});
    control<QLineEdit>(dialog, "TXT_Color")->setText(QStringLiteral("navy"));
    control<QToolButton>(dialog, "Bef_Color")->click();
    EXPECT_EQ(control<QLineEdit>(dialog, "TXT_Color")->text(), QStringLiteral("navy"));
}

TEST_F(TextDialogsTest, RuleFieldsFilterTheirKeys) {
    HR dialog({});
    dialog.show();
    // The size field keeps only digits. The width field also keeps percent signs, but the 9 typed
    // after them is dropped, so "8x0%%9" becomes "80%%".
    typeText(control<QLineEdit>(dialog, "TXT_Size"), QStringLiteral("1%a-.2 345"));
    typeText(control<QLineEdit>(dialog, "TXT_Width"), QStringLiteral("8x0%%9"));
    EXPECT_EQ(control<QLineEdit>(dialog, "TXT_Size")->text(), QStringLiteral("1234"));
    EXPECT_EQ(control<QLineEdit>(dialog, "TXT_Width")->text(), QStringLiteral("80%%"));
}

// In the HTML form the rule gets width and align attributes and a bare noshade.
TEST_F(TextDialogsTest, RuleInTheHtmlForm) {
    window->setChecked(Switch::Men_CSS, false);
    editor().setWholeText(QString());
    host.dialogScripts.push_back([](QDialog& dialog) {
        setText(dialog, "TXT_Width", QStringLiteral("300"));
        check(dialog, "Kontr_noshade");
        check(dialog, "Opt_links");
        return pressOk(dialog);
    });
    run("Men_HR");
    EXPECT_EQ(editor().wholeText(), QStringLiteral("<hr width=\"300\" align=\"left\" noshade>"));
}

// The CSS form lists 20 sizes ending in "48px", and the HTML form lists 8 ending in "Schriftgröße
// 7". Both start at "Standard" and cannot be edited. The face list always has 6 entries, starts
// empty and can be edited.
TEST_F(TextDialogsTest, FontListsFollowTheForm) {
    const struct {
        bool css;
        int sizes;
        const char* lastSize;
        const char* firstFace;
    } cases[] = {
        {true, 20, "48px", "Arial, Helvetica, sans-serif"},
        {false, 8, "Schriftgröße 7", "Arial, Helvetica"},
    };
    for (const auto& c : cases) {
        Schrift dialog({c.css, {}, {}, {}});
        EXPECT_EQ(control<QComboBox>(dialog, "Kombi_Size")->count(), c.sizes);
        EXPECT_EQ(control<QComboBox>(dialog, "Kombi_Size")->currentText(),
                  QStringLiteral("Standard"));
        EXPECT_FALSE(control<QComboBox>(dialog, "Kombi_Size")->isEditable());
        EXPECT_EQ(control<QComboBox>(dialog, "Kombi_Size")->itemText(c.sizes - 1),
                  QString::fromUtf8(c.lastSize));
        EXPECT_EQ(control<QComboBox>(dialog, "Kombi_Face")->count(), 6);
        EXPECT_EQ(control<QComboBox>(dialog, "Kombi_Face")->itemText(0),
                  QLatin1String(c.firstFace));
        EXPECT_TRUE(control<QComboBox>(dialog, "Kombi_Face")->currentText().isEmpty());
        EXPECT_TRUE(control<QComboBox>(dialog, "Kombi_Face")->isEditable());
    }
}

// In the HTML form the size goes into a font tag, with b and i nested inside it, and "Standard"
// leaves out the font tag altogether. In the CSS form everything goes into one span style.
TEST_F(TextDialogsTest, FontWrapsTheSelection) {
    const struct {
        bool css;
        const char* size;
        std::vector<const char*> boxes;
        const char* text;
    } cases[] = {
        {false,
         "Schriftgröße 5",
         {"Kontr_Bold", "Kontr_Italic"},
         "<font size=\"5\"><b><i>x</i></b></font>"},
        {false, "Standard", {"Kontr_Underlined"}, "<u>x</u>"},
        {true,
         "x-large",
         {"Kontr_Bold"},
         "<span style=\"font-size: x-large; font-weight: bold\">x</span>"},
    };
    for (const auto& c : cases) {
        window->setChecked(Switch::Men_CSS, c.css);
        select(QStringLiteral("x"));
        host.dialogScripts.push_back([&](QDialog& dialog) {
            control<QComboBox>(dialog, "Kombi_Size")->setCurrentText(QString::fromUtf8(c.size));
            for (const char* box : c.boxes)
                check(dialog, box);
            return pressOk(dialog);
        });
        run("Men_Schrift");
        EXPECT_EQ(editor().wholeText(), QString::fromUtf8(c.text));
        EXPECT_EQ(editor().selStart(), QString::fromUtf8(c.text).size());
    }
}

// A double quote in the face is written as &quot; in both forms.
TEST_F(TextDialogsTest, AQuoteInTheFontFaceIsWrittenAsAnEntity) {
    const struct {
        bool css;
        const char* text;
    } cases[] = {
        {true, "<span style=\"font-family: &quot;Times New Roman&quot;, serif\">x</span>"},
        {false, "<font face=\"&quot;Times New Roman&quot;, serif\">x</font>"},
    };
    for (const auto& c : cases) {
        window->setChecked(Switch::Men_CSS, c.css);
        select(QStringLiteral("x"));
        host.dialogScripts.push_back([](QDialog& dialog) {
            control<QComboBox>(dialog, "Kombi_Face")
                ->setEditText(QStringLiteral("\"Times New Roman\", serif"));
            return pressOk(dialog);
        });
        run("Men_Schrift");
        EXPECT_EQ(editor().wholeText(), QString::fromUtf8(c.text));
    }
}

// With the separator chosen and nothing else set, OK is refused with a warning and focus moves to
// the size list. Once a colour is given, the second OK writes only the colour.
TEST_F(TextDialogsTest, FontWithNothingChosenWarnsAndStaysOpen) {
    window->setChecked(Switch::Men_CSS, true);
    select(QStringLiteral("x"));
    host.dialogScripts.push_back([](QDialog& dialog) {
        dialog.show();
        auto* size = control<QComboBox>(dialog, "Kombi_Size");
        size->setCurrentIndex(1); // the separator
        // Focus is moved away first, so the later check proves that OK itself moved focus back to
        // the size list.
        control<QLineEdit>(dialog, "TXT_Color")->setFocus();
        EXPECT_FALSE(pressOk(dialog));
        EXPECT_EQ(dialog.focusWidget(), size);
        control<QLineEdit>(dialog, "TXT_Color")->setText(QStringLiteral("teal"));
        return pressOk(dialog);
    });
    run("Men_Schrift");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, QStringLiteral("Bitte treffen Sie eine Auswahl."));
    EXPECT_EQ(host.messages[0].title, QStringLiteral("Tessilor"));
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(editor().wholeText(), QStringLiteral("<span style=\"color: teal\">x</span>"));
}

TEST_F(TextDialogsTest, FontFaceFromTheSystemFontDialog) {
    window->setChecked(Switch::Men_CSS, false);
    select(QStringLiteral("x"));
    // The first answer cancels the font dialog, which leaves the face empty and moves focus to the
    // face list. The second answer supplies "DejaVu Sans".
    host.fontAnswers.push_back(std::nullopt);
    host.fontAnswers.push_back(FontChoice{QStringLiteral("DejaVu Sans")});
    host.dialogScripts.push_back([this](QDialog& dialog) {
        dialog.show();
        auto* face = control<QComboBox>(dialog, "Kombi_Face");
        auto* choose = control<QToolButton>(dialog, "Bef_waehlen_Face");
        choose->click();
        EXPECT_TRUE(face->currentText().isEmpty());
        EXPECT_EQ(dialog.focusWidget(), face);
        choose->click();
        EXPECT_EQ(face->currentText(), QStringLiteral("DejaVu Sans"));
        // The palette script for the colour button: lime is written as color="#00FF00" next to the
        // face.
        host.dialogScripts.push_back(paletteClick("Bef_lime"));
        control<QToolButton>(dialog, "Bef_waehlen_Color")->click();
        return pressOk(dialog);
    });
    run("Men_Schrift");
    EXPECT_EQ(editor().wholeText(),
              QStringLiteral("<font face=\"DejaVu Sans\" color=\"#00FF00\">x</font>"));
}

TEST_F(TextDialogsTest, ToolbarButtonsOpenTheirDialogs) {
    const struct {
        const char* key;
        const char* dialog;
    } cases[] = {{"Headline", "Headline"}, {"HR", "HR"}, {"Font", "Schrift"}};
    for (const auto& c : cases) {
        // Cleared for each case, so only this button's dialog is counted.
        host.shownDialogs.clear();
        window->toolbar2().button(QLatin1String(c.key))->click();
        ASSERT_EQ(host.shownDialogs.size(), 1u) << c.key;
        EXPECT_EQ(host.shownDialogs[0], QLatin1String(c.dialog));
    }
}

// Both scripts return false, since only the palette's position matters: 2780 by 450 twips from the
// calling dialog's frame corner.
TEST_F(TextDialogsTest, PalettePlacedAtTheCallingDialog) {
    QPoint dialogCorner;
    QPoint placed;
    host.dialogScripts.push_back([&](QDialog& dialog) {
        // Moves the dialog to a known point, so the palette offset is measured from a fixed
        // corner.
        dialog.move(200, 150);
        dialogCorner = dialog.frameGeometry().topLeft();
        host.dialogScripts.push_back([&](QDialog& palette) {
            placed = palette.pos();
            return false;
        });
        control<QToolButton>(dialog, "Bef_waehlen_Color")->click();
        return false;
    });
    run("Men_Schrift");
    EXPECT_EQ(placed, dialogCorner + twips(*window, 2780, 450));
}
