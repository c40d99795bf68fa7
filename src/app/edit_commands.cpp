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

struct ButtonCommand {
    const char* key;
    const char* command;
};

// Toolbar buttons that run a menu command after the toolbar's own checks.
constexpr ButtonCommand buttonCommands[] = {
    {"Neu", "Men_Neu"},           {"Oeffnen", "Men_Oeffnen"}, {"Speichern", "Men_Speichern"},
    {"Drucken", "Men_Drucken"},   {"Suchen", "Men_Suchen"},   {"Weitersuchen", "Men_Weitersuchen"},
    {"Explorer", "Men_Explorer"}, {"Browser", "Men_Browser"}, {"Hilfe", "Men_Befehle"},
    {"Beenden", "Men_Beenden"},
};

struct DateEntry {
    const char* key;
    DateForm form;
};

constexpr DateEntry dateEntries[] = {
    {"Datum1", DateForm::Long},
    {"Datum2", DateForm::Abbreviated},
    {"Datum3", DateForm::Numeric},
    {"Datum4", DateForm::Short},
};

} // namespace

void EditCommands::registerCommands() {
    static constexpr MemberCommand<EditCommands> handlers[] = {
        {"Men_Ausschneiden", &EditCommands::cut},          {"Men_Kopieren", &EditCommands::copy},
        {"Men_Einfuegen", &EditCommands::paste},           {"Men_Loeschen", &EditCommands::remove},
        {"Men_Alles_markieren", &EditCommands::selectAll},
    };
    c_.commands.add<EditCommands>(this, handlers);
    c_.commands.add(QStringLiteral("Men_Datum_lang"), [this] { insertDate(DateForm::Long); });
    c_.commands.add(QStringLiteral("Men_Datum_kurz"), [this] { insertDate(DateForm::Short); });
}

bool EditCommands::hasSelection() const {
    return c_.editor.hasSelection();
}

bool EditCommands::clipboardHasText() const {
    return !QApplication::clipboard()->text().isEmpty();
}

void EditCommands::clipboardChanged() {
    clipboardHasText_ = clipboardHasText();
}

bool EditCommands::textIsBlank() const {
    return c_.editor.isBlank();
}

void EditCommands::prepareEditMenu(const MenuBar& menus) const {
    const bool selection = hasSelection();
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
        if (QAction* action = menus.action(QString::fromLatin1(state.name)))
            action->setEnabled(state.enabled);
    }
    if (QAction* preview = menus.action(QStringLiteral("Men_Voransicht")))
        preview->setText(c_.frame.previewInFront() ? QStringLiteral("E&ditor")
                                                   : QStringLiteral("&Voransicht"));
}

void EditCommands::cut() {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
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
    c_.editor.setSelLength(c_.editor.wholeText().size());
}

void EditCommands::insertDate(DateForm form) {
    c_.editor.replaceSelection(dateText(form, c_.clock.today(), c_.clock.locale()));
    c_.editor.setFocus();
}

void EditCommands::notice(const QString& title, const QString& text) {
    c_.host.message(MessageIcon::Information, MessageButtons::Ok, title, text);
}

void EditCommands::toolbarButton(const QString& key) {
    c_.editor.setFocus();
    const struct {
        const char* key;
        bool refused;
        const char* title;
        void (EditCommands::*run)();
    } clipboardButtons[] = {
        {"Ausschneiden", !hasSelection(), "Ausschneiden", &EditCommands::cut},
        {"Kopieren", !hasSelection(), "Kopieren", &EditCommands::copy},
        {"Einfuegen", !clipboardHasText(), "Einfügen", &EditCommands::paste},
        {"Loeschen", !hasSelection(), "Löschen", &EditCommands::remove},
    };
    for (const auto& b : clipboardButtons) {
        if (key != QLatin1String(b.key))
            continue;
        if (b.refused) {
            const bool paste = b.run == &EditCommands::paste;
            notice(QString::fromUtf8(b.title),
                   paste ? QStringLiteral("Die Zwischenablage ist leer.") : selectFirst);
            return;
        }
        (this->*b.run)();
        return;
    }
    if (key == QLatin1String("Datum")) {
        insertDate(DateForm::Long);
        return;
    }
    if ((key == QLatin1String("Suchen") || key == QLatin1String("Weitersuchen")) && textIsBlank()) {
        notice(key, QStringLiteral("Kein Text vorhanden."));
        return;
    }
    for (const ButtonCommand& b : buttonCommands) {
        if (key == QLatin1String(b.key)) {
            c_.commands.run(QString::fromLatin1(b.command));
            return;
        }
    }
}

void EditCommands::toolbarEntry(const QString& entryKey) {
    c_.editor.setFocus();
    for (const DateEntry& entry : dateEntries) {
        if (entryKey == QLatin1String(entry.key))
            insertDate(entry.form);
    }
}
