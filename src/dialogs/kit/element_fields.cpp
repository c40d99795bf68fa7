/*
 * Maps the controls of an element dialog onto an element's attributes, CSS declarations and
 * content, in both directions. prefillDialog shows each row's value read from the found start tag
 * and records what every control shows afterwards. changesAfter later compares each enabled
 * control with that record and turns only the rows that differ into ElementChanges. These are
 * written in the attribute form or the CSS form, as the css switch selects. Values travel as
 * ShownValue strings, so showValue and shownValueOf must agree on how each kind of control spells
 * its value.
 */
#include "dialogs/kit/element_fields.h"

#include "codec/blanks.h"
#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/raw_text.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

using markup::ElementChange;
using Shape = ElementField::Shape;

QString latin(const char* text) {
    return QString::fromLatin1(text);
}

bool isDigits(const QString& text) {
    // Empty text does not count as digits.
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.isDigit(); });
}

// "12px" as the number field shows it: "12".
QString withoutPixels(const QString& length) {
    const QString chopped = length.endsWith(QLatin1String("px"), Qt::CaseInsensitive)
                                ? length.chopped(2).trimmed()
                                : length;
    // Examples: "12px" and "12 px" give "12"; "1.5px" chops to "1.5", which is not all digits, so
    // "1.5px" is shown unchanged, and "2em" stays as it is.
    return isDigits(chopped) ? chopped : length;
}

QString withPixels(const QString& length) {
    // Only a bare number gains "px": "12" becomes "12px", while "50%" and "auto" stay unchanged.
    return isDigits(length) ? length + QStringLiteral("px") : length;
}

markup::FieldSpelling spellingOf(const ElementField& field) {
    return {latin(field.attribute), latin(field.property)};
}

// The declared value of the property, if the style holds it.
std::optional<QString> declared(const markup::Tag& start, const char* property) {
    const auto value = markup::readField(start, {QString(), latin(property)});
    return value ? std::optional(value->value.trimmed()) : std::nullopt;
}

