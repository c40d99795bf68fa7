#include "editor/editor_control.h"

#include "codec/folded_search.h"
#include "codec/utf16_units.h"
#include "codec/utf8_text.h"
#include "editor/syntax_lexer.h"
#include "editor/word_styles.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QKeySequence>
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qscilexer.h>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace {

// Keys the program gives meanings of its own (menu shortcuts and editor keys).
// Scintilla's bindings of them would win over the menu shortcuts, so they go.
constexpr const char* reservedKeys[] = {
    "Ctrl+Ins",
    "Shift+Ins",
    "Shift+Del",
    "Ctrl+A",
    "Ctrl+Y",
    "Ctrl+L",
    "Ctrl+T",
    "Ctrl+D",
    "Ctrl+U",
    "Ctrl+Shift+U",
    "Ctrl+Shift+L",
    "Ctrl+Shift+T",
    "Ctrl+Shift+D",
    "Ctrl+Shift+K",
    "Ctrl+Shift+W",
    "Ctrl+Shift+P",
    "Ctrl+Shift+A",
    "Ctrl+Return",
    "Ctrl+Shift+Return",
    "Ctrl+J",
    "Ctrl+M",
    "Ctrl+E",
    "Ctrl+R",
    "Ctrl+W",
    "Ctrl+B",
    "Ctrl+I",
    "Ctrl++",
    "Ctrl+-",
    "Ctrl+/",
    "Ctrl+Shift+Backspace",
    "Ctrl+Shift+Del",
};

bool isReserved(int key) {
    if (key == 0)
        return false;
    for (const char* reserved : reservedKeys) {
        if (QKeySequence(QString::fromLatin1(reserved))[0].toCombined() == key)
            return true;
    }
    return false;
}

// Entries of the component's width cache: its default, and the number kept while the
// text is word styled (about 4 MB when full of words, 12 MB at most).
constexpr long defaultWidthCache = 1024;
constexpr long wordWidthCache = 1 << 16;

// While no screen reader listens, the editor is described by its name and role alone:
// the component's full description counts the characters from the text's start to the
// caret on every repaint.
QAccessibleInterface* plainAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("EditorControl") || QAccessible::isActive())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::EditableText);
}

} // namespace

EditorControl::EditorControl(QWidget* parent)
    : QsciScintilla(parent), styler_(*this), font_(QStringLiteral("Courier New"), 9) {
    setObjectName(QStringLiteral("Text1"));
    setAccessibleName(QStringLiteral("Editor"));
    setUtf8(true);
    setEolMode(QsciScintilla::EolWindows);
    setEolVisibility(false);
    SendScintilla(SCI_ALLOCATELINECHARACTERINDEX, SC_LINECHARACTERINDEX_UTF16);
    setWrapMode(QsciScintilla::WrapNone);
    setMarginType(0, QsciScintilla::NumberMargin);
    setMarginLineNumbers(0, true);
    setMarginWidth(1, 0);
    setAutoIndent(false);
    SendScintilla(SCI_SETSCROLLWIDTH, 1);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1);
    setTabWidth(8);
    // A jump far into a large document shows the text at once; the colouring up to it
    // follows while idle, as does the colouring of the rest (styler_).
    SendScintilla(SCI_SETIDLESTYLING, SC_IDLESTYLING_TOVISIBLE);
    clearClashingKeys();
    applyFont();
    watchChanges();
    // After every caret move the component reports the caret's column, counted from the
    // line's start: at the end of a line of megabytes, a walk through all of it at every
    // key. Nothing here uses that report (cursorPositionChanged), nor brace matching.
    disconnect(this, SIGNAL(SCN_UPDATEUI(int)), this, SLOT(handleUpdateUI(int)));
}

EditorControl::~EditorControl() {
    QAccessible::removeActivationObserver(this);
}

