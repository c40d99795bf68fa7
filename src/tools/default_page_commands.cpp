/*
 * Serves the two default-page menu commands. One inserts Standard.htm from the settings folder
 * into the editor, or the generated skeleton dated today when that file does not exist. The other
 * loads Standard.htm, or the undated skeleton, into the Autor dialog, where it can be saved back
 * with a line end or deleted.
 */
#include "tools/default_page_commands.h"

#include "dialogs/forms/autor.h"
#include "dialogs/kit/dialog_command.h"
#include "editor/command_registry.h"
#include "editor/editor_control.h"
#include "editor/global.h"
#include "editor/window_frame.h"
#include "insert/default_page.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/host.h"
#include "settings/settings_files.h"

#include <QFileInfo>

namespace {

// Size limit in bytes, checked only when the page is loaded for editing; inserting it reads the
// file at any size.
constexpr qint64 maxStandardFileSize = 60000;

} // namespace

void DefaultPageCommands::registerCommands() {
    c_.commands.add(QStringLiteral("Men_Standardseite"), [this] { Men_Standardseite(); });
    c_.commands.add(QStringLiteral("Men_Standardseite1"), [this] { Men_Standardseite1(); });
}

QString DefaultPageCommands::standardFile() const {
    return c_.global.Programmpfad + QStringLiteral("Standard.htm");
}

bool DefaultPageCommands::utf8() const {
    return c_.frame.isChecked(Switch::Men_UTF8);
}

void DefaultPageCommands::Men_Standardseite() {
    {
        BusyPointer busy(c_.host);
        if (!QFileInfo::exists(standardFile())) {
            // The inserted skeleton carries today's date from the clock.
            c_.editor.replaceSelection(defaultPageSkeleton(c_.clock.today(), c_.clock.locale(),
                                                           utf8(), c_.global.Anwendername));
        } else {
            QByteArray bytes;
            if (const auto failure = readFileWhole(standardFile(), bytes))
                showStandardError(c_.host, *failure);
            else
                c_.editor.replaceSelection(settings::decodeText(bytes));
        }
    }
    c_.editor.setFocus();
}

// The text Autor starts with: Standard.htm less its last line end, else the skeleton.
std::optional<QString> DefaultPageCommands::templateText() {
    BusyPointer busy(c_.host);
    const QString skeleton =
        defaultPageSkeleton(std::nullopt, c_.clock.locale(), utf8(), c_.global.Anwendername);
    const QFileInfo info(standardFile());
    if (!info.exists())
        return skeleton;
    // A file that is too large is not loaded; the dialog gets the skeleton after the warning.
    if (info.size() > maxStandardFileSize) {
        c_.host.message(MessageIcon::Warning, MessageButtons::Ok, QStringLiteral("Fehler"),
                        QStringLiteral("Datei zu groß für den Editor."));
        return skeleton;
    }
    QByteArray bytes;
    if (const auto failure = readFileWhole(standardFile(), bytes)) {
        showStandardError(c_.host, *failure);
        // A read failure yields no text, and the caller then opens an empty text box.
        return std::nullopt;
    }
    // Strips one trailing CRLF or a lone CR. "…</html>\r\n" becomes "…</html>", and saving adds
    // "\r\n" back, so loading and saving again keeps a single line end.
    if (bytes.endsWith("\r\n"))
        bytes.chop(2);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    return settings::decodeText(bytes);
}

// Returns false when the user cancels or the file cannot be removed; a file that is not there
// counts as removed.
bool DefaultPageCommands::resetTemplate() {
    const MessageAnswer answer = c_.host.message(
        MessageIcon::Information, MessageButtons::OkCancel, QStringLiteral("Tessilor"),
        QStringLiteral("Die Datei Standard.htm wird gelöscht."));
    if (answer != MessageAnswer::Ok)
        return false;
    if (const auto failure = removeFileIfExists(standardFile())) {
        showStandardError(c_.host, *failure);
        return false;
    }
    return true;
}

void DefaultPageCommands::Men_Standardseite1() {
    // A page that cannot be read opens an empty text box, which may then be saved.
    const QString text = templateText().value_or(QString());
    const auto chosen =
        showDialog<Autor>(c_, {text, [this] { return c_.frame.isChecked(Switch::Men_Umlaute); },
                               [this] { return resetTemplate(); }});
    // A cancelled dialog, or one closed without saving, writes nothing.
    if (!chosen || !chosen->save)
        return;
    QByteArray bytes;
    {
        BusyPointer busy(c_.host);
        bytes = settings::encodeText(chosen->text + QStringLiteral("\r\n"));
    }
    if (const auto failure = writeFileWhole(standardFile(), bytes))
        showStandardError(c_.host, *failure);
}