bool equalKeyword(const QString& written, const char* keyword) {
    return written.trimmed().compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

ShownValue textOf(const ElementField& field, const markup::Tag& start) {
    const auto value = markup::readField(start, spellingOf(field));
    if (!value)
        return {};
    // Pixels come off only for a value read from the style; an attribute written as width="12" is
    // shown as it was written.
    return field.shape == Shape::Length && value->fromCss ? withoutPixels(value->value.trimmed())
                                                          : value->value;
}

bool flagIn(const markup::Tag& start, const ElementField& field) {
    // A flag with no choices has an empty property, so only the presence of its attribute counts.
    const ChoiceSpelling on = field.choices.empty() ? ChoiceSpelling{"", "", ""} : field.choices[0];
    if (*on.property) {
        if (const auto value = declared(start, on.property);
            value && equalKeyword(*value, on.propertyValue))
            return true;
    }
    // Only the attribute's presence counts; its value is not compared.
    return *field.attribute && start.attribute(latin(field.attribute));
}

// Every property that one of the choices declares, each once.
QStringList choiceProperties(const ElementField& field) {
    QStringList properties;
    for (const ChoiceSpelling& choice : field.choices) {
        // Properties keep the order in which they first appear, and a property shared by several
        // choices is listed once.
        if (*choice.property && !properties.contains(latin(choice.property)))
            properties << latin(choice.property);
    }
    return properties;
}

QList<ElementChange> choiceChanges(const ElementField& field, int index, bool css) {
    const ChoiceSpelling& chosen = field.choices[index];
    const QStringList properties = choiceProperties(field);
    // A field with both spellings writes the active form only; a choice that form
    // cannot spell writes nothing.
    const bool asCss = *chosen.property && (css || !*field.attribute);
    QList<ElementChange> changes;
    if (asCss)
        changes << ElementChange::setDeclaration(latin(chosen.property),
                                                 latin(chosen.propertyValue));
    if (*field.attribute) {
        // Example in attribute form: a chosen choice with attribute value "center" sets the
        // attribute and removes every choice property; the default choice, spelled empty, removes
        // the attribute and all declarations.
        if (!asCss && *chosen.attributeValue && (!css || properties.isEmpty()))
            changes << ElementChange::setAttribute(latin(field.attribute),
                                                   latin(chosen.attributeValue));
        else
            changes << ElementChange::removeAttribute(latin(field.attribute));
    }
    for (const QString& property : properties) {
        // Every other choice property is removed, so at most the chosen declaration remains.
        if (!asCss || property != latin(chosen.property))
            changes << ElementChange::removeDeclaration(property);
    }
    return changes;
}

QList<ElementChange> flagChanges(const ElementField& field, bool on, bool css) {
    QList<ElementChange> changes;
    const ChoiceSpelling spelling =
        field.choices.empty() ? ChoiceSpelling{"", "", ""} : field.choices[0];
    // CSS is used when the first choice has a property and either the CSS form is active or the
    // field has no attribute to fall back on.
    const bool asCss = *spelling.property && (css || !*field.attribute);
    if (on && asCss)
        changes << ElementChange::setDeclaration(latin(spelling.property),
                                                 latin(spelling.propertyValue));
    // An empty attribute value writes a bare attribute, passed as nullopt.
    if (on && !asCss && *field.attribute)
        changes << ElementChange::setAttribute(latin(field.attribute),
                                               *spelling.attributeValue
                                                   ? std::optional(latin(spelling.attributeValue))
                                                   : std::nullopt);
    // Unchecking or writing CSS removes the attribute, and unchecking or writing the attribute
    // removes the declaration, so the two spellings are not both left in place.
    if (*field.attribute && (!on || asCss))
        changes << ElementChange::removeAttribute(latin(field.attribute));
    if (*spelling.property && (!on || !asCss))
        changes << ElementChange::removeDeclaration(latin(spelling.property));
    return changes;
}

// The content without one line break at its start and one at its end.
QString withoutFramingBreaks(QString content) {
    // CR LF is tried before LF and CR alone, so it comes off as one break; for example,
    // "\r\nabc\r\n" becomes "abc", and "\n\nabc" becomes "\nabc".
    const QLatin1StringView lineEnds[] = {QLatin1StringView("\r\n"), QLatin1StringView("\n"),
                                          QLatin1StringView("\r")};
    const auto first = std::find_if(std::begin(lineEnds), std::end(lineEnds),
                                    [&](QLatin1StringView end) { return content.startsWith(end); });
    if (first != std::end(lineEnds))
        content.remove(0, first->size());
    const auto last = std::find_if(std::begin(lineEnds), std::end(lineEnds),
                                   [&](QLatin1StringView end) { return content.endsWith(end); });
    if (last != std::end(lineEnds))
        content.chop(last->size());
    return content;
}

QString betweenLineBreaks(const QString& value) {
    const QString crlf = QStringLiteral("\r\n");
    const QString trimmed = trimBlanks(value);
    // A value that is empty after trimming gives a single CR LF, which keeps one line break
    // between the tags; "abc " gives "\r\nabc\r\n".
    return trimmed.isEmpty() ? crlf : crlf + trimmed + crlf;
}

} // namespace

QStringView FoundElement::source() const {
    // The span runs from the start tag's first character to the end tag's end, or to the start
    // tag's end when there is no end tag; all positions are indices into window.
    return QStringView(window).sliced(element.start.start, end() - element.start.start);
}

std::optional<QString> FoundElement::plainContent() const {
    if (!element.end)
        return std::nullopt;
    const QString content = window.mid(element.start.end, element.end->start - element.start.end);
    // Any '<' counts as markup, and prefillOf then disables the content control.
    if (content.contains(u'<'))
        return std::nullopt;
    return content;
}

