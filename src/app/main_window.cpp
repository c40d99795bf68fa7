/*
 * Main window: it builds the menu bar, two toolbars, the status panels and a tab widget whose
 * editor page holds a splitter with the editor, and whose second page is the preview. Every
 * command object receives a copy of one CommandContext and registers its commands in a single
 * registry, so menus, toolbars, keys and the context menu all run commands by name. The
 * construction order matters: buildTabs must run before commandContext dereferences the editor,
 * and the objects must exist before their commands are registered and the menu hooks are
 * connected. Window placements are stored in twips for the outer window and applied again once the
 * frame is known. Closing always passes through confirmClosing, which saves the settings.
 */
#include "app/main_window.h"

#include "app/edit_commands.h"
#include "app/editor_context_menu.h"
#include "app/editor_keys.h"
#include "app/menu_bar.h"
#include "app/option_commands.h"
#include "app/status_panels.h"
#include "app/tool_bar.h"
#include "codec/blanks.h"
#include "dialogs/dialog_commands.h"
#include "dialogs/dropped_files.h"
#include "document/document_files.h"
#include "editor/command_registry.h"
#include "editor/editor_control.h"
#include "editor/window_texts.h"
#include "insert/editor_insertion.h"
#include "insert/element_command_handlers.h"
#include "insert/element_commands.h"
#include "platform/file_io.h"
#include "platform/host.h"
#include "platform/program_folder.h"
#include "platform/user_name.h"
#include "preview/preview_pane.h"
#include "preview/preview_tab.h"
#include "settings/settings_files.h"
#include "tools/check_panel.h"
#include "tools/default_page_commands.h"
#include "tools/launchers.h"
#include "tools/print_commands.h"
#include "tools/reference_commands.h"
#include "tools/search_commands.h"
#include "tools/spell_checking.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

// Resources of a static library are registered by hand, outside any namespace.
static void registerResources() {
    Q_INIT_RESOURCE(tessilor);
}

namespace {

// The spaces pad the tab width; previewInFront trims them before comparing.
const QString editorTabCaption = QStringLiteral(" Editor       ");
const QString previewTabCaption = QStringLiteral(" Voransicht ");

// Layout rules, in twips.
constexpr double tabWidthLoss = 360;
constexpr double tabLeft = 110;
// Subtracted from the outer window's height to give the tab widget's height (see applyLayout).
constexpr double tabHeightLoss = 2055;
constexpr double editorSideMargin = 65;
constexpr double editorBottomMargin = 80;

QWidget* tabPage(QWidget* content, double dpi) {
    // A page with side and bottom margins converted from twips and no top margin. Null content
    // gives an empty page, which is used for the preview page.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    const int side = twipsToPixels(editorSideMargin, dpi);
    layout->setContentsMargins(side, 0, side, twipsToPixels(editorBottomMargin, dpi));
    if (content)
        layout->addWidget(content);
    return page;
}

// A stored placement that would hide the window is moved and sized back onto the
// primary screen.
QRect placedOnScreen(QRect wanted) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    // Without a primary screen the placement is kept as stored.
    if (!primary)
        return wanted;
    const QRect available = primary->availableGeometry();
    const QSize minimum(320, 240);
    // The size is raised to at least 320x240, then capped at the available size, which itself is
    // at least 320x240. For example, 200x100 on a 1920x1040 area becomes 320x240, and 3000x2000
    // becomes 1920x1040.
    wanted.setSize(
        wanted.size().expandedTo(minimum).boundedTo(available.size().expandedTo(minimum)));
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect overlap = screen->availableGeometry().intersected(wanted);
        // The position is kept if any screen's available area overlaps the window by at least 100
        // by 50 pixels; otherwise the window is centred on the primary screen.
        if (overlap.width() >= 100 && overlap.height() >= 50)
            return wanted;
    }
    wanted.moveCenter(available.center());
    return wanted;
}

} // namespace