// Scintilla reports a change before and after it. The reports after it also reach the
// component's screen reader support, which counts the characters from the start of the
// text to the change on every key; so only the reports before a change are asked for
// (none other is used). The line number margin follows once the change is done.
void EditorControl::watchChanges() {
    SendScintilla(SCI_SETMODEVENTMASK,
                  static_cast<unsigned long>(SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE));
    lineNumberRefresh_.setSingleShot(true);
    lineNumberRefresh_.setInterval(0);
    connect(&lineNumberRefresh_, &QTimer::timeout, this, &EditorControl::updateLineNumberWidth);
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int length) {
                if (type & SC_MOD_BEFOREINSERT)
                    wordStyles_.inserted(position, length);
                if (type & SC_MOD_BEFOREDELETE)
                    wordStyles_.deleted(position, length);
                if (type & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE))
                    emit changed();
            });
    connect(this, &QsciScintillaBase::SCN_STYLENEEDED, this, [this](int end) {
        if (wordStyled_)
            styleWords(end);
    });
    connect(this, &EditorControl::changed, this, [this] {
        lastConversion_ = {};
        lineNumberRefresh_.start();
    });
    QAccessible::installFactory(plainAccessible);
    QAccessible::installActivationObserver(this);
    dropAccessible();
}

// A description made before (during construction, or while no screen reader listened)
// is dropped; the next one asked for is made afresh.
void EditorControl::accessibilityActiveChanged(bool active) {
    if (active)
        dropAccessible();
}

void EditorControl::dropAccessible() {
    if (QAccessibleInterface* current = QAccessible::queryAccessibleInterface(this))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
}

void EditorControl::clearClashingKeys() {
    for (QsciCommand* command : standardCommands()->commands()) {
        if (isReserved(command->key()))
            command->setKey(0);
        if (isReserved(command->alternateKey()))
            command->setAlternateKey(0);
    }
}

// Text moves in and out with explicit lengths, so that NUL characters survive.
QString EditorControl::textRange(long start, long end) const {
    if (end <= start)
        return {};
    QByteArray bytes(end - start + 1, Qt::Uninitialized);
    SendScintilla(SCI_GETTEXTRANGE, int(start), int(end), bytes.data());
    bytes.chop(1);
    return utf8ToText(bytes);
}

QString EditorControl::textBetween(qsizetype start, qsizetype end) const {
    return textRange(positionOf(start), positionOf(end));
}

qsizetype EditorControl::textLength() const {
    return offsetOf(SendScintilla(SCI_GETLENGTH));
}

QString EditorControl::wholeText() const {
    return textRange(0, SendScintilla(SCI_GETLENGTH));
}

void EditorControl::setWholeText(const QString& text) {
    QByteArray bytes = text.toUtf8();
    const qsizetype size = bytes.size();
    setWholeTextUtf8(size, [&bytes] { return std::exchange(bytes, QByteArray()); });
}

void EditorControl::setWholeTextUtf8(qsizetype totalBytes,
                                     const std::function<QByteArray()>& nextPiece) {
    // A new text starts a new undo history: collecting the old one would copy it all.
    // The buffer is sized once, with room for the first edits: without it, the first key
    // would copy the whole text into a larger buffer. The per-change notifications (each
    // of which copies the inserted text) are held back until the text is in.
    SendScintilla(SCI_SETUNDOCOLLECTION, 0L);
    SendScintilla(SCI_CLEARALL);
    // Wrapping waits until the text is known to have no line too long for it.
    setWrapMode(QsciScintilla::WrapNone);
    const qsizetype editingRoom = std::min<qsizetype>(totalBytes / 16, 1 << 18);
    SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(totalBytes + editingRoom + 1));
    const long eventMask = SendScintilla(SCI_GETMODEVENTMASK);
    SendScintilla(SCI_SETMODEVENTMASK, 0L);
    for (QByteArray piece = nextPiece(); !piece.isEmpty(); piece = nextPiece())
        SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(piece.size()), piece.constData());
    SendScintilla(SCI_SETMODEVENTMASK, static_cast<unsigned long>(eventMask));
    wordStyles_.reset();
    if (const bool longLine = hasLineLongerThan(wordStyleLimit); longLine != wordStyled_) {
        wordStyled_ = longLine;
        applySyntax();
    }
    // The caret's line is laid out at once: styled first, its words are measured once.
    if (wordStyled_)
        styleWords(SendScintilla(SCI_GETLINEENDPOSITION, 0L));
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_SETUNDOCOLLECTION, 1L);
    SendScintilla(SCI_GOTOPOS, 0L);
    updateLineNumberWidth();
    applyWrap();
    styler_.restart();
    emit changed();
}

QString EditorControl::selectedText() const {
    return textRange(SendScintilla(SCI_GETSELECTIONSTART), SendScintilla(SCI_GETSELECTIONEND));
}

