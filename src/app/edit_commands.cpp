/*
 * Registers the edit commands in the shared command registry and keeps the menu "&Bearb." in step
 * with the editor and clipboard. Commands named "Men_" run their member function directly. The
 * toolbar commands named "Toolbar1_" first test for a selection, clipboard text or non-blank text,
 * and show an information message instead of running when the test fails. The paste entry's
 * enabling comes from a cached flag that only clipboardChanged updates, so clipboardChanged has to
 * run before prepareEditMenu for that entry to be current. The toolbar's paste check reads the
 * clipboard directly instead.
 */
#include "app/edit_commands.h"

#include "app/menu_bar.h"
#include "editor/command_registry.h"
#include "editor/editor_control.h"
#include "editor/global.h"
#include "editor/window_frame.h"
#include "platform/clock.h"
#include "platform/host.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>

namespace {

const QString selectFirst =
    QStringLiteral("Bitte markieren Sie zuerst\rdie gewünschte Textstelle.");

} // namespace

void EditCommands::registerCommands() {
    // Each menu name is bound to a member function of this class; only the object it runs on is
    // supplied at registration.
    static constexpr MemberCommand<EditCommands> handlers[] = {
        {"Men_Ausschneiden", &EditCommands::cut},          {"Men_Kopieren", &EditCommands::copy},
        {"Men_Einfuegen", &EditCommands::paste},           {"Men_Loeschen", &EditCommands::remove},
        {"Men_Alles_markieren", &EditCommands::selectAll},
    };
    c_.commands.add<EditCommands>(this, handlers);
    // The menu offers only the long and short dates; the other two forms are registered in
    // registerToolbarCommands.
    c_.commands.add(QStringLiteral("Men_Datum_lang"), [this] { insertDate(DateForm::Long); });
    c_.commands.add(QStringLiteral("Men_Datum_kurz"), [this] { insertDate(DateForm::Short); });
    registerToolbarCommands();
}

// The upper toolbar's own commands: the dates the menu lacks, and the checks with a
// message that it makes before the clipboard and search commands.
void EditCommands::registerToolbarCommands() {
    c_.commands.add(QStringLiteral("Toolbar1_Datum2"),
                    [this] { insertDate(DateForm::Abbreviated); });
    c_.commands.add(QStringLiteral("Toolbar1_Datum3"), [this] { insertDate(DateForm::Numeric); });
    // One row per checked toolbar command: when refused returns true, a message with title and
    // refusal is shown and run is not called. A null refusal stands for the common request to
    // select text first.
    const struct {
        const char* name;
        bool (EditCommands::*refused)() const;
        const char* title;
        const char* refusal;
        void (EditCommands::*run)();
    } checked[] = {
        {"Toolbar1_Ausschneiden", &EditCommands::lacksSelection, "Ausschneiden", nullptr,
         &EditCommands::cut},
        {"Toolbar1_Kopieren", &EditCommands::lacksSelection, "Kopieren", nullptr,
         &EditCommands::copy},
        {"Toolbar1_Einfuegen", &EditCommands::lacksClipboardText, "Einfügen",
         "Die Zwischenablage ist leer.", &EditCommands::paste},
        {"Toolbar1_Loeschen", &EditCommands::lacksSelection, "Löschen", nullptr,
         &EditCommands::remove},
    };
    for (const auto& command : checked) {
        const QString title = QString::fromUtf8(command.title);
        // Only paste has a message of its own; every other row falls back to selectFirst.
        const QString refusal = command.refusal ? QString::fromUtf8(command.refusal) : selectFirst;
        // The row and both texts are captured by value, so the lambda stays valid after the local
        // table is gone.
        c_.commands.add(QString::fromLatin1(command.name), [this, command, title, refusal] {
            if ((this->*command.refused)())
                notice(title, refusal);
            else
                (this->*command.run)();
        });
    }
    // Each search button refuses on blank text and otherwise runs the menu command of the same
    // name. For example, "Toolbar1_Weitersuchen" runs "Men_Weitersuchen", so both paths share one
    // implementation.
    for (const char* search : {"Suchen", "Weitersuchen"}) {
        const QString title = QString::fromLatin1(search);
        c_.commands.add(QStringLiteral("Toolbar1_") + title, [this, title] {
            if (textIsBlank())
                notice(title, QStringLiteral("Kein Text vorhanden."));
            else
                c_.commands.run(QStringLiteral("Men_") + title);
        });
    }
}

bool EditCommands::hasSelection() const {
    return c_.editor.hasSelection();
}

bool EditCommands::clipboardHasText() const {
    // Reads the clipboard at call time; an empty text counts as no text.
    return !QApplication::clipboard()->text().isEmpty();
}

bool EditCommands::lacksSelection() const {
    return !hasSelection();
}

bool EditCommands::lacksClipboardText() const {
    return !clipboardHasText();
}

void EditCommands::clipboardChanged() {
    // Cached for prepareEditMenu, which is const and uses this flag for the paste entry.
    clipboardHasText_ = clipboardHasText();
}

bool EditCommands::textIsBlank() const {
    return c_.editor.isBlank();
}

void EditCommands::prepareEditMenu(const MenuBar& menus) const {
    const bool selection = hasSelection();
    // Search depends on blank text, but select all depends only on empty text; these are two
    // separate editor tests.
    const bool blank = textIsBlank();
    const struct {
        const char* name;
        bool enabled;
    } states[] = {
        {"Men_Ausschneiden", selection},
        {"Men_Kopieren", selection},
        {"Men_Loeschen", selection},
        {"Men_Einfuegen", clipboardHasText_},
        {"Men_Suchen", !blank},
        {"Men_Weitersuchen", !c_.global.Suchtext.isEmpty() && !blank},
        {"Men_Alles_markieren", !c_.editor.isEmpty()},
    };
    for (const auto& state : states) {
        // Entries that the menu bar does not have are skipped.
        if (QAction* action = menus.action(QString::fromLatin1(state.name)))
            action->setEnabled(state.enabled);
    }
    // The caption names the tab that Men_Voransicht would switch to, so it reads "E&ditor" while
    // the preview is in front.
    if (QAction* preview = menus.action(QStringLiteral("Men_Voransicht")))
        preview->setText(c_.frame.previewInFront() ? QStringLiteral("E&ditor")
                                                   : QStringLiteral("&Voransicht"));
}

void EditCommands::cut() {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    // Cut is a copy of the selection followed by replacing the selection with nothing.
    clipboard->setText(c_.editor.selectedText());
    c_.editor.replaceSelection(QString());
    c_.editor.setFocus();
}

void EditCommands::copy() {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(c_.editor.selectedText());
    c_.editor.setFocus();
}

void EditCommands::paste() {
    c_.editor.replaceSelection(QApplication::clipboard()->text());
    c_.editor.setFocus();
}

void EditCommands::remove() {
    c_.editor.replaceSelection(QString());
    c_.editor.setFocus();
}

void EditCommands::selectAll() {
    c_.editor.setSelStart(0);
    // The selection runs from the start over the whole text's length. Unlike the other commands,
    // this one does not move the focus to the editor.
    c_.editor.setSelLength(c_.editor.wholeText().size());
}

void EditCommands::insertDate(DateForm form) {
    // The date comes from the context's clock, both the day and the locale for month names. It
    // replaces any selection.
    c_.editor.replaceSelection(dateText(form, c_.clock.today(), c_.clock.locale()));
    c_.editor.setFocus();
}

void EditCommands::notice(const QString& title, const QString& text) {
    // Every refusal is an information box with only an OK button.
    c_.host.message(MessageIcon::Information, MessageButtons::Ok, title, text);
}
