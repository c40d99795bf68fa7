/*
 * Drives the Tabelle, Tabellenzeile and Tabellenzelle dialogs through the main window's menu and
 * toolbar, and checks the HTML they write into the editor in both the plain-HTML form and the CSS
 * form that Men_CSS selects. Each test queues a dialog script on the host, either with
 * fillAndConfirm, inspectAndCancel or a direct push, and then triggers the menu entry, which shows
 * the dialog and runs the script before returning. Afterwards the test checks the editor text and
 * caret, the host's messages, busy-pointer counters and file requests. Other cases cover the
 * fields' key filters, the refusal of oversized tables, and where the dialogs and their colour
 * palette are placed.
 */
#include "address_space_limit.h"
#include "app/tool_bar.h"
#include "dialog_script.h"
#include "dialogs/forms/tabelle.h"
#include "dialogs/forms/tabellenzeile.h"
#include "dialogs/forms/tabellenzelle.h"
#include "editor/editor_control.h"
#include "key_typing.h"
#include "window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Starts the main window before each test, so every test can trigger menu entries at once.
class TableDialogsTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        startWindow();
    }

    // Finds the menu action by its object name and triggers it, and the dialog with its queued
    // script has run by the time this returns.
    void run(const char* menuEntry) {
        window->menuAction(QString::fromLatin1(menuEntry))->trigger();
    }

    EditorControl& editor() { return window->editor(); }
};

// The expected body for two columns, three rows and the caption "Preise": a caption line, a header
// row of th cells, two rows of td cells and the closing tag, with every line ending in CRLF. Only
// the opening table tag changes between cases, so each test prepends its own.
const QString preisLines = QStringLiteral(" <caption align=\"top\">Preise</caption>\r\n"
                                          "  <tr>\r\n"
                                          "   <th>Spaltentitel</th>\r\n"
                                          "   <th>Spaltentitel</th>\r\n"
                                          "  </tr>\r\n"
                                          "  <tr>\r\n"
                                          "   <td>Zellentext</td>\r\n"
                                          "   <td>Zellentext</td>\r\n"
                                          "  </tr>\r\n"
                                          "  <tr>\r\n"
                                          "   <td>Zellentext</td>\r\n"
                                          "   <td>Zellentext</td>\r\n"
                                          "  </tr>\r\n"
                                          " </table>\r\n");

} // namespace

TEST_F(TableDialogsTest, TableWorkedExampleReplacesTheSelectionInOneUndoStep) {
    // In the HTML form, width and alignment become attributes on the table tag.
    window->setChecked(Switch::Men_CSS, false);
    editor().setWholeText(QStringLiteral("vorher|weg|nachher"));
    // Selects "weg" between the two bars, and the generated table replaces it.
    editor().setSelStart(7);
    editor().setSelLength(3);
    fillAndConfirm<Tabelle>(host, [](Tabelle& d) {
        control<QLineEdit>(d, "TXT_Spalten")->setText(QStringLiteral("2"));
        control<QLineEdit>(d, "TXT_Zeilen")->setText(QStringLiteral("3"));
        control<QLineEdit>(d, "TXT_Breite")->setText(QStringLiteral("80%"));
        control<QRadioButton>(d, "Opt_zentriert")->setChecked(true);
        control<QLineEdit>(d, "TXT_caption")->setText(QStringLiteral("Preise"));
    });
    run("Men_Tabelle");
    const QString table =
        QStringLiteral(" <table border=\"1\" width=\"80%\" align=\"center\">\r\n") + preisLines;
    EXPECT_EQ(editor().wholeText(), QStringLiteral("vorher|") + table + QStringLiteral("|nachher"));
    // The caret ends right after the inserted table.
    EXPECT_EQ(editor().selStart(), 7 + table.size());
    // A busyDepth of 0 shows that every busy-pointer start was matched by an end.
    EXPECT_EQ(host.busyDepth, 0);
    // One undo brings back the original text, so the replacement was a single undo step.
    editor().undo();
    EXPECT_EQ(editor().wholeText(), QStringLiteral("vorher|weg|nachher"));
}