void EditorControl::replaceSelection(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    const long start = SendScintilla(SCI_GETSELECTIONSTART);
    SendScintilla(SCI_SETTARGETRANGE, start, SendScintilla(SCI_GETSELECTIONEND));
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(bytes.size()), bytes.constData());
    const long caret = start + long(bytes.size());
    SendScintilla(SCI_SETSEL, caret, caret);
}

// Offsets are converted through Scintilla's UTF-16 line index, counting within the
// line on the editor's bytes from the line's start or from the last conversion,
// whichever is nearer: a document of one long line (minified pages) stays fast.
qsizetype EditorControl::offsetOf(long position) const {
    const long line = SendScintilla(SCI_LINEFROMPOSITION, position);
    long base = SendScintilla(SCI_POSITIONFROMLINE, line);
    qsizetype baseOffset =
        SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, SC_LINECHARACTERINDEX_UTF16);
    if (lastConversion_.line == line && lastConversion_.position <= position &&
        lastConversion_.position > base) {
        base = lastConversion_.position;
        baseOffset = lastConversion_.offset;
    }
    const char* data = documentBytes().first;
    const qsizetype offset = baseOffset + utf16units::count(data + base, position - base);
    lastConversion_ = {line, position, offset};
    return offset;
}

long EditorControl::positionOf(qsizetype offset) const {
    if (offset <= 0)
        return 0;
    const long line = SendScintilla(SCI_LINEFROMINDEXPOSITION, static_cast<unsigned long>(offset),
                                    static_cast<long>(SC_LINECHARACTERINDEX_UTF16));
    long base = SendScintilla(SCI_POSITIONFROMLINE, line);
    qsizetype baseOffset =
        SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, SC_LINECHARACTERINDEX_UTF16);
    if (lastConversion_.line == line && lastConversion_.offset <= offset &&
        lastConversion_.position > base) {
        base = lastConversion_.position;
        baseOffset = lastConversion_.offset;
    }
    const auto [data, size] = documentBytes();
    const utf16units::Span span =
        utf16units::bytesFor(data + base, size - base, offset - baseOffset);
    const long position = base + long(span.bytes);
    lastConversion_ = {line, position, baseOffset + span.units};
    return position;
}

qsizetype EditorControl::selStart() const {
    return offsetOf(SendScintilla(SCI_GETSELECTIONSTART));
}

void EditorControl::setSelStart(qsizetype offset) {
    const long position = positionOf(offset);
    SendScintilla(SCI_SETSEL, position, position);
}

qsizetype EditorControl::selLength() const {
    return offsetOf(SendScintilla(SCI_GETSELECTIONEND)) - selStart();
}

void EditorControl::setSelLength(qsizetype length) {
    const qsizetype start = selStart();
    SendScintilla(SCI_SETSEL, positionOf(start),
                  positionOf(start + std::max<qsizetype>(length, 0)));
}

void EditorControl::setRightMargin(int margin) {
    rightMargin_ = margin;
    applyWrap();
}

void EditorControl::applyWrap() {
    wrapRefused_ = rightMargin_ == 0 && hasLineLongerThan(wrapLimit);
    setWrapMode(rightMargin_ == 0 && !wrapRefused_ ? QsciScintilla::WrapWord
                                                   : QsciScintilla::WrapNone);
}

// Jumps from a line's start to the line that holds the byte `bytes` further on: either
// that is the same line, which is then too long, or the lines before it are short.
bool EditorControl::hasLineLongerThan(long bytes) const {
    const long length = SendScintilla(SCI_GETLENGTH);
    long line = 0;
    for (long start = 0; start + bytes < length;
         start = SendScintilla(SCI_POSITIONFROMLINE, line)) {
        const long far = SendScintilla(SCI_LINEFROMPOSITION, start + bytes);
        if (far == line)
            return true;
        line = far;
    }
    return false;
}

void EditorControl::setFontName(const QString& name) {
    font_.setFamily(name);
    applyFont();
}

void EditorControl::setFontSize(double points) {
    if (points > 0)
        font_.setPointSizeF(points);
    applyFont();
}

void EditorControl::setFontBold(bool bold) {
    font_.setBold(bold);
    applyFont();
}

void EditorControl::setFontItalic(bool italic) {
    font_.setItalic(italic);
    applyFont();
}

