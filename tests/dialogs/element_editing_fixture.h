#pragma once

#include "app/status_panels.h"
#include "dialog_script.h"
#include "editor/editor_control.h"
#include "window_fixture.h"

#include <QTest>
#include <functional>

// F2 on the real editor: the main window is up, a text placed with its caret, the key
// pressed.
class ElementEditingFixture : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        startWindow();
    }
    EditorControl& editor() { return window->editor(); }
    // The text with '|' marking the caret.
    void place(const QString& marked) {
        QString text = marked;
        const qsizetype caret = text.indexOf(u'|');
        text.remove(caret, 1);
        editor().setWholeText(text);
        editor().setSelStart(caret);
    }
    void pressF2() {
        editor().setFocus();
        QTest::keyClick(&editor(), Qt::Key_F2);
    }
    // F2 in the chosen form, `inDialog` on the dialog that opens, then OK: the text reads
    // `expected`, and one undo step gives the text back.
    void editAndExpect(const char* marked, bool css, const std::function<void(QDialog&)>& inDialog,
                       const char* expected) {
        SCOPED_TRACE(marked);
        window->setChecked(Switch::Men_CSS, css);
        place(QString::fromUtf8(marked));
        fillAndConfirm<QDialog>(host, inDialog);
        pressF2();
        EXPECT_TRUE(host.dialogScripts.empty());
        EXPECT_EQ(editor().wholeText(), QString::fromUtf8(expected));
        editor().undo();
        EXPECT_EQ(editor().wholeText(), QString::fromUtf8(marked).remove(u'|')) << "one undo step";
        EXPECT_FALSE(editor().isUndoAvailable());
    }
    // F2 and OK without a change: the text, the caret and the undo history stay as they
    // were. Gives the name of the dialog that opened.
    QString okWithoutChange(const QString& marked) {
        place(marked);
        const QString before = editor().wholeText();
        const qsizetype caret = editor().selStart();
        QString opened;
        fillAndConfirm<QDialog>(host, [&opened](QDialog& dialog) { opened = dialog.objectName(); });
        pressF2();
        EXPECT_TRUE(host.dialogScripts.empty()) << marked.toStdString();
        EXPECT_EQ(editor().wholeText(), before) << marked.toStdString();
        EXPECT_EQ(editor().selStart(), caret) << marked.toStdString();
        EXPECT_FALSE(editor().isUndoAvailable()) << marked.toStdString();
        return opened;
    }
    // F2 where no element with a dialog stands: no window, no change, a note.
    void noDialog(const QString& marked) {
        place(marked);
        const QString before = editor().wholeText();
        host.shownDialogs.clear();
        pressF2();
        EXPECT_TRUE(host.shownDialogs.empty()) << marked.toStdString();
        EXPECT_EQ(editor().wholeText(), before) << marked.toStdString();
        EXPECT_EQ(window->statusPanels().text(QStringLiteral("Hinweis")),
                  QStringLiteral("Kein Element mit Dialog an der Schreibmarke."))
            << marked.toStdString();
    }
};
