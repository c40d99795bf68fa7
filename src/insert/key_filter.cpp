/*
 * Screens key presses in dialog text boxes. install creates a KeyFilter owned by the box and hooks
 * it in as the box's event filter. eventFilter then judges every key press: it lets dialog keys
 * and keys that type nothing through, swaps characters where the kind asks for it, and otherwise
 * asks passes whether the character may be typed. Returning true from eventFilter swallows the
 * key; false lets the box handle it.
 */
#include "insert/key_filter.h"

#include "insert/entity_table.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Text put in this way does not arrive as a key press, so the filter never sees it. A widget of
// any other type gets nothing.
void insertIntoBox(QObject* box, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->insert(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        plain->insertPlainText(text);
}

// Keys that act on the dialog rather than type a character.
bool isDialogKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape ||
           key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

bool isControlChord(const QKeyEvent* key) {
    return (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
}

} // namespace

KeyFilter::KeyFilter(QWidget* box, Kind kind, std::function<bool()> switchOn)
    : QObject(box), kind_(kind), switchOn_(std::move(switchOn)) {
    box->installEventFilter(this);
}

KeyFilter* KeyFilter::install(QWidget* box, Kind kind, std::function<bool()> switchOn) {
    return new KeyFilter(box, kind, std::move(switchOn));
}

bool KeyFilter::passes(QChar c) const {
    // Backspace (8), Delete (127) and the digits pass for every kind.
    if (c == QChar(8) || c == QChar(127) || (c >= u'0' && c <= u'9'))
        return true;
    switch (kind_) {
    case Kind::Digit:
        return false;
    case Kind::DigitPercent:
        return c == u'%';
    case Kind::Decimal:
        return c == u'.';
    case Kind::FrameList:
        return c == u'%' || c == u'*' || c == u',';
    case Kind::Margin:
        // Without a switch function, a margin box never takes %.
        return c == u'%' && switchOn_ && switchOn_();
    case Kind::DateTime:
        return c == u'-' || c == u':' || c == u'T' || c == u'W';
    case Kind::Entity:
        return true;
    }
    return false;
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text();
    if (isDialogKey(key->key()))
        return false;
    if (kind_ == Kind::Entity) {
        // In an Entity box a key is replaced, never blocked. It goes through unless it is a single
        // character, the switch is on and entityFor knows it; then the entity is inserted in its
        // place.
        if (typed.size() != 1 || !switchOn_ || !switchOn_())
            return false;
        if (const auto entity = entityFor(typed[0])) {
            insertIntoBox(watched, *entity);
            return true;
        }
        return false;
    }
    // Keys that type nothing (cursor and editing keys, with or without Ctrl) pass.
    if (typed.isEmpty())
        return false;
    const QChar c = typed[0];
    // Ctrl with a letter types a control character, which no numeric box takes.
    if (isControlChord(key) && c != QChar(8) && c != QChar(127))
        return true;
    if (kind_ == Kind::DateTime && (c == u't' || c == u'w')) {
        // The lowercase key is swallowed and its capital inserted instead, so a t typed into a
        // date box ends up as T.
        insertIntoBox(watched, QString(c.toUpper()));
        return true;
    }
    return !passes(c);
}
