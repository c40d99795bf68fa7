#include "tools/default_page_commands.h"

#include "codec/windows1252.h"
#include "dialogs/autor.h"
#include "editor/command_registry.h"
#include "editor/editor_control.h"
#include "editor/global.h"
#include "editor/window_frame.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/host.h"
#include "tools/default_page.h"

#include <QFileInfo>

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
            c_.editor.replaceSelection(defaultPageSkeleton(c_.clock.today(), c_.clock.locale(),
                                                           utf8(), c_.global.Anwendername));
        } else {
            QByteArray bytes;
            if (const auto failure = readFileWhole(standardFile(), bytes))
                showStandardError(c_.host, *failure);
            else
                c_.editor.replaceSelection(windows1252::decode(bytes));
        }
    }
    c_.editor.setFocus();
}

void DefaultPageCommands::Men_Standardseite1() {
    Autor dialog(
        c_.host, standardFile(),
        defaultPageSkeleton(std::nullopt, c_.clock.locale(), utf8(), c_.global.Anwendername),
        [this] { return c_.frame.isChecked(Switch::Men_Umlaute); }, &c_.window);
    runDialog(c_.host, dialog, c_.window, Autor::LeftTwips, Autor::TopTwips, c_.editor);
}
