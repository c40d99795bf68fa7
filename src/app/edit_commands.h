#pragma once

#include "app/date_texts.h"
#include "editor/command_context.h"

class QMenu;
class MenuBar;

// Cut, copy, paste, delete, select all and the dates; the enabling of the menu
// "&Bearb." and the routing of the upper toolbar.
class EditCommands {
public:
    explicit EditCommands(const CommandContext& context) : c_(context) {}

    void registerCommands();
    // Sets the enabled states and the caption of `Men_Voransicht` as the menu opens.
    void prepareEditMenu(const MenuBar& menus) const;
    void toolbarButton(const QString& key);
    void toolbarEntry(const QString& entryKey);

    void cut();
    void copy();
    void paste();
    void remove();
    void selectAll();
    void insertDate(DateForm form);

private:
    bool hasSelection() const;
    bool clipboardHasText() const;
    bool textIsBlank() const;
    void notice(const QString& title, const QString& text);

    CommandContext c_;
};
