#pragma once

#include "app/date_texts.h"
#include "editor/command_context.h"

class QMenu;
class MenuBar;

// Cut, copy, paste, delete, select all and the dates; the enabling of the menu
// "&Bearb." and the upper toolbar's own commands.
class EditCommands {
public:
    explicit EditCommands(const CommandContext& context) : c_(context) {}

    void registerCommands();
    // Sets the enabled states of the menu's entries and the caption of
    // `Men_Voransicht` from the current state: as the menu opens, and whenever the
    // state changes, so that the entries' shortcuts work from the start.
    void prepareEditMenu(const MenuBar& menus) const;
    // The clipboard changed: its text is read again.
    void clipboardChanged();

    void cut();
    void copy();
    void paste();
    void remove();
    void selectAll();
    void insertDate(DateForm form);

private:
    void registerToolbarCommands();
    bool hasSelection() const;
    bool lacksSelection() const;
    bool clipboardHasText() const;
    bool lacksClipboardText() const;
    bool textIsBlank() const;
    void notice(const QString& title, const QString& text);

    CommandContext c_;
    bool clipboardHasText_ = false;
};
