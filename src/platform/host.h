#pragma once

#include "platform/failure.h"

#include <QString>
#include <QtGlobal>
#include <optional>

class QDialog;

enum class MessageIcon { None, Question, Information, Warning, Error };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// A file dialog as the program describes it: the filter string in the form
// "Text|pattern|Text|pattern...", entries counted from 1.
struct FileDialogRequest {
    QString title;
    QString filter;
    int filterIndex = 1;
    QString defaultExtension;
    QString initialFolder;
    QString fileName;
};

struct FileDialogResult {
    QString path;     // full path of the chosen file
    QString fileName; // the name without its folder
    int filterIndex = 1;
};

struct FontChoice {
    QString name;
    double size = 9;
    bool bold = false;
    bool italic = false;
};

// What the print-setup dialog chose; it holds for the prints that follow.
struct PrinterSetup {
    QString printerName; // empty: the default printer
    QString outputFile;  // non-empty: print into this PDF file
    bool landscape = false;
};

// The seam to the windowing system: message boxes, the common dialogs, modal
// dialogs and the mouse pointer. Every cancel is an empty optional.
class Host {
public:
    virtual ~Host() = default;

    virtual MessageAnswer message(MessageIcon icon, MessageButtons buttons, const QString& title,
                                  const QString& text) = 0;
    // A confirmed file dialog makes the chosen file's folder the current folder.
    std::optional<FileDialogResult> openFile(const FileDialogRequest& request);
    std::optional<FileDialogResult> saveFile(const FileDialogRequest& request);
    // Colours are 0x00BBGGRR, red in the lowest byte.
    virtual std::optional<quint32> chooseColour(quint32 preset) = 0;
    virtual std::optional<FontChoice> chooseFont(const FontChoice& preset) = 0;
    virtual std::optional<PrinterSetup> printSetup(const PrinterSetup& preset) = 0;
    // Shows the dialog modally; true when it was accepted.
    virtual bool showModal(QDialog& dialog) = 0;
    virtual void setBusy(bool busy) = 0;

protected:
    virtual std::optional<FileDialogResult> runOpenFile(const FileDialogRequest& request) = 0;
    virtual std::optional<FileDialogResult> runSaveFile(const FileDialogRequest& request) = 0;
};

// The standard error message: title "Fehler", error icon, one OK button.
void showStandardError(Host& host, const Failure& failure);

// Hourglass pointer for the lifetime of the guard, restored on every path out.
class BusyPointer {
public:
    explicit BusyPointer(Host& host) : host_(host) { host_.setBusy(true); }
    ~BusyPointer() { host_.setBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    Host& host_;
};