int choiceIn(const markup::Tag& start, const ElementField& field) {
    // CSS declarations are tried first, in the order of choiceProperties; the first choice whose
    // property and value both match wins.
    for (const QString& property : choiceProperties(field)) {
        const auto value = declared(start, property.toLatin1().constData());
        if (!value)
            continue;
        for (int i = 0; i < int(field.choices.size()); ++i) {
            const ChoiceSpelling& choice = field.choices[i];
            if (property == latin(choice.property) && equalKeyword(*value, choice.propertyValue))
                return i;
        }
    }
    // The result falls back to 0 when nothing matches, when the field has no attribute, or when
    // the attribute is absent.
    if (!*field.attribute)
        return 0;
    const markup::TagAttribute* attribute = start.attribute(latin(field.attribute));
    if (!attribute)
        return 0;
    for (int i = 0; i < int(field.choices.size()); ++i) {
        // Choices with an empty attribute value are skipped, so they never match the attribute.
        if (*field.choices[i].attributeValue &&
            equalKeyword(attribute->value, field.choices[i].attributeValue))
            return i;
    }
    return 0;
}

QString shownValueOf(const QWidget* control, Shape shape) {
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(control))
        return rawText(box);
    if (const auto* box = qobject_cast<const QAbstractButton*>(control))
        return box->isChecked() ? QStringLiteral("1") : QString();
    // A Choice combo gives its index, and any other combo gives its text.
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return shape == Shape::Choice ? QString::number(combo->currentIndex())
                                      : combo->currentText();
    // A frame with nothing checked gives "-1".
    if (const auto* frame = qobject_cast<const QGroupBox*>(control))
        return QString::number(checkedIndex(frame));
    return {};
}

void showValue(QWidget* control, Shape shape, const ShownValue& value) {
    if (auto* box = qobject_cast<QLineEdit*>(control))
        box->setText(value);
    else if (auto* box = qobject_cast<QPlainTextEdit*>(control))
        showRawText(box, value);
    else if (auto* box = qobject_cast<QAbstractButton*>(control))
        box->setChecked(!value.isEmpty());
    else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (shape == Shape::Choice)
            combo->setCurrentIndex(value.toInt());
        else if (combo->isEditable())
            combo->setEditText(value);
        else
            combo->setCurrentIndex(std::max(0, combo->findText(value, Qt::MatchFixedString)));
    } else if (auto* frame = qobject_cast<QGroupBox*>(control))
        checkIndex(frame, value.toInt());
}

Prefill prefillOf(const ElementField& field, const FoundElement& found) {
    const markup::Tag& start = found.start();
    switch (field.shape) {
    case Shape::Text:
    case Shape::Length:
        return {textOf(field, start)};
    case Shape::Flag:
        return {flagIn(start, field) ? QStringLiteral("1") : QString()};
    case Shape::Choice:
        return {QString::number(choiceIn(start, field))};
    case Shape::Content: {
        const auto content = found.plainContent();
        // Content that holds markup, or an element with no end tag, shows as empty with its
        // control disabled.
        return {content.value_or(QString()), content.has_value()};
    }
    case Shape::LinesContent: {
        const auto content = found.plainContent();
        return {withoutFramingBreaks(content.value_or(QString())), content.has_value()};
    }
    case Shape::Structure:
        // Structure rows always start disabled, so changesAfter skips them.
        return {QString(), false};
    case Shape::Custom:
        return {field.read(start)};
    }
    return {};
}

