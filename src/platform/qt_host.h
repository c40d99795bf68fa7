#pragma once

#include "platform/host.h"

class QWidget;

// Host on Qt's own message boxes and common dialogs.
class QtHost : public Host {
public:
    // parent: the window the boxes and dialogs belong to; may be set later.
    explicit QtHost(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    MessageAnswer message(MessageIcon icon, MessageButtons buttons, const QString& title,
                          const QString& text) override;
    std::optional<quint32> chooseColour(quint32 preset) override;
    std::optional<FontChoice> chooseFont(const FontChoice& preset) override;
    std::optional<PrinterSetup> printSetup(const PrinterSetup& preset) override;
    bool showModal(QDialog& dialog) override;
    void setBusy(bool busy) override;

protected:
    std::optional<FileDialogResult> runOpenFile(const FileDialogRequest& request) override;
    std::optional<FileDialogResult> runSaveFile(const FileDialogRequest& request) override;

private:
    std::optional<FileDialogResult> runFileDialog(const FileDialogRequest& request, bool save);

    QWidget* parent_;
};
