/*
 * Tests the Bild image dialog opened by Men_Bild. It checks the img markup written in the CSS form
 * or the HTML attribute form, which alignment options each form enables, and the four-digit limit
 * of the number fields. It also checks the browse button, which fills width and height from the
 * picked picture and, for a file outside the work folder, asks through kopieren1 and copies it in.
 * Each dialog is driven by a script queued on the host, and the questions that appear during
 * browsing are queued with push_front so they are answered first.
 */
#include "dialogs/forms/bild.h"
#include "dialogs/forms/kopieren1.h"
#include "editor/editor_control.h"
#include "file_helpers.h"
#include "key_typing.h"
#include "window_fixture.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <sys/stat.h>

namespace {

using BildTest = WindowFixture;

// Both forms get the same values, so the two expected strings differ only in how the border,
// alignment and horizontal space are written.
void fillLogo(Bild& bild) {
    bild.TXT_Dateiname->setText(QStringLiteral("logo.gif"));
    bild.TXT_ALT->setText(QStringLiteral("Logo"));
    bild.TXT_WIDTH->setText(QStringLiteral("100"));
    bild.TXT_HEIGHT->setText(QStringLiteral("50"));
    bild.TXT_Rahmen->setText(QStringLiteral("0"));
    bild.Opt_left->setChecked(true);
    bild.TXT_HSpace->setText(QStringLiteral("5"));
}

// In the CSS form, border 0 becomes "border: none", left alignment becomes "float: left", and
// hspace 5 becomes a 5px margin on both sides.
TEST_F(BildTest, OkWritesTheImageInTheChosenForm) {
    const struct {
        bool css;
        const char* expected;
    } cases[] = {
        {true,
         R"(<img src="logo.gif" alt="Logo" width="100" height="50" style="border: none; float: left; margin-left: 5px; margin-right: 5px">)"},
        {false,
         R"(<img src="logo.gif" alt="Logo" width="100" height="50" border="0" align="left" hspace="5">)"},
    };
    startWindow();
    for (const auto& c : cases) {
        window->setChecked(Switch::Men_CSS, c.css);
        // The caret at 1 sits between a and b, so the image is inserted there and the caret is
        // left just behind it.
        window->editor().setWholeText(QStringLiteral("ab"));
        window->editor().setSelStart(1);
        host.dialogScripts.push_back([](QDialog& dialog) {
            auto& bild = dynamic_cast<Bild&>(dialog);
            fillLogo(bild);
            bild.Bef_OK->click();
            return dialog.result() == QDialog::Accepted;
        });
        window->menuAction(QStringLiteral("Men_Bild"))->trigger();
        const QString image = QString::fromLatin1(c.expected);
        EXPECT_EQ(window->editor().wholeText(), QStringLiteral("a") + image + QStringLiteral("b"));
        EXPECT_EQ(window->editor().selStart(), 1 + image.size());
    }
}

TEST_F(BildTest, TheCssOnlyAlignmentsCannotBeChosenInTheHtmlForm) {
    startWindow();
    for (bool css : {true, false}) {
        window->setChecked(Switch::Men_CSS, css);
        std::vector<bool> enabled;
        bool standardChosen = false;
        host.dialogScripts.push_back([&](QDialog& dialog) {
            auto& bild = dynamic_cast<Bild&>(dialog);
            standardChosen = bild.Opt_Standard->isChecked();
            for (QRadioButton* option : dialog.findChildren<QRadioButton*>())
                enabled.push_back(option->isEnabled());
            return false;
        });
        window->menuAction(QStringLiteral("Men_Bild"))->trigger();
        EXPECT_TRUE(standardChosen);
        // Nine radio buttons in findChildren order: the first six are always enabled, and the last
        // three only in the CSS form.
        const std::vector<bool> expected = {true, true, true, true, true, true, css, css, css};
        EXPECT_EQ(enabled, expected);
    }
}

TEST_F(BildTest, NumberFieldsTakeFourDigits) {
    startWindow();
    QStringList typed;
    host.dialogScripts.push_back([&](QDialog& dialog) {
        auto& bild = dynamic_cast<Bild&>(dialog);
        for (QLineEdit* box :
             {bild.TXT_Rahmen, bild.TXT_HSpace, bild.TXT_VSpace, bild.TXT_WIDTH, bild.TXT_HEIGHT}) {
            // typeText sends real key presses, so input rules apply: the letter, blank, percent
            // sign, minus and dot are refused and typing stops after four digits, which leaves
            // 1234.
            typeText(box, QStringLiteral("1a %-.23456"));
            typed << box->text();
        }
        return false;
    });
    window->menuAction(QStringLiteral("Men_Bild"))->trigger();
    EXPECT_EQ(typed, QStringList(5, QStringLiteral("1234")));
}

// Picks each file in turn with the browse button and reads the size fields.
TEST_F(BildTest, APickedPictureFillsWidthAndHeight) {
    QImage picture(37, 21, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ASSERT_TRUE(picture.save(workPath(QStringLiteral("Bild.png"))));
    // A 12345 by 2 picture checks that a very wide size is read in full.
    ASSERT_TRUE(QImage(12345, 2, QImage::Format_Mono).save(workPath(QStringLiteral("breit.png"))));
    // Bytes that are no picture: the size fields end up empty and no message is shown.
    writeBytes(workPath(QStringLiteral("kaputt.jpg")), "kein Bild");
    // Nothing writes to it: reading it would wait for ever.
    ASSERT_EQ(mkfifo(QFile::encodeName(workPath(QStringLiteral("fifo.png"))).constData(), 0600), 0);
    QTemporaryDir elsewhere;
    // Foto.jpg lies outside the work folder, so kopieren1 is asked and its default copies the file
    // in.
    ASSERT_TRUE(picture.scaled(8, 6).save(elsewhere.filePath(QStringLiteral("Foto.jpg"))));
    const struct {
        QString picked;
        const char* name;
        const char* width;
        const char* height;
        bool outside; // kopieren1 asks, and copies by default
    } cases[] = {
        {workPath(QStringLiteral("Bild.png")), "bild.png", "37", "21", false},
        {workPath(QStringLiteral("kaputt.jpg")), "kaputt.jpg", "", "", false},
        {workPath(QStringLiteral("fifo.png")), "fifo.png", "", "", false},
        {workPath(QStringLiteral("breit.png")), "breit.png", "12345", "2", false},
        {elsewhere.filePath(QStringLiteral("Foto.jpg")), "foto.jpg", "8", "6", true},
    };
    startWindow();
    // Lowercase names are on, so Bild.png is shown as bild.png.
    window->setChecked(Switch::Men_Kleinbuchstaben, true);
    QStringList fields;
    // All five picks run in one dialog, and each starts from sizes of 1, so an empty field shows
    // that the size was cleared for a file without a readable picture.
    host.dialogScripts.push_back([&](QDialog& dialog) {
        auto& bild = dynamic_cast<Bild&>(dialog);
        for (const auto& c : cases) {
            bild.TXT_WIDTH->setText(QStringLiteral("1"));
            bild.TXT_HEIGHT->setText(QStringLiteral("1"));
            host.fileAnswers.push_back(
                FileDialogResult{c.picked, QFileInfo(c.picked).fileName(), 1});
            if (c.outside) {
                host.dialogScripts.push_front([](QDialog& question) {
                    dynamic_cast<kopieren1&>(question)
                        .findChild<QPushButton*>(QStringLiteral("Bef_OK"))
                        ->click();
                    return true;
                });
            }
            // Every browse must start a busy state and end it again, the fifo included.
            const int busyBefore = host.busyCalls;
            bild.Bef_Suchen->click();
            EXPECT_GT(host.busyCalls, busyBefore) << c.name;
            EXPECT_EQ(host.busyDepth, 0);
            fields << bild.TXT_Dateiname->text() + QLatin1Char(' ') + bild.TXT_WIDTH->text() +
                          QLatin1Char('x') + bild.TXT_HEIGHT->text();
        }
        return false;
    });
    window->menuAction(QStringLiteral("Men_Bild"))->trigger();
    QStringList expected;
    for (const auto& c : cases)
        expected << QStringLiteral("%1 %2x%3")
                        .arg(QLatin1String(c.name), QLatin1String(c.width),
                             QLatin1String(c.height));
    EXPECT_EQ(fields, expected);
    // Neither the broken file nor the fifo may bring up a message.
    EXPECT_TRUE(host.messages.empty());
    // The copy in the work folder must have the same bytes as the original.
    EXPECT_EQ(readBytes(workPath(QStringLiteral("Foto.jpg"))),
              readBytes(elsewhere.filePath(QStringLiteral("Foto.jpg"))));
    ASSERT_FALSE(host.fileRequests.empty());
    EXPECT_TRUE(host.fileRequests[0].filter.startsWith(QStringLiteral("Grafiken (")));
    EXPECT_EQ(host.fileRequests[0].defaultExtension, QStringLiteral("jpg"));
}

// foto.png exists in both folders; answering No to replacing it keeps the work folder's copy, so
// its 3x2 size is shown rather than 8x6.
TEST_F(BildTest, AfterARefusedOrFailedCopyTheSizeIsThatOfTheNamedFile) {
    QTemporaryDir elsewhere;
    ASSERT_TRUE(
        QImage(8, 6, QImage::Format_RGB32).save(elsewhere.filePath(QStringLiteral("foto.png"))));
    ASSERT_TRUE(QImage(3, 2, QImage::Format_RGB32).save(workPath(QStringLiteral("foto.png"))));
    ASSERT_TRUE(
        QImage(5, 5, QImage::Format_RGB32).save(elsewhere.filePath(QStringLiteral("weg.png"))));
    const struct {
        const char* name;
        std::optional<MessageAnswer> replace;
        const char* shown; // field, width x height
    } cases[] = {
        {"foto.png", MessageAnswer::No, "foto.png 3x2"},
        // A folder of that name: the copy fails.
        {"weg.png", std::nullopt, "weg.png x"},
    };
    // A folder named weg.png stops the copy, so the size fields stay empty.
    QDir(workPath(QString())).mkdir(QStringLiteral("weg.png"));
    startWindow();
    QStringList fields;
    host.dialogScripts.push_back([&](QDialog& dialog) {
        auto& bild = dynamic_cast<Bild&>(dialog);
        for (const auto& c : cases) {
            const QString picked = elsewhere.filePath(QString::fromLatin1(c.name));
            host.fileAnswers.push_back(FileDialogResult{picked, QString::fromLatin1(c.name), 1});
            // Only the first case queues an answer for the replace question.
            if (c.replace)
                host.answers.push_back(*c.replace);
            host.dialogScripts.push_front([](QDialog& question) {
                dynamic_cast<kopieren1&>(question)
                    .findChild<QPushButton*>(QStringLiteral("Bef_OK"))
                    ->click();
                return true;
            });
            bild.Bef_Suchen->click();
            fields << bild.TXT_Dateiname->text() + QLatin1Char(' ') + bild.TXT_WIDTH->text() +
                          QLatin1Char('x') + bild.TXT_HEIGHT->text();
        }
        return false;
    });
    window->menuAction(QStringLiteral("Men_Bild"))->trigger();
    QStringList expected;
    for (const auto& c : cases)
        expected << QString::fromLatin1(c.shown);
    EXPECT_EQ(fields, expected);
    // Two messages in all, and the second is the error titled Fehler.
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1].title, QStringLiteral("Fehler"));
}

TEST_F(BildTest, CancellingTheBrowseStepLeavesTheDialogAsItWas) {
    startWindow();
    QStringList fields;
    host.dialogScripts.push_back([&](QDialog& dialog) {
        auto& bild = dynamic_cast<Bild&>(dialog);
        // The earlier values of all three fields must survive the cancelled browse.
        bild.TXT_Dateiname->setText(QStringLiteral("alt.png"));
        bild.TXT_WIDTH->setText(QStringLiteral("10"));
        bild.TXT_HEIGHT->setText(QStringLiteral("20"));
        bild.Bef_Suchen->click();
        fields << bild.TXT_Dateiname->text() << bild.TXT_WIDTH->text() << bild.TXT_HEIGHT->text();
        return false;
    });
    window->menuAction(QStringLiteral("Men_Bild"))->trigger();
    EXPECT_EQ(fields,
              QStringList({QStringLiteral("alt.png"), QStringLiteral("10"), QStringLiteral("20")}));
    // A cancelled browse must not start a busy state at all.
    EXPECT_EQ(host.busyCalls, 0);
}

} // namespace