QList<ElementChange> changesFor(const ElementField& field, const ShownValue& value, bool css) {
    switch (field.shape) {
    case Shape::Text:
    case Shape::Length: {
        const bool empty = trimBlanks(value).isEmpty();
        const auto spelling = spellingOf(field);
        const bool asCss = !spelling.property.isEmpty() && (css || spelling.attribute.isEmpty());
        // keepEmpty applies only to the attribute form; in CSS an emptied field goes to writeField
        // with an empty value.
        if (empty && field.keepEmpty && !asCss)
            return {ElementChange::setAttribute(spelling.attribute, QString())};
        const QString written = trimBlanks(value);
        // Example: a Length row in CSS form with " 12 " typed is trimmed to "12" and written as
        // "12px".
        return markup::writeField(
            spelling,
            empty ? QString()
                  : (asCss && field.shape == Shape::Length ? withPixels(written) : written),
            css);
    }
    case Shape::Flag:
        return flagChanges(field, !value.isEmpty(), css);
    case Shape::Choice:
        // The clamp keeps the index inside the choices, so "-1" from a frame with nothing checked
        // becomes 0.
        return choiceChanges(field, std::clamp(value.toInt(), 0, int(field.choices.size()) - 1),
                             css);
    case Shape::Content:
        return {ElementChange::replaceContent(value)};
    case Shape::LinesContent:
        return {ElementChange::replaceContent(betweenLineBreaks(value))};
    case Shape::Structure:
        return {};
    case Shape::Custom:
        return field.write(value, css);
    }
    return {};
}

QList<ShownValue> prefillDialog(QWidget& dialog, std::span<const ElementField> fields,
                                const FoundElement& found) {
    QList<QWidget*> controls;
    for (const ElementField& field : fields) {
        auto* control = dialog.findChild<QWidget*>(latin(field.control));
        // Every row's control must exist under its object name; debug builds check this.
        Q_ASSERT_X(control, "prefillDialog", field.control);
        const Prefill prefill = prefillOf(field, found);
        showValue(control, field.shape, prefill.value);
        // This only disables; a control that was already disabled is not enabled again here.
        if (!prefill.enabled)
            control->setEnabled(false);
        controls << control;
    }
    // Taken once all are shown: showing a row may change an earlier one (a checked option
    // button unchecks its neighbours).
    QList<ShownValue> shown;
    for (qsizetype i = 0; i < controls.size(); ++i)
        shown << shownValueOf(controls[i], fields[i].shape);
    return shown;
}

QList<ElementChange> changesAfter(const QWidget& dialog, std::span<const ElementField> fields,
                                  const QList<ShownValue>& shown, const FoundElement& found,
                                  bool css) {
    QList<ElementChange> changes;
    // The writeIn functions already called, so that rows sharing one are written only once.
    QList<decltype(ElementField::writeIn)> written;
    for (qsizetype i = 0; i < qsizetype(fields.size()); ++i) {
        const ElementField& field = fields[i];
        const auto* control = dialog.findChild<const QWidget*>(latin(field.control));
        // Rows whose control is missing or disabled write nothing; this is how rows disabled
        // during prefill stay out of the changes.
        if (!control || !control->isEnabled())
            continue;
        const ShownValue value = shownValueOf(control, field.shape);
        // Unchanged rows write nothing, so an untouched attribute keeps its original spelling.
        if (value == shown[i])
            continue;
        if (!field.writeIn) {
            changes << changesFor(field, value, css);
        } else if (!written.contains(field.writeIn)) {
            written << field.writeIn;
            changes << field.writeIn(dialog, found.start(), css);
        }
    }
    return changes;
}

QString attributeValue(const markup::Tag& start, const char* attribute) {
    const markup::TagAttribute* found = start.attribute(QString::fromLatin1(attribute));
    // The result is empty both when the attribute is absent and when its value is empty.
    return found ? found->value : QString();
}

ShownValue shownIn(const QWidget& dialog, const char* control) {
    const auto* widget = dialog.findChild<const QWidget*>(QLatin1String(control));
    Q_ASSERT_X(widget, "shownIn", control);
    // The control is read as Text, so a combo gives its text rather than its index.
    return shownValueOf(widget, ElementField::Shape::Text);
}

QString borderWidthOf(const QString& declared) {
    const QString border = declared.trimmed();
    // "none" is matched without regard to case.
    if (border.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("0");
    // Only the first blank-separated word counts: "2px solid gray" gives "2px" and then "2", while
    // "thin solid" gives "thin".
    const QString width = border.section(u' ', 0, 0);
    return width.endsWith(QLatin1String("px"), Qt::CaseInsensitive) ? width.chopped(2) : width;
}