// In the CSS form the border field opens empty and cellpadding is disabled. With no column or row
// count given, the selected text is wrapped in table tags rather than turned into generated rows,
// and the background picture is written as a CSS url().
TEST_F(TableDialogsTest, TableInCssFormWrapsTheSelectionWithoutCounts) {
    window->setChecked(Switch::Men_CSS, true);
    editor().setWholeText(QStringLiteral("abc"));
    editor().setSelLength(3);
    fillAndConfirm<Tabelle>(host, [](Tabelle& d) {
        EXPECT_TRUE(control<QLineEdit>(d, "TXT_Border")->text().isEmpty());
        EXPECT_FALSE(control<QLineEdit>(d, "TXT_cellpadding")->isEnabled());
        control<QLineEdit>(d, "TXT_Dateiname")->setText(QStringLiteral("bild.jpg"));
    });
    run("Men_Tabelle");
    EXPECT_EQ(editor().wholeText(),
              QStringLiteral("<table border=\"1\" style=\"background-image: url(bild.jpg)\">\r\n"
                             "abc\r\n</table>\r\n"));
}

TEST_F(TableDialogsTest, BorderCheckBoxInBothForms) {
    // For each form: the border text when the dialog opens, whether the border field stays enabled
    // once its check box is cleared, and the text it shows then.
    const struct {
        bool css;
        const char* openedBorder;
        bool uncheckedEnabled;
        const char* uncheckedBorder;
    } cases[] = {
        {false, "1", false, "0"},
        {true, "", true, ""},
    };
    // In the HTML form, clearing the box disables the field and sets it to "0", and checking it
    // again brings back "1". In the CSS form the field stays enabled and empty throughout.
    for (const auto& c : cases) {
        window->setChecked(Switch::Men_CSS, c.css);
        inspectAndCancel<Tabelle>(host, [&c](Tabelle& d) {
            EXPECT_EQ(control<QLineEdit>(d, "TXT_Border")->text(),
                      QString::fromLatin1(c.openedBorder));
            EXPECT_EQ(control<QLineEdit>(d, "TXT_cellpadding")->isEnabled(), !c.css);
            control<QCheckBox>(d, "Kontr_Border")->click();
            EXPECT_EQ(control<QLineEdit>(d, "TXT_Border")->isEnabled(), c.uncheckedEnabled);
            EXPECT_EQ(control<QLineEdit>(d, "TXT_Border")->text(),
                      QString::fromLatin1(c.uncheckedBorder));
            control<QCheckBox>(d, "Kontr_Border")->click();
            EXPECT_TRUE(control<QLineEdit>(d, "TXT_Border")->isEnabled());
            EXPECT_EQ(control<QLineEdit>(d, "TXT_Border")->text(),
                      QString::fromLatin1(c.openedBorder));
        });
        run("Men_Tabelle");
    }
    // Both cancel scripts were used up, so each run opened the dialog exactly once.
    EXPECT_TRUE(host.dialogScripts.empty());
}

TEST_F(TableDialogsTest, KeyFiltersOfTheFields) {
    // With Men_Umlaute on, the caption field turns umlauts and ß into entities as they are typed.
    window->setChecked(Switch::Men_Umlaute, true);
    inspectAndCancel<Tabelle>(host, [](Tabelle& d) {
        typeText(control<QLineEdit>(d, "TXT_caption"), QStringLiteral("Größe"));
        EXPECT_EQ(control<QLineEdit>(d, "TXT_caption")->text(), QStringLiteral("Gr&ouml;&szlig;e"));
        d.show();
        // The column field keeps only digits, so "1a2-% 345" becomes "1234". The width field also
        // keeps a percent sign, so "50%x" becomes "50%".
        typeText(control<QLineEdit>(d, "TXT_Spalten"), QStringLiteral("1a2-% 345"));
        EXPECT_EQ(control<QLineEdit>(d, "TXT_Spalten")->text(), QStringLiteral("1234"));
        typeText(control<QLineEdit>(d, "TXT_Breite"), QStringLiteral("50%x"));
        EXPECT_EQ(control<QLineEdit>(d, "TXT_Breite")->text(), QStringLiteral("50%"));
    });
    run("Men_Tabelle");
}

