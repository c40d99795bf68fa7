/*
 * Tests printing from the Drucken dialog through to the fixture's recording printer, whose log
 * lists each device call as text: begin with printer name and orientation flag, font, left offset,
 * plain or numbered lines, colours, newPage and end. It also tests the real QtPrinterDevice by
 * printing to PDF files and reading them back with pdftotext and pdftoppm. PrintTest starts a
 * window before each test, and its print helper queues a dialog script before triggering the menu
 * action, so the script fills in and closes the dialog once it opens. The tests cover copies,
 * selection, blank text, printer failure, the remembered setup and orientation, and coloured
 * printing with line numbers, whose setting is kept in Extras.ini.
 */
#include "dialogs/dialog_script.h"
#include "dialogs/forms/drucken.h"
#include "document/document_files.h"
#include "editor/editor_control.h"
#include "file_helpers.h"
#include "platform/qt_printer_device.h"
#include "tools/print_commands.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

// Each test begins with a running window; tests that need another default printer or a fresh start
// reset window and call startWindow themselves.
class PrintTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        startWindow();
    }

    // Opens `Drucken`, types the copies and presses the given button.
    void print(const QString& copies, const char* button = "Bef_Drucken",
               std::function<void(QDialog&)> inspect = {}) {
        // The script clears the copies field and types into it key by key, so the field's input
        // filtering applies, then reports acceptance from the dialog's result after the button
        // click.
        host.dialogScripts.push_back([=](QDialog& dialog) {
            if (inspect)
                inspect(dialog);
            auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("TXT_Kopien"));
            field->clear();
            QTest::keyClicks(field, copies);
            dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
            return dialog.result() == QDialog::Accepted;
        });
        window->menuAction(QStringLiteral("Men_Drucken"))->trigger();
    }

    // Counts exact matches of a log entry.
    int count(const QString& entry) const { return int(printer.log.count(entry)); }
};

TEST_F(PrintTest, ThreeCopiesMakeThreePassesWithoutABlankSheet) {
    // Each pass logs the font, offset 2, an empty first line and then the two text lines.
    window->editor().setWholeText(QStringLiteral("<p>\r\nzwei"));
    print(QStringLiteral("3"));
    const QStringList pass = {QStringLiteral("font:Courier New:9"), QStringLiteral("left:2"),
                              QStringLiteral("line:"), QStringLiteral("line:<p>"),
                              QStringLiteral("line:zwei")};
    // One begin and one end frame all copies and newPage separates them, so three copies give two
    // newPage entries and no blank sheet before the first.
    QStringList expected = {QStringLiteral("begin::0")};
    for (int copy = 0; copy < 3; ++copy) {
        if (copy > 0)
            expected << QStringLiteral("newPage");
        expected << pass;
    }
    expected << QStringLiteral("end");
    EXPECT_EQ(printer.log, expected);
    // The count is kept in Kopien, Markiert_drucken is the string false when nothing is selected,
    // and busyDepth back at 0 shows the busy state was balanced.
    EXPECT_EQ(window->global().Kopien, 3);
    EXPECT_EQ(window->global().Markiert_drucken, QStringLiteral("false"));
    EXPECT_EQ(host.busyDepth, 0);
}

TEST_F(PrintTest, ACopyCountOfZeroPrintsOnceAndLeavingTheFieldMakesItOne) {
    window->editor().setWholeText(QStringLiteral("x"));
    // A copy count of zero is taken as one.
    print(QStringLiteral("0"));
    EXPECT_EQ(window->global().Kopien, 1);
    EXPECT_EQ(count(QStringLiteral("line:x")), 1);
    host.dialogScripts.push_back([](QDialog& dialog) {
        // The dialog is shown and made active so that focus changes take effect.
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("TXT_Kopien"));
        field->setFocus();
        field->clear();
        // Typing keeps only digits, up to four of them: from a-1 2345 only 1234 remains.
        QTest::keyClicks(field, QStringLiteral("a-1 2345"));
        EXPECT_EQ(field->text(), QStringLiteral("1234"));
        // Moving focus away from a field holding 0 resets it to 1.
        field->setText(QStringLiteral("0"));
        dialog.findChild<QPushButton*>(QStringLiteral("Bef_Einrichten"))->setFocus();
        EXPECT_EQ(field->text(), QStringLiteral("1"));
        // Returning false closes the dialog without printing.
        return false;
    });
    window->menuAction(QStringLiteral("Men_Drucken"))->trigger();
}

