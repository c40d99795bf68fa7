// "Element bearbeiten" (F2): the dialog that writes the element around the caret opens
// prefilled from it; OK writes back only what changed, as one edit.
#include "codec/blanks.h"
#include "dialogs/alignment_choices.h"
#include "dialogs/bild.h"
#include "dialogs/dialog_commands.h"
#include "dialogs/dialog_form.h"
#include "dialogs/headline.h"
#include "dialogs/linked_file_browse.h"
#include "editor/editor_control.h"
#include "editor/window_frame.h"
#include "insert/markup.h"
#include "markup/element_edit.h"
#include "markup/tag_reader.h"
#include "platform/host.h"
#include "platform/picture_size.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using markup::ElementChange;

bool css(const CommandContext& c) {
    return c.frame.isChecked(Switch::Men_CSS);
}

// The element found around the caret, in the window of the document that was read.
struct FoundElement {
    qsizetype windowStart = 0;
    QString window;
    markup::Element element;

    qsizetype end() const { return element.end ? element.end->end : element.start.end; }
    QStringView source() const {
        return QStringView(window).sliced(element.start.start, end() - element.start.start);
    }
    // The content when it holds no markup; nothing for an element without end tag.
    std::optional<QString> plainContent() const {
        if (!element.end)
            return std::nullopt;
        const QString content =
            window.mid(element.start.end, element.end->start - element.start.end);
        if (content.contains(u'<'))
            return std::nullopt;
        return content;
    }
};

// Writes the changes as one edit. The caret keeps its place unless the edit covers it;
// then it stands behind the rewritten start tag.
void writeBack(const CommandContext& c, const FoundElement& found,
               const QList<ElementChange>& changes) {
    const QStringView source = found.source();
    const auto edit = markup::editElement(source, changes);
    if (!edit || edit->isEmpty())
        return;
    const qsizetype elementAt = found.windowStart + found.element.start.start;
    const qsizetype at = elementAt + edit->start;
    const qsizetype caret = c.editor.selStart();
    c.editor.replaceRanges({at}, edit->removed, edit->inserted);
    if (caret <= at) {
        c.editor.setSelStart(caret);
    } else if (caret >= at + edit->removed) {
        c.editor.setSelStart(caret + edit->inserted.size() - edit->removed);
    } else {
        const auto tag = markup::readTag(markup::applyEdit(source, *edit), 0);
        c.editor.setSelStart(elementAt + (tag ? tag->end : 0));
    }
}

// Alignment keywords in the order of Alignment.
constexpr const char* alignmentKeywords[] = {"", "left", "center", "right"};

Alignment alignmentOf(const std::optional<markup::FieldValue>& field) {
    const QString keyword = field ? field->value.trimmed().toLower() : QString();
    for (int i = 1; i < int(std::size(alignmentKeywords)); ++i) {
        if (keyword == QLatin1String(alignmentKeywords[i]))
            return static_cast<Alignment>(i);
    }
    return Alignment::Standard;
}

void editHeadline(const CommandContext& c, const FoundElement& found) {
    const markup::FieldSpelling alignField{QStringLiteral("align"), QStringLiteral("text-align")};
    const markup::Tag& tag = found.element.start;
    const int level = tag.name.mid(1).toInt();
    const Alignment alignment = alignmentOf(markup::readField(tag, alignField));
    const std::optional<QString> content = found.plainContent();

    Headline dialog({content.value_or(QString()), c.frame.isChecked(Switch::Men_Umlaute)},
                    &c.window);
    dialog.TXT_Headline->setEnabled(content.has_value());
    const QByteArray levelOption = "Opt_Ebene" + QByteArray::number(level);
    optionIn(dialog.Gliederungsebene, levelOption.constData())->setChecked(true);
    optionIn(dialog.Ausrichtung, alignmentChoices[int(alignment)].name)->setChecked(true);
    const HeadlineFields shown = dialog.result();
    if (!runDialog(c.host, dialog, c.window, Headline::LeftTwips, Headline::TopTwips, c.editor))
        return;
    const HeadlineFields result = dialog.result();
    QList<ElementChange> changes;
    if (result.level != shown.level)
        changes << ElementChange::rename(QStringLiteral("h%1").arg(result.level));
    if (result.alignment != shown.alignment)
        changes << markup::writeField(
            alignField, QLatin1String(alignmentKeywords[int(result.alignment)]), css(c));
    if (content && result.text != shown.text)
        changes << ElementChange::replaceContent(result.text);
    writeBack(c, found, changes);
}

QString attributeValue(const markup::Tag& tag, QStringView name) {
    const markup::TagAttribute* attribute = tag.attribute(name);
    return attribute ? attribute->value : QString();
}

// The last declaration of the property in the style, if any.
std::optional<QString> declarationValue(const markup::Tag& tag, const QString& property) {
    const auto field = markup::readField(tag, {QString(), property});
    return field ? std::optional(field->value) : std::nullopt;
}