void EditorControl::applyFont() {
    if (QsciLexer* current = lexer()) {
        current->setFont(font_, -1);
        current->setDefaultFont(font_);
    }
    setFont(font_);
    SendScintilla(SCI_STYLESETFONT, STYLE_DEFAULT, font_.family().toUtf8().constData());
    // Both word styles take the look of the default style.
    if (wordStyled_)
        SendScintilla(SCI_STYLECLEARALL);
    setMarginsFont(font_);
    lineNumberDigits_ = 0;
    updateLineNumberWidth();
}

void EditorControl::updateLineNumberWidth() {
    const int digits = std::max(3, int(QString::number(lines()).size()));
    if (digits == lineNumberDigits_)
        return;
    lineNumberDigits_ = digits;
    setMarginWidth(0, QString(digits + 1, QLatin1Char('0')));
}

QByteArrayView EditorControl::utf8Piece(qsizetype from, qsizetype maxBytes) const {
    const auto [data, size] = documentBytes();
    if (from >= size)
        return {};
    qsizetype end = std::min(size, from + maxBytes);
    while (end > from + 1 && end < size && (static_cast<unsigned char>(data[end]) & 0xC0) == 0x80)
        --end;
    return QByteArrayView(data + from, end - from);
}

// The document's bytes in one piece, without copying them.
std::pair<const char*, qsizetype> EditorControl::documentBytes() const {
    const auto* data = static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    return {data, qsizetype(SendScintilla(SCI_GETLENGTH))};
}

std::optional<qsizetype> EditorControl::findIgnoringCase(const QString& needle,
                                                         qsizetype from) const {
    const FoldedNeedle folded(needle);
    const auto [data, size] = documentBytes();
    if (const auto match = folded.findIn(data, size, positionOf(from)))
        return offsetOf(match->start);
    return std::nullopt;
}

QList<qsizetype> EditorControl::findAllIgnoringCase(const QString& needle, qsizetype from) const {
    const auto [data, size] = documentBytes();
    QList<qsizetype> offsets;
    for (const FoldedNeedle::Match& match :
         FoldedNeedle(needle).findAllIn(data, size, positionOf(from)))
        offsets << offsetOf(match.start);
    return offsets;
}

void EditorControl::replaceRanges(const QList<qsizetype>& offsets, qsizetype length,
                                  const QString& replacement) {
    if (offsets.isEmpty())
        return;
    const QByteArray inserted = replacement.toUtf8();
    const long first = positionOf(offsets.first());
    const long last = positionOf(offsets.last() + length);
    QByteArray original(last - first + 1, Qt::Uninitialized);
    SendScintilla(SCI_GETTEXTRANGE, int(first), int(last), original.data());
    // The new text of the whole stretch, put in with one replacement.
    QByteArray text;
    text.reserve(original.size() + offsets.size() * (inserted.size() + 1));
    long kept = first;
    for (const qsizetype offset : offsets) {
        const long start = positionOf(offset);
        text.append(original.constData() + (kept - first), start - kept);
        text.append(inserted);
        kept = positionOf(offset + length);
    }
    text.append(original.constData() + (kept - first), last - kept);
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_SETTARGETRANGE, first, last);
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(text.size()), text.constData());
    SendScintilla(SCI_ENDUNDOACTION);
}

bool EditorControl::hasSelection() const {
    return SendScintilla(SCI_GETSELECTIONEMPTY) == 0;
}

bool EditorControl::isEmpty() const {
    return SendScintilla(SCI_GETLENGTH) == 0;
}

bool EditorControl::isBlank() const {
    // Read character by character: asking for the whole text in one piece would move
    // Scintilla's gap, which costs a copy of the text after every edit.
    const long length = SendScintilla(SCI_GETLENGTH);
    for (long position = 0; position < length; ++position) {
        if (SendScintilla(SCI_GETCHARAT, position) != ' ')
            return false;
    }
    return true;
}