Tessilor::Tessilor(const Platform& platform, QWidget* parent)
    : QMainWindow(parent), platform_(platform), commands_(std::make_unique<CommandRegistry>()) {
    registerResources();
    setObjectName(QStringLiteral("Tessilor"));
    // No accessible name of its own: screen readers read the caption, which follows the
    // document.
    setWindowTitle(untitledCaption);
    setWindowIcon(QIcon(QStringLiteral(":/icons/tessilor.svg")));

    // The menu bar and toolbars bind their actions to command names in the registry; the commands
    // are registered further down.
    menus_ = std::make_unique<MenuBar>(menuBar(), *commands_);
    const auto focusEditor = [this] { Text1->setFocus(); };
    Toolbar1 =
        new ToolBar(QStringLiteral("Toolbar1"), toolbar1Table(), *commands_, focusEditor, this);
    Toolbar2 =
        new ToolBar(QStringLiteral("Toolbar2"), toolbar2Table(), *commands_, focusEditor, this);
    addToolBar(Qt::TopToolBarArea, Toolbar1);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, Toolbar2);
    panels_ = new StatusPanels(statusBar(), dpi());
    // This must come before commandContext, which dereferences Text1.
    buildTabs();
    // Every command object gets a copy of this same context.
    const CommandContext context = commandContext();
    editCommands_ = std::make_unique<EditCommands>(context);
    editorKeys_ = std::make_unique<EditorKeys>(context, [this](bool overtype) {
        panels_->setText(QStringLiteral("Einfuegen"),
                         overtype ? QStringLiteral("Überschreiben") : QStringLiteral("Einfügen"));
    });
    documentFiles_ = std::make_unique<DocumentFiles>(context);
    optionCommands_ = std::make_unique<OptionCommands>(context);
    // previewPage_ and splitter_ come from buildTabs.
    previewTab_ =
        std::make_unique<PreviewTab>(context, *previewPage_, platform_.makePreviewBrowser);
    previewPane_ = std::make_unique<PreviewPane>(context, *splitter_, platform_.makeLivePreview);
    launchers_ =
        std::make_unique<Launchers>(context, [this](const QString& title, const QString& question) {
            return documentFiles_->saveChangesFirst(title, question);
        });
    searchCommands_ = std::make_unique<SearchCommands>(context);
    printCommands_ = std::make_unique<PrintCommands>(context, platform_.printer);
    referenceCommands_ =
        std::make_unique<ReferenceCommands>(context, platform_.printer, *printCommands_);
    defaultPageCommands_ = std::make_unique<DefaultPageCommands>(context);
    checkPanel_ = new CheckPanel(context, *this, [this](const QString& element) {
        // referenceCommands_ is created before checkPanel_, so the callback can always use it.
        referenceCommands_->showElementPage(element, *checkPanel_);
    });
    spellChecking_ = std::make_unique<SpellChecking>(context);
    // Registration and the menu hooks dereference the objects made above, so they come last.
    registerCommands();
    connectMenuHooks();
    editorKeys_->attach();
    referenceCommands_->attach();
    new EditorFileDrop(context);
    setAcceptDrops(true);

    // Any edit marks the document as modified.
    connect(Text1, &EditorControl::changed, this, [this] { global_.setModified(true); });
}

Tessilor::~Tessilor() = default;

CommandContext Tessilor::commandContext() {
    return {global_,         *Text1, platform_.host, platform_.launcher,
            platform_.clock, *this,  *this,          *commands_};
}

double Tessilor::dpi() const {
    // The horizontal logical dpi is used for every twip conversion, both horizontal and vertical.
    return logicalDpiX();
}

void Tessilor::buildTabs() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Mitte"));
    setCentralWidget(central);
    SSTab = new QTabWidget(central);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    SSTab->setAccessibleName(QStringLiteral("Register"));
    // The tab bar never takes keyboard focus away from the editor.
    SSTab->setFocusPolicy(Qt::NoFocus);
    Text1 = new EditorControl;
    // The editor, and beside it the preview pane when that is switched on.
    splitter_ = new QSplitter(Qt::Horizontal);
    splitter_->setObjectName(QStringLiteral("Teiler"));
    splitter_->setAccessibleName(QStringLiteral("Teiler"));
    // Neither the editor nor the preview pane can be dragged down to zero width.
    splitter_->setChildrenCollapsible(false);
    splitter_->addWidget(Text1);
    editorPage_ = tabPage(splitter_, dpi());
    previewPage_ = tabPage(nullptr, dpi());
    SSTab->addTab(editorPage_, QIcon(QStringLiteral(":/icons/tab_editor.svg")), editorTabCaption);
    SSTab->addTab(previewPage_, QIcon(QStringLiteral(":/icons/tab_voransicht.svg")),
                  previewTabCaption);
    // Index 0 is always the editor and 1 the preview; Men_Voransicht, tabChanged and showEditorTab
    // rely on this.
    SSTab->setTabToolTip(0, QStringLiteral("Editor"));
    SSTab->setTabToolTip(1, QStringLiteral("Voransicht"));
    SSTab->setCurrentIndex(0);
}

