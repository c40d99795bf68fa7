/*
 * Declares the main window, which is both a QMainWindow and the WindowFrame through which command
 * code reads and sets check marks, menu entries, status panels and the caption. Construction
 * builds the widgets and command objects, and startUp must follow it. Command objects such as
 * OptionCommands receive the CommandContext that commandContext() builds, so they share global_,
 * the command registry, the editor and this frame. Widgets are held as raw pointers and command
 * objects as unique_ptr. The accessors dereference them, so they may only be called once
 * construction has set them.
 */
#pragma once

#include "editor/command_context.h"
#include "editor/global.h"
#include "editor/window_frame.h"
#include "platform/platform.h"

#include <QMainWindow>
#include <QMargins>
#include <QRect>
#include <memory>
#include <optional>

class CheckPanel;
class CommandRegistry;
class DocumentFiles;
class EditCommands;
class EditorControl;
class EditorKeys;
class DefaultPageCommands;
class Launchers;
class PrintCommands;
class ReferenceCommands;
class SearchCommands;
class SpellChecking;
class OptionCommands;
class PreviewPane;
class PreviewTab;
class QSplitter;
class QTimer;
class MenuBar;
class QTabWidget;
class StatusPanels;
class ToolBar;

// The main window `Tessilor`: the one document, the menus, both toolbars, the
// editor and preview tabs and the status bar.
class Tessilor : public QMainWindow, public WindowFrame {
    Q_OBJECT

public:
    explicit Tessilor(const Platform& platform, QWidget* parent = nullptr);
    // Declared out of line because the unique_ptr members hold types that are only
    // forward-declared here, so the destructor must be defined where those types are complete.
    ~Tessilor() override;

    // Start-up after construction: the settings, then the document on the command line.
    void startUp(const QString& commandLine);

    // Each accessor returns a reference by dereferencing a member pointer, which is null until
    // construction assigns it.
    Global& global() { return global_; }
    DocumentFiles& documentFiles() { return *documentFiles_; }
    PreviewTab& previewTab() { return *previewTab_; }
    PreviewPane& previewPane() { return *previewPane_; }
    QSplitter& editorSplitter() { return *splitter_; }
    PrintCommands& printCommands() { return *printCommands_; }
    CheckPanel& checkPanel() { return *checkPanel_; }
    SpellChecking& spellChecking() { return *spellChecking_; }
    EditorControl& editor() { return *Text1; }
    QAction* menuAction(const QString& name) const;
    QMenu* menu(const QString& name) const;
    ToolBar& toolbar1() { return *Toolbar1; }
    ToolBar& toolbar2() { return *Toolbar2; }
    StatusPanels& statusPanels() { return *panels_; }
    QTabWidget& tabs() { return *SSTab; }
    // Commands are run by the same name that MenuBar uses for the action's objectName.
    void runCommand(const QString& name);
    const CommandRegistry& commands() const { return *commands_; }

    // WindowFrame
    QString caption() const override { return windowTitle(); }
    // The caption is the window title itself, so caption() always returns the last value set here.
    void setCaption(const QString& caption) override { setWindowTitle(caption); }
    void setFolderPanel(const QString& text) override;
    void setBytePanel(const QString& text) override;
    bool previewInFront() const override;
    void showEditorTab() override;
    bool isChecked(Switch entry) const override;
    void setChecked(Switch entry, bool checked) override;
    void enableMenuEntry(const QString& menuEntry, bool enabled) override;
    void showMenuEntry(const QString& menuEntry, bool visible, const QString& caption) override;
    bool isEntryChecked(const QString& menuEntry) const override;
    void setEntryChecked(const QString& menuEntry, bool checked) override;
    void showNote(const QString& text) override;

    double dpi() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void buildTabs();
    void registerCommands();
    void connectMenuHooks();
    // Builds the context that is handed to each command object, so those objects reach global_,
    // the registry and this frame through it.
    CommandContext commandContext();
    void tabChanged(int index);
    void startUpGroupA();
    void readWindowPlacement();
    void Verzeichnis_lesen();
    void Verzeichnis_speichern();
    void Fenster_speichern();
    void applyPlacement(double left, double top, double width, double height);
    // The frame around the window as the window system draws it; none before it exists.
    QMargins outerFrame() const;
    void placeByFrame();
    void keepPlacementWhenFramed();
    void applyLayout();
    // The closing steps; false when the window stays open.
    bool confirmClosing(const QString& questionTitle);
    void deletePreviewFiles();
    void focusEditorIfInFront();

    // Held by value, so every holder of the reference from global() sees the same settings, such
    // as Programmpfad and Browserpfad.
    Global global_;
    Platform platform_;
    // Declared before menus_, so it is destroyed after it. Menu actions capture the registry by
    // reference, so this order keeps the registry alive for as long as the actions exist.
    std::unique_ptr<CommandRegistry> commands_;
    EditorControl* Text1 = nullptr;
    QTabWidget* SSTab = nullptr;
    QSplitter* splitter_ = nullptr;
    QWidget* editorPage_ = nullptr;
    QWidget* previewPage_ = nullptr;
    ToolBar* Toolbar1 = nullptr;
    ToolBar* Toolbar2 = nullptr;
    std::unique_ptr<MenuBar> menus_;
    StatusPanels* panels_ = nullptr;
    std::unique_ptr<EditCommands> editCommands_;
    std::unique_ptr<DocumentFiles> documentFiles_;
    std::unique_ptr<OptionCommands> optionCommands_;
    std::unique_ptr<PreviewTab> previewTab_;
    std::unique_ptr<PreviewPane> previewPane_;
    std::unique_ptr<Launchers> launchers_;
    std::unique_ptr<SearchCommands> searchCommands_;
    std::unique_ptr<PrintCommands> printCommands_;
    std::unique_ptr<ReferenceCommands> referenceCommands_;
    std::unique_ptr<DefaultPageCommands> defaultPageCommands_;
    CheckPanel* checkPanel_ = nullptr;
    std::unique_ptr<SpellChecking> spellChecking_;
    std::unique_ptr<EditorKeys> editorKeys_;
    // Set once closing has been agreed to, so that the close steps are not asked for again.
    bool closeConfirmed_ = false;
    QTimer* editMenuRefresh_ = nullptr;
    // The outer rectangle the window is being placed at, until the frame is known.
    std::optional<QRect> placement_;
    // The frame margins that were in effect when the placement was applied.
    QMargins placedWithFrame_;
};
