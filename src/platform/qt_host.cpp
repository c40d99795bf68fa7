/*
 * Implements the host seam with Qt's modal dialogs. Every dialog is run with exec and then hands
 * activation back to the parent window before its result is translated into the program's own
 * types; a cancel becomes an empty optional. The helpers in front map between the program's icon,
 * button and answer enums and QMessageBox's. The file dialog is the widget-based one, so that its
 * accept can decide when the default extension is added.
 */
#include "platform/qt_host.h"

#include "platform/file_filter.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// MessageIcon::None leaves the switch and gives no icon.
QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Without a window manager nothing hands the activation back to the main window when
// a modal window closes; an inactive window runs no menu shortcuts.
void reactivate(QWidget* window) {
    if (window)
        window->activateWindow();
}

QMessageBox::StandardButtons boxButtons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

// A box with only Yes and No treats an escape as No, an OK-only box as Ok, all others as Cancel.
MessageAnswer answerOf(int button, MessageButtons buttons) {
    switch (button) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    default:
        // Esc or the close box of a box without Cancel.
        return buttons == MessageButtons::YesNo ? MessageAnswer::No
               : buttons == MessageButtons::Ok  ? MessageAnswer::Ok
                                                : MessageAnswer::Cancel;
    }
}

// Adds the default extension to a typed name without one that names no file: in a
// save dialog always, in an open dialog when the name with the extension is a file. A
// picked existing file is taken as it is.
class DocumentFileDialog : public QFileDialog {
public:
    DocumentFileDialog(QWidget* parent, const QString& title, const QString& folder,
                       const QString& defaultExtension)
        : QFileDialog(parent, title, folder), defaultExtension_(defaultExtension) {}

protected:
    void accept() override {
        // Cleared first so that selectedFiles reports the name as typed, without a suffix set by
        // an earlier accept.
        setDefaultSuffix(QString());
        const QStringList chosen = selectedFiles();
        // Set before the base class asks whether to replace an existing file.
        setDefaultSuffix(!chosen.isEmpty() && takesExtension(chosen[0]) ? defaultExtension_
                                                                        : QString());
        QFileDialog::accept();
    }

private:
    // Example in a save dialog with extension "txt": a typed "notes" that names no file becomes
    // "notes.txt"; "notes.md" stays, having a dot. In an open dialog "notes" takes the extension
    // only when "notes.txt" is a file.
    bool takesExtension(const QString& typed) const {
        if (defaultExtension_.isEmpty() || QFileInfo::exists(typed) ||
            QFileInfo(typed).fileName().contains(u'.'))
            return false;
        return acceptMode() == AcceptSave || QFileInfo(typed + u'.' + defaultExtension_).isFile();
    }

    QString defaultExtension_;
};

} // namespace

MessageAnswer QtHost::message(MessageIcon icon, MessageButtons buttons, const QString& title,
                              const QString& text) {
    QString shown = text;
    // CRLF is replaced first so that a pair becomes one line break, not two.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(boxIcon(icon), title, shown, boxButtons(buttons), parent_);
    const int button = box.exec();
    reactivate(parent_);
    return answerOf(button, buttons);
}

std::optional<FileDialogResult> QtHost::runFileDialog(const FileDialogRequest& request, bool save) {
    DocumentFileDialog dialog(parent_, request.title, request.initialFolder,
                              request.defaultExtension);
    // The widget-based dialog is the one whose accept override adds the extension.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = qtFileFilters(request.filter);
    dialog.setNameFilters(filters);
    // filterIndex counts from 1; an index outside the list keeps the dialog's default filter.
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[request.filterIndex - 1]);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    reactivate(parent_);
    if (!accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    FileDialogResult result;
    result.path = dialog.selectedFiles().constFirst();
    result.fileName = QFileInfo(result.path).fileName();
    // indexOf gives -1 for an unknown filter, making 0, which falls back to the requested index.
    result.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (result.filterIndex < 1)
        result.filterIndex = request.filterIndex;
    return result;
}

std::optional<FileDialogResult> QtHost::runOpenFile(const FileDialogRequest& request) {
    return runFileDialog(request, false);
}

std::optional<FileDialogResult> QtHost::runSaveFile(const FileDialogRequest& request) {
    return runFileDialog(request, true);
}

std::optional<quint32> QtHost::chooseColour(quint32 preset) {
    // Unpacks 0x00BBGGRR: 0x000000FF is pure red.
    const QColor initial(int(preset & 0xFF), int((preset >> 8) & 0xFF), int((preset >> 16) & 0xFF));
    const QColor chosen = QColorDialog::getColor(initial, parent_);
    reactivate(parent_);
    if (!chosen.isValid())
        return std::nullopt;
    return quint32(chosen.red()) | quint32(chosen.green()) << 8 | quint32(chosen.blue()) << 16;
}

std::optional<FontChoice> QtHost::chooseFont(const FontChoice& preset) {
    QFont initial(preset.name);
    // A size of zero or below falls back to 9 points.
    initial.setPointSizeF(preset.size > 0 ? preset.size : 9);
    initial.setBold(preset.bold);
    initial.setItalic(preset.italic);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, parent_);
    reactivate(parent_);
    if (!ok)
        return std::nullopt;
    return FontChoice{chosen.family(), chosen.pointSizeF(), chosen.bold(), chosen.italic()};
}

std::optional<PrinterSetup> QtHost::printSetup(const PrinterSetup& preset) {
    QPrinter printer;
    if (!preset.printerName.isEmpty())
        printer.setPrinterName(preset.printerName);
    if (!preset.outputFile.isEmpty())
        printer.setOutputFileName(preset.outputFile);
    printer.setPageOrientation(preset.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintDialog dialog(&printer, parent_);
    // Selection and page ranges are turned off, so the dialog offers neither.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    reactivate(parent_);
    if (!accepted)
        return std::nullopt;
    // The setup is read back from the QPrinter the dialog edited, so the choices made there are
    // what is returned.
    return PrinterSetup{printer.printerName(), printer.outputFileName(),
                        printer.pageLayout().orientation() == QPageLayout::Landscape};
}

bool QtHost::showModal(QDialog& dialog) {
    const bool accepted = dialog.exec() == QDialog::Accepted;
    reactivate(parent_);
    return accepted;
}

void QtHost::setBusy(bool busy) {
    // Qt stacks override cursors, so every setBusy(true) needs its own setBusy(false); BusyPointer
    // keeps the two paired.
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}