void Tessilor::registerCommands() {
    commands_->add(QStringLiteral("Men_Beenden"), [this] {
        if (confirmClosing(QStringLiteral("Beenden"))) {
            // This stops closeEvent from asking a second time.
            closeConfirmed_ = true;
            close();
        }
    });
    editCommands_->registerCommands();
    documentFiles_->registerCommands();
    optionCommands_->registerCommands();
    previewPane_->registerCommands();
    launchers_->registerCommands();
    searchCommands_->registerCommands();
    printCommands_->registerCommands();
    referenceCommands_->registerCommands();
    defaultPageCommands_->registerCommands();
    checkPanel_->registerCommands();
    // The meta character set is checked against the form of saving.
    connect(menus_->action(switchName(Switch::Men_UTF8)), &QAction::toggled, checkPanel_,
            &CheckPanel::checkAfterPause);
    spellChecking_->registerCommands();
    commands_->add(QStringLiteral("Men_Voransicht"),
                   [this] { SSTab->setCurrentIndex(previewInFront() ? 0 : 1); });
    connect(SSTab, &QTabWidget::currentChanged, this, &Tessilor::tabChanged);
    registerElementCommands(*commands_, *Text1, *this);
    registerDialogCommands(commandContext());
}

void Tessilor::connectMenuHooks() {
    // The clipboard flag is read again first, so the paste entry is right when the menu or context
    // menu opens.
    const auto prepareEditEntries = [this] {
        editCommands_->clipboardChanged();
        editCommands_->prepareEditMenu(*menus_);
    };
    connect(menus_->menu(QStringLiteral("Menu_Bearbeiten")), &QMenu::aboutToShow, this,
            prepareEditEntries);
    attachEditorContextMenu(
        *Text1, *menus_, prepareEditEntries,
        [this](QMenu& menu, const QPoint& at) { spellChecking_->addContextEntries(menu, at); });
    // The entries of "&Bearb." follow the state as it changes, not only when the menu
    // opens, so that their shortcuts (Ctrl+F, F3, ...) work from the start.
    editMenuRefresh_ = new QTimer(this);
    // A zero-interval single-shot timer: any number of signals arriving in one pass of the event
    // loop lead to a single prepareEditMenu afterwards.
    editMenuRefresh_->setSingleShot(true);
    editMenuRefresh_->setInterval(0);
    connect(editMenuRefresh_, &QTimer::timeout, this,
            [this] { editCommands_->prepareEditMenu(*menus_); });
    const auto refresh = [this] { editMenuRefresh_->start(); };
    connect(Text1, &EditorControl::changed, this, refresh);
    connect(Text1, &QsciScintilla::selectionChanged, this, refresh);
    connect(SSTab, &QTabWidget::currentChanged, this, refresh);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this, refresh] {
        // The cached flag is updated before the refresh reads it.
        editCommands_->clipboardChanged();
        refresh();
    });
    // Every command that runs also refreshes the menu's states afterwards.
    commands_->setAfterRun(refresh);
    commands_->setOutOfMemory(
        [this] { showStandardError(platform_.host, failureWithCode(FailureCode::OutOfMemory)); });
    // The font sizes' captions follow the output form.
    connect(menus_->menu(QStringLiteral("Menu_Schrift")), &QMenu::aboutToShow, this, [this] {
        const bool css = isChecked(Switch::Men_CSS);
        // Sizes 1 to 7 go to the actions "M_F1" to "M_F7"; their captions depend on whether CSS
        // output is switched on.
        for (int size = 1; size <= 7; ++size)
            menus_->action(QStringLiteral("M_F%1").arg(size))
                ->setText(fontSizeMenuCaption(size, css));
    });
    QMenu* sizes = Toolbar2->dropDown(QStringLiteral("Font_Size"));
    connect(sizes, &QMenu::aboutToShow, this, [this, sizes] {
        const bool css = isChecked(Switch::Men_CSS);
        // The drop-down's entries are numbered from 1 in the order they appear.
        int size = 1;
        for (QAction* entry : sizes->actions())
            entry->setText(fontSizeDropDownText(size++, css));
    });
    connect(panels_, &StatusPanels::panelDoubleClicked, this, [this](const QString& key) {
        // A double-click on the folder panel runs Men_Explorer.
        if (key == QLatin1String("Pfad"))
            runCommand(QStringLiteral("Men_Explorer"));
    });
    // The "Zeichensatz" panel shows the form of saving and switches it as the menu entry.
    QAction* utf8 = menus_->action(switchName(Switch::Men_UTF8));
    const auto showCharset = [this](bool checked) {
        panels_->setText(QStringLiteral("Zeichensatz"),
                         checked ? QStringLiteral("UTF-8") : QStringLiteral("Windows-1252"));
    };
    connect(utf8, &QAction::toggled, this, showCharset);
    // toggled fires only on a change, so the panel is set once here for the starting state.
    showCharset(utf8->isChecked());
    connect(panels_, &StatusPanels::panelClicked, this, [utf8](const QString& key) {
        if (key == QLatin1String("Zeichensatz"))
            utf8->trigger();
    });
}

