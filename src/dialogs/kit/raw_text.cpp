#include "dialogs/kit/raw_text.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The character a shown line separator stood for, kept in its character format.
constexpr int OriginalBreak = QTextFormat::UserProperty + 1;

// Characters that the text document would turn into a new block.
bool breaksBlock(QChar c) {
    return c == u'\r' || c == u'\n' || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1);
}

QTextCharFormat breakFormat(QChar original) {
    QTextCharFormat format;
    format.setProperty(OriginalBreak, QString(original));
    return format;
}

} // namespace

void showRawText(QPlainTextEdit* box, const QString& text) {
    box->clear();
    // The filled text is where undoing stops.
    box->document()->setUndoRedoEnabled(false);
    QTextCursor cursor(box->document());
    const QTextCharFormat plain;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!breaksBlock(text[i]))
            continue;
        cursor.insertText(text.mid(start, i - start), plain);
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            cursor.insertBlock();
            ++i;
        } else {
            cursor.insertText(QString(QChar::LineSeparator), breakFormat(text[i]));
        }
        start = i + 1;
    }
    cursor.insertText(text.mid(start), plain);
    box->document()->setUndoRedoEnabled(true);
    box->moveCursor(QTextCursor::Start);
    // What is typed next to a kept break does not take over its character.
    QObject::connect(box, &QPlainTextEdit::cursorPositionChanged, box, [box] {
        if (box->currentCharFormat().hasProperty(OriginalBreak))
            box->setCurrentCharFormat(QTextCharFormat());
    });
}

QString rawText(const QPlainTextEdit* box) {
    QString text;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        if (block != box->document()->begin())
            text += QStringLiteral("\r\n");
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextFragment fragment = piece.fragment();
            QString part = fragment.text();
            const QString original = fragment.charFormat().property(OriginalBreak).toString();
            part.replace(QChar::LineSeparator,
                         original.isEmpty() ? QStringLiteral("\r\n") : original);
            text += part;
        }
    }
    return text;
}