// A 9999 by 9999 table is refused when OK is pressed. pressOk returns false, one warning is
// posted, the fields keep their entries, the editor is untouched and the busy pointer is never
// shown. Within the same dialog, a 1 by 1 table is then accepted.
TEST_F(TableDialogsTest, TooLargeTableIsRefusedOnOkAndTheDialogKeepsItsEntries) {
    editor().setWholeText(QStringLiteral("bleibt"));
    // The script is pushed directly because it has to press OK twice and check the state between
    // the presses.
    host.dialogScripts.push_back([this](QDialog& dialog) {
        auto& d = static_cast<Tabelle&>(dialog);
        control<QLineEdit>(d, "TXT_Spalten")->setText(QStringLiteral("9999"));
        control<QLineEdit>(d, "TXT_Zeilen")->setText(QStringLiteral("9999"));
        control<QLineEdit>(d, "TXT_caption")->setText(QStringLiteral("Preise"));
        EXPECT_FALSE(pressOk(d));
        EXPECT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(control<QLineEdit>(d, "TXT_Spalten")->text(), QStringLiteral("9999"));
        EXPECT_EQ(control<QLineEdit>(d, "TXT_caption")->text(), QStringLiteral("Preise"));
        EXPECT_EQ(editor().wholeText(), QStringLiteral("bleibt"));
        EXPECT_EQ(host.busyCalls, 0);
        control<QLineEdit>(d, "TXT_Zeilen")->setText(QStringLiteral("1"));
        control<QLineEdit>(d, "TXT_Spalten")->setText(QStringLiteral("1"));
        return pressOk(d);
    });
    run("Men_Tabelle");
    ASSERT_EQ(host.messages.size(), 1u);
    // The estimate is shown with a German thousands separator, as "2.400 MB".
    EXPECT_EQ(
        host.messages[0].text,
        QStringLiteral(
            "Die Tabelle wäre zu groß (2.400 MB). Bitte weniger Zeilen oder Spalten wählen."));
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Warning);
    // Finding the caption shows that the second OK inserted the 1 by 1 table.
    EXPECT_TRUE(editor().wholeText().contains(QStringLiteral("Preise")))
        << qPrintable(editor().wholeText());
}

TEST_F(TableDialogsTest, ATableBeyondTheProcesssMemoryLimitIsRefused) {
    // Without a working address-space limit this case cannot be set up, so it is skipped.
    if (!addressSpaceLimitsWork)
        GTEST_SKIP() << "no address-space limit under AddressSanitizer";
    editor().setWholeText(QStringLiteral("bleibt"));
    fillAndConfirm<Tabelle>(host, [](Tabelle& d) {
        control<QLineEdit>(d, "TXT_Spalten")->setText(QStringLiteral("2000"));
        control<QLineEdit>(d, "TXT_Zeilen")->setText(QStringLiteral("2000"));
    });
    {
        // As under ulimit -v: the machine's free memory would let the table pass.
        const AddressSpaceLimit limit(qint64(256) << 20);
        // The limit holds only while limit is in scope, so only this run sees the cap of 256 << 20
        // = 268,435,456 bytes.
        run("Men_Tabelle");
    }
    ASSERT_EQ(host.messages.size(), 1u);
    // The refusal uses the same warning text as the fixed size check, with the estimate for 2000
    // by 2000, and the editor keeps its text.
    EXPECT_EQ(host.messages[0].text,
              QStringLiteral(
                  "Die Tabelle wäre zu groß (97 MB). Bitte weniger Zeilen oder Spalten wählen."));
    EXPECT_EQ(editor().wholeText(), QStringLiteral("bleibt"));
}

// A table of 100 columns by 200 rows is large enough to bring up the busy pointer, which must be
// released again afterwards.
TEST_F(TableDialogsTest, LargeTableUnderTheBusyPointer) {
    fillAndConfirm<Tabelle>(host, [](Tabelle& d) {
        control<QLineEdit>(d, "TXT_Spalten")->setText(QStringLiteral("100"));
        control<QLineEdit>(d, "TXT_Zeilen")->setText(QStringLiteral("200"));
    });
    run("Men_Tabelle");
    EXPECT_GT(host.busyCalls, 0);
    EXPECT_EQ(host.busyDepth, 0);
    // The first row holds th cells, so 199 rows of 100 td cells give 19,900.
    EXPECT_EQ(editor().wholeText().count(QStringLiteral("<td>Zellentext</td>")), 100 * 199);
    // Start and end tag, two tag lines a row, a line a cell, the empty line after the end.
    EXPECT_EQ(editor().lines(), 2 + 200 * 2 + 100 * 200 + 1);
}