void Tessilor::tabChanged(int index) {
    // The editor tab gives the editor focus; the preview tab is told that it is now shown.
    if (index == 0)
        Text1->setFocus();
    else
        previewTab_->shown();
}

QAction* Tessilor::menuAction(const QString& name) const {
    return menus_->action(name);
}

QMenu* Tessilor::menu(const QString& name) const {
    return menus_->menu(name);
}

void Tessilor::runCommand(const QString& name) {
    commands_->run(name);
}

void Tessilor::setFolderPanel(const QString& text) {
    panels_->setText(QStringLiteral("Pfad"), text);
}

void Tessilor::setBytePanel(const QString& text) {
    panels_->setText(QStringLiteral("Byte"), text);
}

bool Tessilor::previewInFront() const {
    // The caption is compared, not the index.
    return SSTab->tabText(SSTab->currentIndex()).trimmed() == QLatin1String("Voransicht");
}

void Tessilor::showEditorTab() {
    SSTab->setCurrentIndex(0);
}

bool Tessilor::isChecked(Switch entry) const {
    return isEntryChecked(switchName(entry));
}

void Tessilor::setChecked(Switch entry, bool checked) {
    setEntryChecked(switchName(entry), checked);
}

void Tessilor::enableMenuEntry(const QString& menuEntry, bool enabled) {
    if (QAction* action = menus_->action(menuEntry))
        action->setEnabled(enabled);
}

bool Tessilor::isEntryChecked(const QString& menuEntry) const {
    const QAction* action = menus_->action(menuEntry);
    // A missing action counts as unchecked.
    return action && action->isChecked();
}

void Tessilor::setEntryChecked(const QString& menuEntry, bool checked) {
    if (QAction* action = menus_->action(menuEntry))
        action->setChecked(checked);
}

void Tessilor::showNote(const QString& text) {
    panels_->showNote(text);
}

void Tessilor::showMenuEntry(const QString& menuEntry, bool visible, const QString& caption) {
    if (QAction* action = menus_->action(menuEntry)) {
        action->setVisible(visible);
        // An empty caption leaves the entry's text unchanged.
        if (!caption.isEmpty())
            action->setText(caption);
    }
}

void Tessilor::startUp(const QString& commandLine) {
    // A relative path on the command line names a file of the folder the program was
    // started in, not of the folder dir.ini restores.
    const QString startFolder = QDir::currentPath();
    // This sets Programmpfad, which the later steps use to find their settings files, and may
    // change the current folder before startUpGroupA reads it.
    Verzeichnis_lesen();
    launchers_->Browser_ini_lesen();
    startUpGroupA();
    // Runs after startUpGroupA, so a stored placement replaces the default placement applied
    // there.
    readWindowPlacement();
    optionCommands_->readEditorSwitches();
    optionCommands_->readEditorFont();
    spellChecking_->readSetting();
    previewPane_->readSettings();
    // A command line of only blanks opens no file.
    if (!trimBlanks(commandLine).isEmpty())
        documentFiles_->Datei_laden_Befehlszeile(trimBlanks(commandLine), startFolder);
}

void Tessilor::Verzeichnis_lesen() {
    // The folder is joined directly to file names, so it ends in a separator.
    global_.Programmpfad = programFolder();
    const QString folder =
        settings::readWorkingFolder(global_.Programmpfad + QStringLiteral("dir.ini"));
    // An empty result leaves the current folder as it is.
    if (!folder.isEmpty())
        QDir::setCurrent(folder);
}