TEST_F(PrintTest, TheSelectionChoosesWhatIsPrinted) {
    window->editor().setWholeText(QStringLiteral("alles und markiert"));
    // With no selection, the marked-only option is disabled and whole text is checked.
    print(QStringLiteral("1"), "Bef_Drucken", [](QDialog& dialog) {
        EXPECT_FALSE(dialog.findChild<QRadioButton*>(QStringLiteral("Opt_markiert"))->isEnabled());
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("Opt_gesamt"))->isChecked());
    });
    EXPECT_EQ(count(QStringLiteral("line:alles und markiert")), 1);
    printer.log.clear();
    // Offset 10 with length 8 selects markiert; the dialog then preselects marked-only, only that
    // word is printed, and Markiert_drucken becomes the string true.
    window->editor().setSelStart(10);
    window->editor().setSelLength(8);
    print(QStringLiteral("1"), "Bef_Drucken", [](QDialog& dialog) {
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("Opt_markiert"))->isChecked());
    });
    EXPECT_EQ(count(QStringLiteral("line:markiert")), 1);
    EXPECT_EQ(window->global().Markiert_drucken, QStringLiteral("true"));
}

TEST_F(PrintTest, BlankDocumentsAndCancelPrintNothing) {
    // Text made only of blanks gives a warning and opens no dialog.
    window->editor().setWholeText(QStringLiteral("   "));
    window->menuAction(QStringLiteral("Men_Drucken"))->trigger();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].title, QStringLiteral("Drucken"));
    EXPECT_EQ(host.messages[0].text, QStringLiteral("Es ist kein Text zum Ausdruck vorhanden."));
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Warning);
    // A single tab passes that check and opens the dialog; only Cancel keeps the log empty,
    // Abgebrochen stays 0, and this is the only dialog shown.
    window->editor().setWholeText(QStringLiteral("\t"));
    print(QStringLiteral("2"), "Bef_Abbrechen");
    EXPECT_TRUE(printer.log.isEmpty());
    EXPECT_EQ(window->global().Abgebrochen, 0);
    EXPECT_EQ(host.shownDialogs.size(), 1u);
}

TEST_F(PrintTest, WithoutAPrinterTheStandardErrorIsShown) {
    window->editor().setWholeText(QStringLiteral("x"));
    // beginFailure makes the printer's begin fail with code 68; one generic error box appears and
    // the busy state is undone.
    printer.beginFailure = failureWithCode(68);
    print(QStringLiteral("1"));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].title, QStringLiteral("Fehler"));
    EXPECT_EQ(host.busyDepth, 0);
}

TEST_F(PrintTest, TheSetupChoiceHoldsForTheFollowingPrints) {
    window->editor().setWholeText(QStringLiteral("x"));
    // The setup answer selects printer Laser, and its true third field shows up as 1 at the end of
    // the begin entry.
    host.printSetupAnswers.push_back(PrinterSetup{QStringLiteral("Laser"), QString(), true});
    window->menuAction(QStringLiteral("Men_Drucker_einrichten"))->trigger();
    print(QStringLiteral("1"));
    print(QStringLiteral("1"));
    // Both later prints reuse that setup.
    EXPECT_EQ(count(QStringLiteral("begin:Laser:1")), 2);
    // A second setup call with no answer queued leaves printerName at Laser.
    window->menuAction(QStringLiteral("Men_Drucker_einrichten"))->trigger();
    EXPECT_EQ(window->printCommands().setup().printerName, QStringLiteral("Laser"));
}

