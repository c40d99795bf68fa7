/*
 * Opens each dialog the menu reaches and inspects it. Every enabled control that takes tab focus
 * must have a non-blank accessible name. No two captions in one dialog may mark the same access
 * key. Problems from all dialogs gather in one list and are reported together at the end.
 */
#include "editor/command_registry.h"
#include "editor/editor_control.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QLabel>

// Every dialog that a menu entry opens, as a screen reader and a keyboard user meet it:
// each control that takes the focus has a name, and each access key of a caption
// belongs to one control only.
class DialogAccessibilityTest : public WindowFixture {
protected:
    // Kept on the fixture, not per dialog, so one run reports the problems of every dialog.
    QStringList problems;

    void inspect(QDialog& dialog) {
        QStringList accessKeys;
        for (QWidget* control : dialog.findChildren<QWidget*>()) {
            // Controls the Tab key can't reach, or that are disabled within the dialog, need no
            // name and are skipped.
            if (!(control->focusPolicy() & Qt::TabFocus) || !control->isEnabledTo(&dialog))
                continue;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
            const QString where = dialog.objectName() + QLatin1Char('.') + control->objectName();
            if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
                problems << where + QStringLiteral(" has no name");
        }
        for (QWidget* captioned : dialog.findChildren<QWidget*>()) {
            QString caption;
            // A label counts only when it has a buddy, because only then does its access key move
            // the focus to a control.
            if (auto* label = qobject_cast<QLabel*>(captioned); label && label->buddy())
                caption = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(captioned))
                caption = button->text();
            const qsizetype at = caption.indexOf(QLatin1Char('&'));
            // Only the first ampersand decides. If there is none, if it ends the caption, or if it
            // is doubled as "&&", the caption has no access key.
            if (at < 0 || at + 1 >= caption.size() || caption[at + 1] == QLatin1Char('&'))
                continue;
            // Keys compare without case, so "&Ok" and "&old" clash on "o".
            const QString key = caption.mid(at + 1, 1).toLower();
            if (accessKeys.contains(key))
                problems << dialog.objectName() + QStringLiteral(" uses the access key ") + key +
                                QStringLiteral(" twice");
            accessKeys << key;
        }
    }
};

TEST_F(DialogAccessibilityTest, EveryControlOfEveryDialogHasANameAndItsOwnAccessKey) {
    startWindow();
    // Text, a selection and a search text give dialogs that work on them something to show.
    window->editor().setWholeText(QStringLiteral("<p>Text</p>"));
    window->editor().setSelStart(3);
    window->editor().setSelLength(4);
    window->global().Suchtext = QStringLiteral("text");
    // The walk's count must exceed five, so a walk that reaches almost no dialog can't pass with
    // an empty problem list.
    EXPECT_GT(lookAtEveryMenuDialog([&](QDialog& dialog) { inspect(dialog); }), 5);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}