void Tessilor::Verzeichnis_speichern() {
    const QString current = existingCurrentFolder();
    // Without an existing current folder, nothing is written.
    if (current.isEmpty())
        return;
    const QString folder = withTrailingSeparator(current);
    // Floppy drives are not remembered.
    const QString drive = folder.left(2).toLower();
    // For example, "A:\Texte\" gives "a:" and is not saved.
    if (drive == QLatin1String("a:") || drive == QLatin1String("b:"))
        return;
    if (const auto failure =
            settings::writeWorkingFolder(global_.Programmpfad + QStringLiteral("dir.ini"), folder))
        showStandardError(platform_.host, *failure);
}

void Tessilor::readWindowPlacement() {
    const settings::StoredPlacement stored =
        settings::readPlacement(global_.Programmpfad + QStringLiteral("Fenster.ini"));
    // Maximised takes precedence. With neither a maximised state nor a normal rectangle, the
    // default from startUpGroupA stays.
    if (stored.maximised)
        setWindowState(windowState() | Qt::WindowMaximized);
    else if (stored.normal)
        applyPlacement(stored.normal->left, stored.normal->top, stored.normal->width,
                       stored.normal->height);
}

void Tessilor::Fenster_speichern() {
    const double d = dpi();
    // When normalGeometry is not valid, the current geometry is used instead.
    const QRect inner = normalGeometry().isValid() ? normalGeometry() : geometry();
    // The frame is added so the stored rectangle is the outer window, the same form that
    // applyPlacement expects.
    const QRect normal = inner.marginsAdded(outerFrame());
    settings::WindowPlacement placement;
    // "2" stands for maximised, "1" for minimised and "0" for normal.
    placement.state = isMaximized()   ? QStringLiteral("2")
                      : isMinimized() ? QStringLiteral("1")
                                      : QStringLiteral("0");
    placement.left = pixelsToTwips(normal.x(), d);
    placement.top = pixelsToTwips(normal.y(), d);
    placement.width = pixelsToTwips(normal.width(), d);
    placement.height = pixelsToTwips(normal.height(), d);
    settings::writePlacement(global_.Programmpfad + QStringLiteral("Fenster.ini"), placement);
}

void Tessilor::startUpGroupA() {
    const QString current = QDir::currentPath();
    // The untitled document is named in the current folder, which may have been restored from
    // dir.ini.
    global_.Dateipfad = withTrailingSeparator(current) + QStringLiteral("noname.htm");
    setFolderPanel(currentFolderPanelText(current));
    setBytePanel(QStringLiteral("0 Byte "));
    panels_->setText(QStringLiteral("Einfuegen"), QStringLiteral("Einfügen"));
    global_.Letztes_Verzeichnis = current;
    global_.Filter_Oeffnen = 1;
    global_.Filter_Speichern = 1;
    global_.Abgebrochen = 0;
    QString windir = qEnvironmentVariable("windir");
    // WINDIR, when set, takes precedence over windir; with neither set, Programmpfad is used.
    if (!qEnvironmentVariable("WINDIR").isEmpty())
        windir = qEnvironmentVariable("WINDIR");
    global_.Windowspfad = windir.isEmpty() ? global_.Programmpfad : withTrailingSeparator(windir);
    global_.setModified(false);
    if (const QScreen* screen = this->screen()) {
        const QSize size = screen->geometry().size();
        // The default placement is derived from the screen's full size in twips.
        const TwipRect rect = defaultPlacement(pixelsToTwips(size.width(), dpi()),
                                               pixelsToTwips(size.height(), dpi()));
        applyPlacement(rect.left, rect.top, rect.width, rect.height);
    }
    global_.Letzte_Farbe = 8421504;
    printCommands_->presetOrientation();
    global_.Anwendername = accountUserName();
}

// Placements are of the outer window, frame included. The frame is known only once
// the window system has framed the window, so the placement is made again as soon as
// the frame shows, until the window is moved, resized or maximised.
void Tessilor::applyPlacement(double left, double top, double width, double height) {
    const double d = dpi();
    const QRect wanted(twipsToPixels(left, d), twipsToPixels(top, d), twipsToPixels(width, d),
                       twipsToPixels(height, d));
    // Kept so that keepPlacementWhenFramed can apply it again.
    placement_ = placedOnScreen(wanted);
    placeByFrame();
}

QMargins Tessilor::outerFrame() const {
    const QWindow* window = windowHandle();
    return window ? window->frameMargins() : QMargins();
}