// Start-up presets the orientation from the default printer (portrait without one);
// the setup's choice then holds.
TEST_F(PrintTest, TheOrientationStartsAsTheDefaultPrintersAndFollowsTheSetup) {
    const struct {
        std::optional<bool> defaultLandscape;
        const char* begin;
    } cases[] = {
        {true, "begin::1"},
        {false, "begin::0"},
        {std::nullopt, "begin::0"},
    };
    // Each case rebuilds the window after setting the printer's default orientation; without a
    // default printer, std::nullopt, printing starts in portrait.
    for (const auto& c : cases) {
        window.reset();
        printer.log.clear();
        printer.defaultLandscape = c.defaultLandscape;
        startWindow();
        window->editor().setWholeText(QStringLiteral("x"));
        print(QStringLiteral("1"));
        EXPECT_EQ(printer.log.value(0), QString::fromLatin1(c.begin));
    }
    // The default printer says landscape, but a setup that chooses portrait must win for both
    // later prints.
    printer.defaultLandscape = true;
    window.reset();
    startWindow();
    window->editor().setWholeText(QStringLiteral("x"));
    host.printSetupAnswers.push_back(PrinterSetup{QStringLiteral("Laser"), QString(), false});
    window->menuAction(QStringLiteral("Men_Drucker_einrichten"))->trigger();
    printer.log.clear();
    print(QStringLiteral("1"));
    print(QStringLiteral("1"));
    EXPECT_EQ(count(QStringLiteral("begin:Laser:0")), 2);
}

TEST_F(PrintTest, APdfPrintHoldsTheTextWithLongLinesWrappedAndPagesPerCopy) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The real device is checked through text extraction, so the test is skipped where pdftotext
    // is missing.
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QtPrinterDevice device;
    const QString pdf = workPath("druck.pdf");
    // An empty printer name with a file path sends the output to that PDF file; begin returns no
    // failure on success.
    ASSERT_FALSE(device.begin(PrinterSetup{QString(), pdf, false}).has_value());
    // Sixty repeats of "lang " give a 300-character line that must wrap; all 60 words of each copy
    // must survive, 120 in total.
    const QString longLine = QStringLiteral("lang ").repeated(60);
    for (int copy = 0; copy < 2; ++copy) {
        if (copy > 0)
            device.newPage();
        device.setFont(QStringLiteral("Courier New"), 9, FontStyle{});
        device.setLeftOffsetMm(2);
        device.printLine(QString());
        device.printLine(QStringLiteral("<p>Grüße</p>"));
        device.printLine(longLine);
        for (int i = 0; i < 120; ++i)
            device.printLine(QStringLiteral("Zeile %1").arg(i));
    }
    ASSERT_FALSE(device.end().has_value());
    QProcess text;
    text.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_EQ(printed.count(QStringLiteral("<p>Grüße</p>")), 2);
    EXPECT_EQ(printed.count(QStringLiteral("Zeile 119")), 2);
    EXPECT_EQ(printed.count(QStringLiteral("lang")), 120);
    // Each copy needs two pages for its 123 lines; form feeds separate the pages.
    EXPECT_EQ(printed.count(QChar(u'\f')), 4);
    // The second copy starts at the second <p>; the text before it must end with a form feed,
    // which shows that newPage put the copy on a fresh page.
    const qsizetype secondCopy =
        printed.indexOf(QStringLiteral("<p>"), printed.indexOf(QStringLiteral("<p>")) + 1);
    EXPECT_TRUE(printed.left(secondCopy).endsWith(QStringLiteral("\f")) ||
                printed.mid(0, secondCopy).contains(QStringLiteral("\f\n")));
}

// Runs only where no printer is installed: begin fails with code 68, and a later end also reports
// a failure instead of crashing.
TEST(QtPrinterDevice, WithoutAnyPrinterBeginFailsInsteadOfCrashing) {
    QtPrinterDevice device;
    if (device.available())
        GTEST_SKIP() << "a printer is installed here";
    const auto failure = device.begin(PrinterSetup{});
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->code, 68);
    EXPECT_TRUE(device.end().has_value());
}