// A length in pixels as a number field shows it: "12px" as "12".
QString pixelsShown(const QString& length) {
    return length.endsWith(QLatin1String("px"), Qt::CaseInsensitive) ? length.chopped(2) : length;
}

// A field written as one attribute in the HTML form and as one or more CSS
// declarations of the same value in the CSS form.
struct SpreadField {
    QString attribute;
    QStringList properties;

    // The CSS form wins; its first declaration stands for all.
    std::optional<markup::FieldValue> read(const markup::Tag& tag) const {
        if (const auto value = declarationValue(tag, properties.first()))
            return markup::FieldValue{*value, true};
        if (tag.attribute(attribute))
            return markup::FieldValue{attributeValue(tag, attribute), false};
        return std::nullopt;
    }

    // Writes the value in the active form and removes its other spelling; empty
    // values remove both.
    QList<ElementChange> write(const QString& htmlValue, const QString& cssValue, bool css) const {
        const QString& value = css ? cssValue : htmlValue;
        QList<ElementChange> changes;
        if (!value.isEmpty() && !css)
            changes << ElementChange::setAttribute(attribute, value);
        for (const QString& property : properties) {
            if (!value.isEmpty() && css)
                changes << ElementChange::setDeclaration(property, value);
            else
                changes << ElementChange::removeDeclaration(property);
        }
        if (value.isEmpty() || css)
            changes << ElementChange::removeAttribute(attribute);
        return changes;
    }
};