void Tessilor::placeByFrame() {
    // The frame at this moment is recorded. The inner size is the outer size minus the frame,
    // while move takes the outer top-left corner.
    placedWithFrame_ = outerFrame();
    resize(placement_->size().shrunkBy(placedWithFrame_));
    move(placement_->topLeft());
}

void Tessilor::keepPlacementWhenFramed() {
    if (!placement_)
        return;
    // Any state other than normal drops the placement for good.
    if (windowState() != Qt::WindowNoState) {
        placement_.reset();
        return;
    }
    // A changed frame means the placement is made again with the new frame. An unchanged frame
    // with a different outer rectangle on a visible window means it was moved or resized, so the
    // placement is dropped.
    if (outerFrame() != placedWithFrame_)
        placeByFrame();
    else if (isVisible() && frameGeometry() != *placement_)
        placement_.reset();
}

void Tessilor::applyLayout() {
    QWidget* central = centralWidget();
    if (!central || !SSTab)
        return;
    const double d = dpi();
    const QSize outer = frameGeometry().size();
    // The central widget's offset in the window plus the frame's left and top, so tabLeft is
    // measured from the outer left edge.
    const QPoint origin = central->mapTo(this, QPoint(0, 0)) + (geometry().topLeft() - pos());
    const int left = std::max(0, twipsToPixels(tabLeft, d) - origin.x());
    // At 96 dpi, where 15 twips make a pixel, an 800-pixel outer width gives 12000 minus 360
    // twips, about 776 pixels, capped at the room to the right of left.
    const int width = std::min(twipsToPixels(pixelsToTwips(outer.width(), d) - tabWidthLoss, d),
                               central->width() - left);
    // Likewise, a 600-pixel outer height gives 9000 minus 2055 twips, about 463 pixels, capped at
    // the central height; the tab is then centred vertically.
    const int height = std::min(twipsToPixels(pixelsToTwips(outer.height(), d) - tabHeightLoss, d),
                                central->height());
    // In a window too small for the rules, the tab widget keeps its previous geometry.
    if (width <= 0 || height <= 0)
        return;
    SSTab->setGeometry(left, std::max(0, (central->height() - height) / 2), width, height);
}

void Tessilor::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // A resize may be the window system framing the window, or the user changing it.
    keepPlacementWhenFramed();
    applyLayout();
}

void Tessilor::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    keepPlacementWhenFramed();
}

void Tessilor::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    keepPlacementWhenFramed();
    applyLayout();
    focusEditorIfInFront();
}

void Tessilor::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // When the window becomes active, the editor gets focus unless the preview is in front.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        focusEditorIfInFront();
}

void Tessilor::focusEditorIfInFront() {
    if (!previewInFront())
        Text1->setFocus();
}

bool Tessilor::confirmClosing(const QString& questionTitle) {
    // A cancelled question leaves everything unsaved and the window open.
    if (!documentFiles_->saveChangesFirst(questionTitle))
        return false;
    // Settings are saved only once closing is confirmed.
    deletePreviewFiles();
    Verzeichnis_speichern();
    Fenster_speichern();
    checkPanel_->saveHeight();
    previewPane_->saveSplitter();
    return true;
}

void Tessilor::deletePreviewFiles() {
    const QString current = withTrailingSeparator(QDir::currentPath());
    const QString files[] = {
        global_.Programmpfad + QStringLiteral("temp-00.htm"),
        global_.Programmpfad + QStringLiteral("temp-00.txt"),
        current + QStringLiteral("temp-00.htm"),
        current + QStringLiteral("temp-00.txt"),
    };
    for (const QString& file : files) {
        if (removeFileIfExists(file))
            return;
    }
}

// Files dropped onto the window outside the editor are opened as documents, one
// after another.
void Tessilor::dragEnterEvent(QDragEnterEvent* event) {
    // Only drags that carry files to open are accepted.
    if (!droppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void Tessilor::dropEvent(QDropEvent* event) {
    const QStringList files = droppedFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    // The questions and messages come once the drop is over.
    QTimer::singleShot(0, this, [this, files] {
        // Each file is opened in turn.
        for (const QString& file : files)
            documentFiles_->openDropped(file);
    });
}

void Tessilor::closeEvent(QCloseEvent* event) {
    // Quitting from the menu has already confirmed, so no second question is asked; the flag is
    // cleared for any later close.
    if (closeConfirmed_ || confirmClosing(QStringLiteral("Tessilor"))) {
        closeConfirmed_ = false;
        event->accept();
        return;
    }
    // Ignoring the event keeps the window open.
    event->ignore();
}
