#pragma once

#include "editor/background_styler.h"
#include "editor/word_styles.h"

#include <QAccessible>
#include <QString>
#include <QTimer>
#include <Qsci/qsciscintilla.h>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The document's editor `Text1`: a QsciScintilla used as a plain-text editor with
// one font. Offsets count UTF-16 units of the text as read; CR and LF count one each.
class EditorControl : public QsciScintilla, private QAccessible::ActivationObserver {
    Q_OBJECT

public:
    // Shift state as the key handlers see it: 1 Shift, 2 Ctrl, 4 Alt, added up.
    enum ShiftState { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };
    // Returns true to cancel the key.
    using KeyDownHandler = std::function<bool(int key, int shiftState)>;
    using KeyPressHandler = std::function<bool(QChar character)>;

    static constexpr int NoWrapMargin = 65535;

    explicit EditorControl(QWidget* parent = nullptr);
    ~EditorControl() override;

    QString wholeText() const;
    // The length of the text, without reading it.
    qsizetype textLength() const;
    // The text between two offsets, without copying the rest of the document.
    QString textBetween(qsizetype start, qsizetype end) const;
    void setWholeText(const QString& text);
    // The same from UTF-8 bytes handed over in pieces (large documents): totalBytes is
    // the length of all pieces; nextPiece returns an empty array at the end.
    void setWholeTextUtf8(qsizetype totalBytes, const std::function<QByteArray()>& nextPiece);
    // The text's UTF-8 bytes from the byte position from on, at most maxBytes of them and
    // ending where a character ends; empty at the end. Valid until the next change.
    QByteArrayView utf8Piece(qsizetype from, qsizetype maxBytes) const;
    QString selectedText() const;
    void replaceSelection(const QString& text);

    qsizetype selStart() const;
    void setSelStart(qsizetype offset);
    qsizetype selLength() const;
    void setSelLength(qsizetype length);

    int rightMargin() const { return rightMargin_; }
    // Margin 0 wraps the lines at the window's edge, unless a line is longer than
    // wrapLimit bytes: wrapping it would take the component many seconds, so such a
    // text is shown unwrapped (wrapRefused) until the next text or margin.
    void setRightMargin(int margin);
    bool wrapRefused() const { return wrapRefused_; }
    static constexpr long wrapLimit = 1 << 20;
    // The component lays out a whole line anew after every change of it. A text with a
    // line longer than wordStyleLimit bytes is therefore coloured word by word by the
    // editor itself instead of by its kind, until the next text (see styleWords).
    bool wordStyled() const { return wordStyled_; }
    static constexpr long wordStyleLimit = 1 << 19;

    QString fontName() const { return font_.family(); }
    double fontSize() const { return font_.pointSizeF(); }
    bool fontBold() const { return font_.bold(); }
    bool fontItalic() const { return font_.italic(); }
    void setFontName(const QString& name);
    void setFontSize(double points);
    void setFontBold(bool bold);
    void setFontItalic(bool italic);

    bool overtype() const;
    bool hasSelection() const;
    bool isEmpty() const;
    // Only blanks (or nothing).
    bool isBlank() const;

    // Search without regard to letter case, on the text as the editor holds it.
    std::optional<qsizetype> findIgnoringCase(const QString& needle, qsizetype from) const;
    // Every occurrence at or after from, left to right, none overlapping the one before.
    QList<qsizetype> findAllIgnoringCase(const QString& needle, qsizetype from = 0) const;
    // Replaces the ranges at the ascending offsets, each length long, as one edit.
    void replaceRanges(const QList<qsizetype>& offsets, qsizetype length,
                       const QString& replacement);

    // The syntax colours of the text between two offsets: runs of UTF-16 units, each in
    // one colour (0xRRGGBB). Text the colouring has not reached yet is coloured first.
    std::vector<std::pair<qsizetype, quint32>> colourRuns(qsizetype start, qsizetype end);

    // Colours the text by the kind of document the path names; keeps the font.
    void setSyntaxForPath(const QString& path);

    void setKeyDownHandler(KeyDownHandler handler) { keyDown_ = std::move(handler); }
    void setKeyPressHandler(KeyPressHandler handler) { keyPress_ = std::move(handler); }

    static int shiftStateOf(Qt::KeyboardModifiers modifiers);

signals:
    // After every change of the text, whatever its cause.
    void changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString textRange(long start, long end) const;
    std::pair<const char*, qsizetype> documentBytes() const;
    qsizetype offsetOf(long position) const;
    long positionOf(qsizetype offset) const;
    void applySyntax();
    void styleWords(long end);
    void applyFont();
    void clearClashingKeys();
    void updateLineNumberWidth();
    void applyWrap();
    bool hasLineLongerThan(long bytes) const;
    void watchChanges();
    void accessibilityActiveChanged(bool active) override;
    void dropAccessible();

    // The last offset conversion; forgotten at every change of the text.
    struct Conversion {
        long line = -1;
        long position = 0;
        qsizetype offset = 0;
    };
    mutable Conversion lastConversion_;
    BackgroundStyler styler_;
    QFont font_;
    // The colouring for the kind of document; set aside while the text is word styled.
    QsciLexer* syntax_ = nullptr;
    bool wordStyled_ = false;
    wordstyles::Tracker wordStyles_;
    int rightMargin_ = NoWrapMargin;
    bool wrapRefused_ = false;
    int lineNumberDigits_ = 0;
    KeyDownHandler keyDown_;
    KeyPressHandler keyPress_;
    QTimer lineNumberRefresh_;
};
