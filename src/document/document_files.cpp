#include "document/document_files.h"

#include "codec/windows1252.h"
#include "editor/editor_control.h"
#include "editor/global.h"
#include "editor/window_frame.h"
#include "platform/host.h"

#include <QSaveFile>
#include <cerrno>

bool DocumentFiles::utf8() const {
    return frame_.isChecked(QStringLiteral("Men_UTF8"));
}

QByteArray DocumentFiles::documentBytes() const {
    const QString text = editor_.wholeText() + QStringLiteral("\r\n");
    return utf8() ? text.toUtf8() : windows1252::encode(text);
}

std::optional<Failure> DocumentFiles::writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return failureFromFile(file, errno);
    if (file.write(bytes) != bytes.size()) {
        const int error = errno;
        file.cancelWriting();
        return failureFromFile(file, error);
    }
    errno = 0;
    if (!file.commit())
        return failureFromFile(file, errno);
    return std::nullopt;
}

void DocumentFiles::Datei_speichern() {
    BusyPointer busy(host_);
    if (const auto failure = writeFile(global_.Dateipfad, documentBytes())) {
        showStandardError(host_, *failure);
        global_.Abgebrochen = 1;
    }
}
