#include "file_helpers.h"
#include "platform/qt_host.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Answers the file dialog as a user would: the name is picked or typed, then the
// dialog's accept button; the question before replacing a file is answered Yes. A
// warning is closed and a dialog still open after that is cancelled, so a failure
// never hangs the test.
class DialogAnswer : public QObject {
public:
    explicit DialogAnswer(const QString& name) : name_(name) { next(); }

private:
    // A fresh timer each time, so that a step also runs inside the event loop of a
    // window that the previous step opened.
    void next() { QTimer::singleShot(20, this, &DialogAnswer::step); }

    void step() {
        next();
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                yes->click();
            else
                box->reject();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            if (answered_) {
                dialog->reject();
                return;
            }
            // The user picks from the list once the folder has been read.
            const auto* files = dialog->findChild<QFileSystemModel*>();
            if (!files || files->rowCount(files->index(dialog->directory().absolutePath())) == 0)
                return;
            answered_ = true;
            if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                edit->setText(name_);
            QMetaObject::invokeMethod(dialog, "accept");
        }
    }

    QString name_;
    bool answered_ = false;
};

} // namespace

TEST(QtHostFileDialogs, TheDefaultExtensionIsForTypedNamesOfNoFile) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString savedCurrent = QDir::currentPath();
    writeBytes(temp.filePath(QStringLiteral("README")), "lies mich\r\n");
    writeBytes(temp.filePath(QStringLiteral("README.htm")), "andere Datei\r\n");
    writeBytes(temp.filePath(QStringLiteral("foto.htm")), "Foto\r\n");
    const struct {
        bool save;
        const char* name;
        const char* path;
    } cases[] = {
        {false, "README", "README"},        {false, "README.htm", "README.htm"},
        {false, "foto", "foto.htm"},        {true, "README", "README"},
        {true, "neu", "neu.htm"},           {true, "neu.txt", "neu.txt"},
        {true, "README.htm", "README.htm"},
    };
    QtHost host;
    for (const auto& c : cases) {
        const FileDialogRequest request{QStringLiteral("Datei"),
                                        QStringLiteral("Alle Dateien (*.*)|*.*"),
                                        1,
                                        QStringLiteral("htm"),
                                        temp.path(),
                                        QString()};
        DialogAnswer answer{QString::fromUtf8(c.name)};
        const auto chosen = c.save ? host.saveFile(request) : host.openFile(request);
        ASSERT_TRUE(chosen.has_value()) << c.name;
        EXPECT_EQ(chosen->path, temp.filePath(QString::fromUtf8(c.path))) << c.name;
        EXPECT_EQ(chosen->fileName, QString::fromUtf8(c.path));
    }
    QDir::setCurrent(savedCurrent);
}