// The queued file answer is returned by the browse button. With Men_Kleinbuchstaben on, "Bild.JPG"
// is written as "bild.jpg", and the file request must ask for the jpg extension. With no counts
// and no selection, only the two table tags are written.
TEST_F(TableDialogsTest, BackgroundPictureIsBrowsedAsAPicture) {
    host.fileAnswers.push_back(
        FileDialogResult{workPath("Bild.JPG"), QStringLiteral("Bild.JPG"), 1});
    window->setChecked(Switch::Men_Kleinbuchstaben, true);
    window->setChecked(Switch::Men_CSS, false);
    fillAndConfirm<Tabelle>(host,
                            [](Tabelle& d) { control<QToolButton>(d, "Bef_Suchen")->click(); });
    run("Men_Tabelle");
    ASSERT_EQ(host.fileRequests.size(), 1u);
    EXPECT_EQ(host.fileRequests[0].defaultExtension, QStringLiteral("jpg"));
    EXPECT_EQ(editor().wholeText(),
              QStringLiteral("<table border=\"1\" background=\"bild.jpg\">\r\n</table>\r\n"));
}

TEST_F(TableDialogsTest, RowInBothForms) {
    const struct {
        bool css;
        const char* text;
    } cases[] = {
        {false, "<tr height=\"30\" align=\"center\" valign=\"top\" bgcolor=\"#FFFF00\">\r\n"
                "x\r\n</tr>"},
        {true, "<tr style=\"height: 30px; text-align: center; vertical-align: top; "
               "background-color: #FFFF00\">\r\nx\r\n</tr>"},
    };
    // In the HTML form each row setting becomes its own attribute, and in the CSS form they share
    // one style attribute. The selected "x" is wrapped, and the caret ends after the closing tag.
    for (const auto& c : cases) {
        window->setChecked(Switch::Men_CSS, c.css);
        editor().setWholeText(QStringLiteral("x"));
        editor().setSelLength(1);
        fillAndConfirm<Tabellenzeile>(host, [](Tabellenzeile& d) {
            control<QLineEdit>(d, "TXT_Hoehe")->setText(QStringLiteral("30"));
            d.findChild<QRadioButton*>(QStringLiteral("Opt_zentriert"))->setChecked(true);
            d.findChild<QRadioButton*>(QStringLiteral("Opt_oben"))->setChecked(true);
            control<QLineEdit>(d, "TXT_BGColor")->setText(QStringLiteral("#FFFF00"));
        });
        run("Men_Tabellenzeile");
        EXPECT_EQ(editor().wholeText(), QString::fromLatin1(c.text));
        EXPECT_EQ(editor().selStart(), editor().wholeText().size());
    }
}

// Choosing Opt_TH writes th. The border and padding fields are enabled only in the CSS form, so
// the values typed into them appear only in the CSS output. colspan stays an attribute in both
// forms.
TEST_F(TableDialogsTest, CellInBothFormsWithItsFieldsEnabledByTheForm) {
    const struct {
        bool css;
        const char* text;
    } cases[] = {
        {false, "<th width=\"50%\" colspan=\"2\" align=\"right\" valign=\"middle\" "
                "nowrap>Summe</th>"},
        {true, "<th colspan=\"2\" style=\"width: 50%; border: 1px solid gray; padding: 4px; "
               "text-align: right; vertical-align: middle; white-space: nowrap\">Summe</th>"},
    };
    for (const auto& c : cases) {
        window->setChecked(Switch::Men_CSS, c.css);
        editor().setWholeText(QStringLiteral("Summe"));
        editor().setSelLength(5);
        const bool css = c.css;
        fillAndConfirm<Tabellenzelle>(host, [css](Tabellenzelle& d) {
            EXPECT_TRUE(control<QRadioButton>(d, "Opt_TD")->isChecked());
            EXPECT_EQ(control<QLineEdit>(d, "TXT_border")->isEnabled(), css);
            EXPECT_EQ(control<QLineEdit>(d, "TXT_padding")->isEnabled(), css);
            control<QRadioButton>(d, "Opt_TH")->setChecked(true);
            control<QLineEdit>(d, "TXT_Breite")->setText(QStringLiteral("50%"));
            control<QLineEdit>(d, "TXT_colspan")->setText(QStringLiteral("2"));
            control<QLineEdit>(d, "TXT_border")->setText(QStringLiteral("1"));
            control<QLineEdit>(d, "TXT_padding")->setText(QStringLiteral("4"));
            d.findChild<QRadioButton*>(QStringLiteral("Opt_rechts"))->setChecked(true);
            d.findChild<QRadioButton*>(QStringLiteral("Opt_mittig"))->setChecked(true);
            control<QCheckBox>(d, "Kontr_nowrap")->setChecked(true);
        });
        run("Men_Tabellenzelle");
        EXPECT_EQ(editor().wholeText(), QString::fromLatin1(c.text));
        EXPECT_EQ(editor().selStart(), editor().wholeText().size());
    }
}