TEST_F(PrintTest, TheDialogHandsBackCopiesAndRange) {
    int setups = 0;
    // The dialog is built directly: the first Input field says a selection exists, which
    // preselects marked-only, and the second is called when the setup button is pressed.
    Drucken dialog({true, [&setups] { ++setups; }, std::nullopt});
    EXPECT_TRUE(control<QRadioButton>(dialog, "Opt_markiert")->isChecked());
    // Zero copies come back as 1, while 12 further down is kept.
    control<QLineEdit>(dialog, "TXT_Kopien")->setText(QStringLiteral("0"));
    control<QPushButton>(dialog, "Bef_Einrichten")->click();
    control<QPushButton>(dialog, "Bef_Drucken")->click();
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(dialog.result().copies, 1);
    EXPECT_TRUE(dialog.result().selectionOnly);
    Drucken whole({false, [] {}, std::nullopt});
    EXPECT_FALSE(control<QRadioButton>(whole, "Opt_markiert")->isEnabled());
    control<QLineEdit>(whole, "TXT_Kopien")->setText(QStringLiteral("12"));
    control<QPushButton>(whole, "Bef_Drucken")->click();
    EXPECT_EQ(whole.result().copies, 12);
    EXPECT_FALSE(whole.result().selectionOnly);
}

TEST_F(PrintTest, ColouredPrintingIsOffAtFirstAndRemembered) {
    // A loaded file is printed once with the colour box, which starts unchecked and is checked
    // here.
    writeBytes(workPath(QStringLiteral("seite.htm")), "<p>\r\nzwei\r\n");
    window->documentFiles().Datei_laden(workPath(QStringLiteral("seite.htm")),
                                        QStringLiteral("seite.htm"));
    print(QStringLiteral("1"), "Bef_Drucken", [](QDialog& dialog) {
        auto* colour = dialog.findChild<QCheckBox*>(QStringLiteral("Kontr_Farbig"));
        ASSERT_NE(colour, nullptr);
        EXPECT_EQ(colour->text(), QStringLiteral("Farbig mit Zeilennummern"));
        EXPECT_EQ(colour->accessibleName(), QStringLiteral("Farbig mit Zeilennummern"));
        EXPECT_FALSE(colour->isChecked());
        colour->setChecked(true);
    });
    // Extras.ini is written by this print, and its bytes must match exactly.
    EXPECT_EQ(readBytes(homePath(QStringLiteral("Extras.ini"))),
              QByteArray("True\r\nTrue\r\nFalse\r\n"));
    // The header stays: the font, the offset and the empty first line; then numbered lines.
    ASSERT_EQ(printer.log.size(), 9);
    EXPECT_EQ(printer.log.mid(0, 4),
              (QStringList{"begin::0", "font:Courier New:9", "left:2", "line:"}));
    // Numbered entries hold the line number followed by two blanks and then the line's text.
    EXPECT_EQ(printer.log[4], QStringLiteral("numbered:1  :<p>"));
    EXPECT_EQ(printer.log[6], QStringLiteral("numbered:2  :zwei"));
    const QStringList tagColours = printer.log[5].mid(8).split(u' ');
    ASSERT_FALSE(tagColours.isEmpty());
    EXPECT_EQ(tagColours[0].section(u'#', 0, 0).toInt(), 3);
    EXPECT_NE(tagColours[0].section(u'#', 1), QStringLiteral("000000"));

    // After a restart the box is checked again, restored from Extras.ini.
    printer.log.clear();
    window.reset();
    startWindow();
    window->editor().setWholeText(QStringLiteral("eins\r\nzwei\r\ndrei"));
    // Offset 6 with length 10 covers zwei and drei, which print with their document numbers 2 and
    // 3.
    window->editor().setSelStart(6);
    window->editor().setSelLength(10);
    print(QStringLiteral("1"), "Bef_Drucken", [](QDialog& dialog) {
        EXPECT_TRUE(dialog.findChild<QCheckBox*>(QStringLiteral("Kontr_Farbig"))->isChecked());
    });
    // A selection keeps the document's line numbers.
    EXPECT_TRUE(printer.log.contains(QStringLiteral("numbered:2  :zwei")));
    EXPECT_TRUE(printer.log.contains(QStringLiteral("numbered:3  :drei")));
}