std::vector<std::pair<qsizetype, quint32>> EditorControl::colourRuns(qsizetype start,
                                                                     qsizetype end) {
    const long from = positionOf(start);
    const long to = positionOf(end);
    if (SendScintilla(SCI_GETENDSTYLED) < to)
        SendScintilla(SCI_COLOURISE, SendScintilla(SCI_GETENDSTYLED), to);
    std::array<std::optional<quint32>, 256> colours;
    const auto colourOf = [&](unsigned char style) {
        if (!colours[style]) {
            // Scintilla keeps colours as 0xBBGGRR.
            const auto bgr = static_cast<quint32>(SendScintilla(SCI_STYLEGETFORE, style));
            colours[style] = ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
        }
        return *colours[style];
    };
    std::vector<std::pair<qsizetype, quint32>> runs;
    constexpr long pieceBytes = 1 << 16;
    QByteArray styled;
    for (long piece = from; piece < to;) {
        long pieceEnd = std::min(to, piece + pieceBytes);
        while (pieceEnd < to && (SendScintilla(SCI_GETCHARAT, pieceEnd) & 0xC0) == 0x80)
            --pieceEnd;
        styled.resize(2 * (pieceEnd - piece) + 2);
        SendScintilla(SCI_GETSTYLEDTEXT, int(piece), int(pieceEnd), styled.data());
        const auto* pairs = reinterpret_cast<const unsigned char*>(styled.constData());
        for (long i = 0; i < pieceEnd - piece;) {
            const unsigned char lead = pairs[2 * i];
            const long bytes = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
            const qsizetype units = bytes == 4 ? 2 : 1;
            const quint32 colour = colourOf(pairs[2 * i + 1]);
            if (!runs.empty() && runs.back().second == colour)
                runs.back().first += units;
            else
                runs.emplace_back(units, colour);
            i += bytes;
        }
        piece = pieceEnd;
    }
    return runs;
}

bool EditorControl::overtype() const {
    return SendScintilla(SCI_GETOVERTYPE) != 0;
}

void EditorControl::setSyntaxForPath(const QString& path) {
    QsciLexer* previous = std::exchange(syntax_, createSyntaxLexer(path, this));
    applySyntax();
    delete previous;
}

void EditorControl::applySyntax() {
    wordStyles_.reset();
    setLexer(wordStyled_ ? nullptr : syntax_);
    SendScintilla(SCI_SETPOSITIONCACHE, wordStyled_ ? wordWidthCache : defaultWidthCache);
    applyFont();
    styler_.restart();
}

// Styles the bytes up to end that never had a style, and a long insertion wherever it
// is; shorter insertions keep the word style. All up to the end of the styled text then
// counts as styled again, so nothing is written twice.
void EditorControl::styleWords(long end) {
    const long length = SendScintilla(SCI_GETLENGTH);
    end = std::min(end, length);
    const auto write = [this](long start, long stop) {
        if (stop <= start)
            return;
        const QByteArray styles = wordstyles::of(documentBytes().first + start, stop - start);
        SendScintilla(SCI_STARTSTYLING, start);
        SendScintilla(SCI_SETSTYLINGEX, static_cast<unsigned long>(styles.size()),
                      styles.constData());
    };
    const auto [pendingStart, pendingEnd] = wordStyles_.takePending();
    write(pendingStart, pendingEnd);
    if (end > wordStyles_.styledEnd()) {
        write(wordStyles_.styledEnd(), end);
        wordStyles_.setStyledEnd(end);
    }
    SendScintilla(SCI_STARTSTYLING, std::min(wordStyles_.styledEnd(), length));
}

int EditorControl::shiftStateOf(Qt::KeyboardModifiers modifiers) {
    int state = 0;
    if (modifiers & Qt::ShiftModifier)
        state |= ShiftMask;
    if (modifiers & Qt::ControlModifier)
        state |= CtrlMask;
    if (modifiers & Qt::AltModifier)
        state |= AltMask;
    return state;
}

void EditorControl::keyPressEvent(QKeyEvent* event) {
    if (keyDown_ && keyDown_(event->key(), shiftStateOf(event->modifiers()))) {
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (keyPress_ && typed.size() == 1 && typed[0] >= QChar(32) && typed[0] != QChar(127) &&
        !(event->modifiers() & Qt::ControlModifier) && keyPress_(typed[0])) {
        event->accept();
        return;
    }
    // Ctrl with a letter types nothing; Ctrl+Alt stays, as AltGr on some systems.
    const Qt::KeyboardModifiers chord =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (chord == Qt::ControlModifier && !typed.isEmpty()) {
        QKeyEvent silent(event->type(), event->key(), event->modifiers(), QString(),
                         event->isAutoRepeat(), ushort(event->count()));
        QsciScintilla::keyPressEvent(&silent);
        event->setAccepted(silent.isAccepted());
    } else {
        QsciScintilla::keyPressEvent(event);
    }
    // Asked for styles while painting, the component would first compare the whole laid
    // out line with the text; so the text counts as styled again before that.
    if (wordStyled_)
        styleWords(SendScintilla(SCI_GETENDSTYLED));
}
