/*
 * Drives the AnkerLink dialog opened by Men_Seite through scripts queued on the host; each script
 * receives the dialog, fills or clicks its widgets and returns whether it was accepted. The tests
 * check the link markup written around the selection and how the browse button turns a picked file
 * into the page field. The field is lowercased when Men_Kleinbuchstaben is on, and kopieren1 is
 * asked about the file in the subfolder. Cancelling the browse step leaves the field alone.
 */
#include "dialogs/forms/ankerlink.h"
#include "dialogs/forms/kopieren1.h"
#include "editor/editor_control.h"
#include "file_helpers.h"
#include "window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

using AnkerLinkTest = WindowFixture;

TEST_F(AnkerLinkTest, OkWritesPageAnchorTargetAndDownload) {
    startWindow();
    window->editor().setWholeText(QStringLiteral("Weiter"));
    window->editor().setSelLength(6);
    QStringList targets;
    host.dialogScripts.push_back([&](QDialog& dialog) {
        auto& link = dynamic_cast<AnkerLink&>(dialog);
        // Records every target choice and then the current text, which the expected list shows is
        // empty when the dialog opens.
        for (int i = 0; i < link.Kombi_Target->count(); ++i)
            targets << link.Kombi_Target->itemText(i);
        targets << link.Kombi_Target->currentText();
        link.TXT_Seite->setText(QStringLiteral("seite2.htm"));
        link.TXT_Ankername->setText(QStringLiteral("oben"));
        link.Kombi_Target->setCurrentText(QStringLiteral("_blank"));
        link.Kontr_Download->setChecked(true);
        link.Bef_OK->click();
        // Returns the dialog's own result, so the script reports acceptance only if Bef_OK really
        // accepted.
        return dialog.result() == QDialog::Accepted;
    });
    window->menuAction(QStringLiteral("Men_Seite"))->trigger();
    EXPECT_EQ(targets,
              QStringList({QStringLiteral("_self"), QStringLiteral("_top"),
                           QStringLiteral("_blank"), QStringLiteral("_parent"), QString()}));
    const QString expected =
        QStringLiteral(R"(<a href="seite2.htm#oben" target="_blank" download>Weiter</a>)");
    EXPECT_EQ(window->editor().wholeText(), expected);
    // The whole text was selected from offset 0, so the caret ends at the full length of the
    // inserted link.
    EXPECT_EQ(window->editor().selStart(), expected.size());
}

TEST_F(AnkerLinkTest, TheBrowseButtonFillsThePageField) {
    // A subfolder and two pages in the work folder; the capital letters in Kapitel/Eins.HTM let
    // the lowercase case show.
    QDir(workPath(QString())).mkpath(QStringLiteral("Kapitel"));
    writeBytes(workPath(QStringLiteral("seite.htm")), "<p>");
    writeBytes(workPath(QStringLiteral("Kapitel/Eins.HTM")), "<p>");
    const struct {
        QString picked;
        bool lowerCase;
        const char* option; // of kopieren1; nullptr: not asked
        const char* field;
    } cases[] = {
        {workPath(QStringLiteral("seite.htm")), false, nullptr, "seite.htm"},
        {workPath(QStringLiteral("Kapitel/Eins.HTM")), false, "Opt_relativer_Pfad",
         "Kapitel/Eins.HTM"},
        {workPath(QStringLiteral("Kapitel/Eins.HTM")), true, "Opt_relativer_Pfad",
         "kapitel/eins.htm"},
    };
    startWindow();
    const QString working = QDir::currentPath();
    for (const auto& c : cases) {
        // Men_Kleinbuchstaben decides the case of the field: Kapitel/Eins.HTM becomes
        // kapitel/eins.htm when it is on.
        window->setChecked(Switch::Men_Kleinbuchstaben, c.lowerCase);
        window->editor().setWholeText(QString());
        host.fileRequests.clear();
        host.fileAnswers.push_back(FileDialogResult{c.picked, QFileInfo(c.picked).fileName(), 1});
        QString field;
        bool fieldFocused = false;
        // Capturing c and the locals by reference works only because the script runs inside
        // trigger, within this loop pass.
        host.dialogScripts.push_back([&](QDialog& dialog) {
            auto& link = dynamic_cast<AnkerLink&>(dialog);
            dialog.show();
            // The old text "vorher" must be replaced by the browse result, not added to.
            link.TXT_Seite->setText(QStringLiteral("vorher"));
            if (c.option) {
                // push_front makes the kopieren1 question, opened by the browse click, take the
                // next script ahead of any queued later.
                host.dialogScripts.push_front([&](QDialog& question) {
                    question.findChild<QRadioButton*>(QString::fromLatin1(c.option))
                        ->setChecked(true);
                    dynamic_cast<kopieren1&>(question)
                        .findChild<QPushButton*>(QStringLiteral("Bef_OK"))
                        ->click();
                    return question.result() == QDialog::Accepted;
                });
            }
            link.Bef_Suchen->click();
            field = link.TXT_Seite->text();
            fieldFocused = link.focusWidget() == link.TXT_Seite;
            link.Bef_OK->click();
            return true;
        });
        window->menuAction(QStringLiteral("Men_Seite"))->trigger();
        EXPECT_EQ(field, QString::fromLatin1(c.field));
        EXPECT_TRUE(fieldFocused);
        EXPECT_EQ(window->editor().wholeText(),
                  QStringLiteral("<a href=\"%1\"></a>").arg(QString::fromLatin1(c.field)));
        ASSERT_EQ(host.fileRequests.size(), 1u);
        EXPECT_TRUE(host.fileRequests[0].filter.startsWith(QStringLiteral("HTML-Dateien")));
        EXPECT_EQ(host.fileRequests[0].defaultExtension, QStringLiteral("htm"));
        // Browsing must leave the process's working directory where it was.
        EXPECT_EQ(QDir::currentPath(), working);
        // The last dialog shown is kopieren1 when it was asked, and AnkerLink itself otherwise.
        EXPECT_EQ(host.shownDialogs.back(),
                  QString::fromLatin1(c.option ? "kopieren1" : "AnkerLink"));
        host.shownDialogs.clear();
    }
}

TEST_F(AnkerLinkTest, CancellingTheBrowseStepKeepsThePageField) {
    startWindow();
    QString field;
    host.dialogScripts.push_back([&](QDialog& dialog) {
        auto& link = dynamic_cast<AnkerLink&>(dialog);
        link.TXT_Seite->setText(QStringLiteral("vorher.htm"));
        link.Bef_Suchen->click();
        field = link.TXT_Seite->text();
        // No file answer is queued here, and the page field must still hold its earlier value
        // after the browse click.
        return false;
    });
    window->menuAction(QStringLiteral("Men_Seite"))->trigger();
    EXPECT_EQ(field, QStringLiteral("vorher.htm"));
    EXPECT_EQ(host.fileRequests.size(), 1u);
}

} // namespace