// Triggers the three drop-down entries by object name and then the toolbar button itself, which
// opens Tabelle once more, so shownDialogs must list four dialogs in that order.
TEST_F(TableDialogsTest, ToolbarEntriesOpenTheirDialogs) {
    QMenu* entries = window->toolbar2().dropDown(QStringLiteral("Tabelle"));
    ASSERT_NE(entries, nullptr);
    for (const char* key : {"Tabelle1", "Zeile1", "Zelle1"}) {
        for (QAction* entry : entries->actions()) {
            if (entry->objectName() == QLatin1String(key))
                entry->trigger();
        }
    }
    window->toolbar2().button(QStringLiteral("Tabelle"))->click();
    EXPECT_EQ(host.shownDialogs,
              (std::vector<QString>{QStringLiteral("Tabelle"), QStringLiteral("Tabellenzeile"),
                                    QStringLiteral("Tabellenzelle"), QStringLiteral("Tabelle")}));
}

// Offsets are in twips from the window's frame corner, and the cell dialog sits 100 twips higher
// than the other two.
TEST_F(TableDialogsTest, PlacedAtTheirOffsets) {
    const struct {
        const char* entry;
        int left;
        int top;
    } cases[] = {
        {"Men_Tabelle", 2700, 2400},
        {"Men_Tabellenzeile", 2700, 2400},
        {"Men_Tabellenzelle", 2700, 2300},
    };
    for (const auto& c : cases) {
        QPoint placed;
        // notePosition records the next dialog's position into placed.
        notePosition(host, placed);
        run(c.entry);
        EXPECT_EQ(placed, window->frameGeometry().topLeft() + twips(*window, c.left, c.top))
            << c.entry;
    }
}

// Each dialog's colour button must open the palette at a fixed twip offset from that dialog's own
// position, and the colour picked there must appear in the CSS output.
TEST_F(TableDialogsTest, ColourButtonsOpenThePaletteAtTheirOffsets) {
    const struct {
        const char* entry;
        int left;
        int top;
    } cases[] = {
        {"Men_Tabelle", 3900, 520},
        {"Men_Tabellenzeile", 3180, 500},
        {"Men_Tabellenzelle", 3700, 1250},
    };
    window->setChecked(Switch::Men_CSS, true);
    for (const auto& c : cases) {
        // Clears the editor for each case, so the contains check sees only this run's output.
        editor().setWholeText({});
        QPoint dialogAt;
        QPoint paletteAt;
        QString chosen;
        host.dialogScripts.push_back([&](QDialog& dialog) {
            dialogAt = dialog.pos();
            // Pushed to the front so it runs next, because the palette opens while this outer
            // script is still running.
            host.dialogScripts.push_front([&paletteAt](QDialog& palette) {
                paletteAt = palette.pos();
                palette.findChild<QPushButton*>(QStringLiteral("Bef_red"))->click();
                return palette.result() == QDialog::Accepted;
            });
            dialog.findChild<QToolButton*>(QStringLiteral("Bef_waehlen_BGColor"))->click();
            // Reads back whatever text the palette wrote, so the check below needs only that it
            // follows "background-color: ".
            chosen = dialog.findChild<QLineEdit*>(QStringLiteral("TXT_BGColor"))->text();
            return pressOk(dialog);
        });
        run(c.entry);
        EXPECT_FALSE(chosen.isEmpty()) << c.entry;
        EXPECT_TRUE(editor().wholeText().contains(QStringLiteral("background-color: ") + chosen))
            << c.entry;
        EXPECT_EQ(paletteAt, dialogAt + twips(*window, c.left, c.top)) << c.entry;
    }
}