// "0" is no border; any other width a solid black line (as the insertion writes it).
QString borderShown(const markup::FieldValue& value) {
    if (!value.fromCss)
        return value.value;
    const QString css = value.value.trimmed();
    if (css.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("0");
    return pixelsShown(css.section(u' ', 0, 0));
}

QString borderCss(const QString& width) {
    const QString w = trimBlanks(width);
    if (w.isEmpty())
        return {};
    return w == u"0" ? QStringLiteral("none") : w + QStringLiteral("px solid black");
}

// The picture's alignment: the HTML "align" value and its CSS declaration, indexed by
// BildAlignment; empty where that form has none.
struct ImageAlignment {
    const char* htmlAlign;
    const char* property;
    const char* value;
};
constexpr ImageAlignment imageAlignments[] = {
    {"", "", ""},
    {"left", "float", "left"},
    {"right", "float", "right"},
    {"top", "vertical-align", "top"},
    {"middle", "vertical-align", "middle"},
    {"bottom", "vertical-align", "bottom"},
    {"", "vertical-align", "text-top"},
    {"", "vertical-align", "text-bottom"},
    {"", "vertical-align", "baseline"},
};

BildAlignment imageAlignmentOf(const markup::Tag& tag) {
    const auto find = [](auto matches) {
        for (int i = 1; i < int(std::size(imageAlignments)); ++i) {
            if (matches(imageAlignments[i]))
                return std::optional(static_cast<BildAlignment>(i));
        }
        return std::optional<BildAlignment>();
    };
    for (const char* property : {"float", "vertical-align"}) {
        if (const auto value = declarationValue(tag, QLatin1String(property))) {
            const QString v = value->trimmed().toLower();
            if (const auto found = find([&](const ImageAlignment& a) {
                    return QLatin1String(a.property) == QLatin1String(property) &&
                           v == QLatin1String(a.value);
                }))
                return *found;
        }
    }
    const QString align = attributeValue(tag, u"align").trimmed().toLower();
    return find([&](const ImageAlignment& a) {
               return *a.htmlAlign && align == QLatin1String(a.htmlAlign);
           })
        .value_or(BildAlignment::Standard);
}

QList<ElementChange> imageAlignmentChanges(BildAlignment alignment, bool css) {
    const ImageAlignment& a = imageAlignments[int(alignment)];
    QList<ElementChange> changes;
    if (css && *a.property)
        changes << ElementChange::setDeclaration(QLatin1String(a.property), QLatin1String(a.value));
    if (!css && *a.htmlAlign)
        changes << ElementChange::setAttribute(QStringLiteral("align"), QLatin1String(a.htmlAlign));
    else
        changes << ElementChange::removeAttribute(QStringLiteral("align"));
    for (const char* property : {"float", "vertical-align"}) {
        if (!css || QLatin1String(a.property) != QLatin1String(property))
            changes << ElementChange::removeDeclaration(QLatin1String(property));
    }
    return changes;
}

void editBild(const CommandContext& c, const FoundElement& found) {
    const markup::Tag& tag = found.element.start;
    const SpreadField borderField{QStringLiteral("border"), {QStringLiteral("border")}};
    const SpreadField hspaceField{QStringLiteral("hspace"),
                                  {QStringLiteral("margin-left"), QStringLiteral("margin-right")}};
    const SpreadField vspaceField{QStringLiteral("vspace"),
                                  {QStringLiteral("margin-top"), QStringLiteral("margin-bottom")}};
    Bild::Input input;
    input.css = css(c);
    input.entities = c.frame.isChecked(Switch::Men_Umlaute);
    input.browse = linkedFileBrowser(c, LinkedFileKind::Grafik);
    input.measurePicture = [&host = c.host](const QString& path) {
        BusyPointer busy(host);
        return pictureSizeWithin(path);
    };
    Bild dialog(input, &c.window);
    const auto spread = [&](const SpreadField& field) {
        const auto value = field.read(tag);
        return value ? (value->fromCss ? pixelsShown(value->value) : value->value) : QString();
    };
    const auto border = borderField.read(tag);
    dialog.TXT_Dateiname->setText(attributeValue(tag, u"src"));
    dialog.TXT_ALT->setText(attributeValue(tag, u"alt"));
    dialog.TXT_Rahmen->setText(border ? borderShown(*border) : QString());
    dialog.TXT_HSpace->setText(spread(hspaceField));
    dialog.TXT_VSpace->setText(spread(vspaceField));
    dialog.TXT_WIDTH->setText(attributeValue(tag, u"width"));
    dialog.TXT_HEIGHT->setText(attributeValue(tag, u"height"));
    const std::array<QRadioButton*, 9> alignments = {
        dialog.Opt_Standard, dialog.Opt_left,        dialog.Opt_right,
        dialog.Opt_top,      dialog.Opt_middle,      dialog.Opt_bottom,
        dialog.Opt_text_top, dialog.Opt_text_bottom, dialog.Opt_baseline};
    alignments[int(imageAlignmentOf(tag))]->setChecked(true);
    const BildFields shown = dialog.result();
    if (!runDialog(c.host, dialog, c.window, Bild::LeftTwips, Bild::TopTwips, c.editor))
        return;
    const BildFields result = dialog.result();
    const bool cssForm = css(c);
    QList<ElementChange> changes;
    const auto text = [&](QString BildFields::*member, const QString& attribute, bool keepEmpty) {
        if (result.*member == shown.*member)
            return;
        const QString value = trimBlanks(result.*member);
        if (value.isEmpty() && !keepEmpty)
            changes << ElementChange::removeAttribute(attribute);
        else
            changes << ElementChange::setAttribute(attribute, value);
    };
    text(&BildFields::dateiname, QStringLiteral("src"), true);
    text(&BildFields::alt, QStringLiteral("alt"), true);
    text(&BildFields::width, QStringLiteral("width"), false);
    text(&BildFields::height, QStringLiteral("height"), false);
    if (result.rahmen != shown.rahmen)
        changes << borderField.write(trimBlanks(result.rahmen), borderCss(result.rahmen), cssForm);
    if (result.hspace != shown.hspace)
        changes << hspaceField.write(trimBlanks(result.hspace), cssLength(result.hspace, false),
                                     cssForm);
    if (result.vspace != shown.vspace)
        changes << vspaceField.write(trimBlanks(result.vspace), cssLength(result.vspace, false),
                                     cssForm);
    if (result.alignment != shown.alignment)
        changes << imageAlignmentChanges(result.alignment, cssForm);
    writeBack(c, found, changes);
}

using ElementEditor = void (*)(const CommandContext&, const FoundElement&);

struct ElementDialog {
    const char* name; // the start tag's name in lower case
    ElementEditor edit;
};

constexpr ElementDialog elementDialogTable[] = {
    {"h1", editHeadline}, {"h2", editHeadline}, {"h3", editHeadline}, {"h4", editHeadline},
    {"h5", editHeadline}, {"h6", editHeadline}, {"img", editBild},
};

ElementEditor editorOf(const markup::Tag& start) {
    const QString name = start.lowerName();
    for (const ElementDialog& row : elementDialogTable) {
        if (name == QLatin1String(row.name))
            return row.edit;
    }
    return nullptr;
}

void editElementAtCaret(const CommandContext& c) {
    const qsizetype caret = c.editor.selStart();
    const markup::TextWindow window = markup::windowAround(caret, c.editor.textLength());
    FoundElement found;
    found.windowStart = window.start;
    found.window = c.editor.textBetween(window.start, window.end);
    const markup::Place place = markup::placeAt(found.window, caret - found.windowStart);
    const bool inMarkup =
        place.context == markup::Context::Text || place.context == markup::Context::Tag;
    const auto element = inMarkup ? markup::enclosingElement(found.window, place,
                                                             [](const markup::Tag& start) {
                                                                 return editorOf(start) != nullptr;
                                                             })
                                  : std::nullopt;
    if (!element || !element->start.closed) {
        c.frame.showNote(QStringLiteral("Kein Element mit Dialog an der Schreibmarke."));
        return;
    }
    found.element = *element;
    editorOf(found.element.start)(c, found);
}

constexpr DialogCommand dialogs[] = {
    {"Men_Element_bearbeiten", editElementAtCaret},
};

} // namespace

std::span<const DialogCommand> elementDialogs() {
    return dialogs;
}