TEST_F(PrintTest, AColouredPdfPrintShowsLineNumbersAndColours) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftotext.isEmpty() || pdftoppm.isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    QtPrinterDevice pdfPrinter;
    window.reset();
    // The window is rebuilt on a Platform whose printer is the real QtPrinterDevice, while host,
    // launcher and clock stay the fixture's and two factories supply fake preview widgets.
    Platform platform{host,
                      launcher,
                      pdfPrinter,
                      clock,
                      [](QWidget* parent) { return std::make_unique<FakePreviewBrowser>(parent); },
                      [](QWidget* parent) { return std::make_unique<FakeLivePreview>(parent); }};
    window = std::make_unique<Tessilor>(platform);
    window->startUp(QString());
    window->show();
    // Each print first runs the setup so the output goes to the given PDF file, then sets the
    // colour box as asked.
    const auto printTo = [&](const QString& pdf, bool colour) {
        host.printSetupAnswers.push_back(PrinterSetup{QString(), pdf, false});
        window->menuAction(QStringLiteral("Men_Drucker_einrichten"))->trigger();
        print(QStringLiteral("1"), "Bef_Drucken", [colour](QDialog& dialog) {
            dialog.findChild<QCheckBox*>(QStringLiteral("Kontr_Farbig"))->setChecked(colour);
        });
    };
    // The page has 14 lines (html, body, ten paragraphs, closing body and closing html), so the
    // last numbered line is 14.
    QString text = QStringLiteral("<html>\r\n<body class=\"seite\">\r\n");
    for (int i = 0; i < 10; ++i)
        text += QStringLiteral("<p>Absatz</p>\r\n");
    text += QStringLiteral("</body>\r\n</html>\r\n");
    writeBytes(workPath(QStringLiteral("seite.htm")), text.toLatin1());
    window->documentFiles().Datei_laden(workPath(QStringLiteral("seite.htm")),
                                        QStringLiteral("seite.htm"));
    printTo(workPath(QStringLiteral("farbig.pdf")), true);
    printTo(workPath(QStringLiteral("schwarz.pdf")), false);
    window.reset();

    const auto run = [](const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    const QString printed =
        run(pdftotext, {QStringLiteral("-layout"), workPath(QStringLiteral("farbig.pdf")),
                        QStringLiteral("-")});
    // A line matches only if, after leading blanks, it is exactly the given pattern, so number and
    // text must land on the same extracted line.
    const auto numbered = [&printed](const char* line) {
        return printed.contains(
            QRegularExpression(QStringLiteral("^ *") + QLatin1String(line) + QStringLiteral("$"),
                               QRegularExpression::MultilineOption));
    };
    EXPECT_TRUE(numbered(" 1 +<html>")) << qPrintable(printed);
    EXPECT_TRUE(numbered("2 +<body class=\"seite\">"));
    EXPECT_TRUE(numbered("14 +</html>"));
    const QString plain =
        run(pdftotext, {QStringLiteral("-layout"), workPath(QStringLiteral("schwarz.pdf")),
                        QStringLiteral("-")});
    // The black print carries no line numbers, so no "1 " appears anywhere in it.
    EXPECT_FALSE(plain.contains(QStringLiteral("1 ")));
    EXPECT_TRUE(plain.contains(QStringLiteral("<html>")));

    // Pixels far from grey only where the print is coloured.
    const auto colouredPixels = [&](const QString& pdf) {
        // Renders the page at 60 dpi into one PNG and counts pixels whose highest and lowest
        // channels differ by more than 60; grey and black have a spread near zero, while
        // (200,40,40) has a spread of 160.
        const QString prefix = workPath(QFileInfo(pdf).baseName());
        run(pdftoppm, {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                       QStringLiteral("-singlefile"), pdf, prefix});
        const QImage page(prefix + QStringLiteral(".png"));
        EXPECT_FALSE(page.isNull());
        int coloured = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                const int spread = std::max({c.red(), c.green(), c.blue()}) -
                                   std::min({c.red(), c.green(), c.blue()});
                coloured += spread > 60 ? 1 : 0;
            }
        }
        return coloured;
    };
    // The coloured print needs more than 50 such pixels and the black print none.
    EXPECT_GT(colouredPixels(workPath(QStringLiteral("farbig.pdf"))), 50);
    EXPECT_EQ(colouredPixels(workPath(QStringLiteral("schwarz.pdf"))), 0);
}
