/*
 * Registers the link dialogs. Menu commands open the picture, link, anchor and mail-link dialogs
 * and insert their markup, and element dialogs reopen an existing img or a element for editing.
 * Each command builds its dialog's input from the editor's selection and the frame's switches,
 * shows the dialog, and applies markup only when fields come back. The three kinds of a element
 * are told apart by predicates on the start tag. Mail hrefs are split into scheme, address and
 * query, so that editing the address or subject keeps the rest as written.
 */
#include "codec/blanks.h"
#include "dialogs/dialog_commands.h"
#include "dialogs/dropped_files.h"
#include "dialogs/element_editing.h"
#include "dialogs/forms/anker.h"
#include "dialogs/forms/ankerlink.h"
#include "dialogs/forms/bild.h"
#include "dialogs/forms/mailto.h"
#include "dialogs/kit/element_fields.h"
#include "dialogs/kit/picture_fields.h"
#include "editor/editor_control.h"
#include "editor/window_frame.h"
#include "insert/editor_insertion.h"
#include "insert/markup.h"
#include "platform/host.h"

#include <QRegularExpression>

namespace {

// Whether the Men_Umlaute switch is on, which decides whether special letters typed into the
// filtered fields become entities.
bool entities(const CommandContext& c) {
    return c.frame.isChecked(Switch::Men_Umlaute);
}

AnkerLink::Input ankerLinkInput(const CommandContext& c) {
    // The last member, the dropped file, starts empty; openAnkerLinkFor sets it.
    return {c.editor.selectedText(), entities(c), linkedFileBrowser(c, LinkedFileKind::Link),
            std::nullopt};
}

// The input of Anker and Mailto.
TextRowsDialog::Input selectionInput(const CommandContext& c) {
    return {c.editor.selectedText(), entities(c)};
}

void openAnkerLink(const CommandContext& c) {
    openAnkerLinkFor(c, std::nullopt);
}

void openAnker(const CommandContext& c) {
    if (const auto fields = showDialog<Anker>(c, selectionInput(c)))
        applyInsertion(c.editor, ankerMarkup(*fields));
}

void openMailto(const CommandContext& c) {
    if (const auto fields = showDialog<Mailto>(c, selectionInput(c)))
        applyInsertion(c.editor, mailtoMarkup(*fields));
}

void openBild(const CommandContext& c) {
    openBildFor(c, std::nullopt);
}

// Menu names mapped to the commands that open each dialog with no dropped file.
constexpr DialogCommand dialogs[] = {
    {"Men_Seite", openAnkerLink},
    {"Men_Bild", openBild},
    {"Men_Anker_setzen", openAnker},
    {"Men_MailTo", openMailto},
};

} // namespace

// A dropped file, if any, goes into the dialog's input. Markup is inserted only when the dialog
// returns fields.
void openAnkerLinkFor(const CommandContext& c, const std::optional<BrowsedFile>& dropped) {
    AnkerLink::Input input = ankerLinkInput(c);
    input.dropped = dropped;
    if (const auto fields = showDialog<AnkerLink>(c, input))
        applyInsertion(c.editor, ankerLinkMarkup(*fields));
}

namespace {

Bild::Input bildInput(const CommandContext& c) {
    Bild::Input input;
    input.css = c.frame.isChecked(Switch::Men_CSS);
    input.entities = entities(c);
    // The picture browser, and the measurer that lets a picked picture fill the width and height.
    input.browse = linkedFileBrowser(c, LinkedFileKind::Grafik);
    input.measurePicture = pictureMeasurer(c.host);
    return input;
}

using markup::ElementChange;

// A mail link's href: "mailto:" as written, the address, and the query behind '?' whose
// parameters are joined by "&" or "&amp;".
struct MailHref {
    QString scheme;
    QString address;
    QString query;
};

MailHref mailHrefOf(const markup::Tag& start) {
    const QString href = attributeValue(start, "href");
    const qsizetype schemeEnd =
        href.indexOf(QLatin1String("mailto:"), 0, Qt::CaseInsensitive) + qsizetype(7);
    // The search for '?' starts behind the scheme, so only the query after the address is split
    // off.
    const qsizetype question = href.indexOf(u'?', schemeEnd);
    if (question < 0)
        return {href.left(schemeEnd), href.mid(schemeEnd), QString()};
    return {href.left(schemeEnd), href.mid(schemeEnd, question - schemeEnd),
            href.mid(question + 1)};
}

struct QueryParameter {
    QString separator; // before it: "&", "&amp;", or nothing for the first
    QString text;
};

// Example: "subject=Hi&amp;cc=x" gives {"", "subject=Hi"} and {"&amp;", "cc=x"}, and an empty
// query gives one empty parameter. Joining each separator with its text gives the query back
// exactly, whichever case "&amp;" was written in.
QList<QueryParameter> parametersOf(const QString& query) {
    static const QRegularExpression separator(QStringLiteral("&(?:amp;)?"),
                                              QRegularExpression::CaseInsensitiveOption);
    QList<QueryParameter> parameters;
    QString before;
    qsizetype at = 0;
    for (auto it = separator.globalMatch(query); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        parameters.append({before, query.mid(at, match.capturedStart() - at)});
        before = match.captured();
        at = match.capturedEnd();
    }
    parameters.append({before, query.mid(at)});
    return parameters;
}

constexpr QLatin1String subjectName("subject=");

// The first parameter that starts with "subject=" in any case, or -1 when there is none.
qsizetype subjectIndex(const QList<QueryParameter>& parameters) {
    for (qsizetype i = 0; i < parameters.size(); ++i) {
        if (parameters[i].text.startsWith(subjectName, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

ShownValue mailAddressOf(const markup::Tag& start) {
    return mailHrefOf(start).address;
}

ShownValue mailSubjectOf(const markup::Tag& start) {
    const QList<QueryParameter> parameters = parametersOf(mailHrefOf(start).query);
    const qsizetype at = subjectIndex(parameters);
    // The subject is shown as written, without the name and '='.
    return at < 0 ? QString() : parameters[at].text.mid(subjectName.size());
}

// The query with the subject set, added or removed; every other parameter kept.
QString withSubject(const QString& query, const QString& subject) {
    if (query.isEmpty())
        return subject.isEmpty() ? QString() : subjectName + subject;
    QList<QueryParameter> parameters = parametersOf(query);
    const qsizetype at = subjectIndex(parameters);
    if (at >= 0 && subject.isEmpty()) {
        parameters.removeAt(at);
        // The next parameter moves to the front and loses its separator, so the query never starts
        // with '&'. Example: "subject=Hi&cc=x" with the subject removed gives "cc=x".
        if (at == 0 && !parameters.isEmpty())
            parameters[0].separator.clear();
    } else if (at >= 0) {
        // The name keeps its written case, so "Subject=Alt" becomes "Subject=" plus the new
        // subject.
        parameters[at].text = parameters[at].text.left(subjectName.size()) + subject;
    } else if (!subject.isEmpty()) {
        // A new subject follows the query's own style: "&amp;" if the query uses it anywhere,
        // plain "&" otherwise.
        const bool escaped = query.contains(QLatin1String("&amp;"), Qt::CaseInsensitive);
        parameters.append(
            {escaped ? QStringLiteral("&amp;") : QStringLiteral("&"), subjectName + subject});
    }
    QString joined;
    for (const QueryParameter& parameter : parameters)
        joined += parameter.separator + parameter.text;
    return joined;
}

// The href with the address and subject shown; what was not changed stays as written.
QList<ElementChange> writeMailAddress(const QWidget& dialog, const markup::Tag& start, bool) {
    MailHref href = mailHrefOf(start);
    // Each part is replaced only when its box differs from what the tag shows, so an untouched
    // address or subject keeps its blanks and spelling.
    if (const QString address = shownIn(dialog, "TXT_Mailto"); address != href.address)
        href.address = trimBlanks(address);
    if (const QString subject = shownIn(dialog, "TXT_Betreff"); subject != mailSubjectOf(start))
        href.query = withSubject(href.query, trimBlanks(subject));
    // The '?' is written only before a non-empty query, so removing the last parameter drops it as
    // well.
    return {ElementChange::setAttribute(
        QStringLiteral("href"),
        href.scheme + href.address +
            (href.query.isEmpty() ? QString() : QLatin1Char('?') + href.query))};
}

// The picture dialog's fields on img. Border and spacing go through the custom picture-frame
// fields, and the alignment maps choices to its spellings.
constexpr ElementField bildFields[] = {
    {"TXT_Dateiname", ElementField::Shape::Text, "src", "", {}, true},
    {"TXT_ALT", ElementField::Shape::Text, "alt", "", {}, true},
    pictureBorderField,
    hspaceField,
    vspaceField,
    {"TXT_WIDTH", ElementField::Shape::Length, "width"},
    {"TXT_HEIGHT", ElementField::Shape::Length, "height"},
    {"Ausrichtung_Bild", ElementField::Shape::Choice, "align", "", bildAlignmentSpellings},
};

// The three kinds of "a": a link, a mail link (its href opens with "mailto:") and an
// anchor (a name or id and no href).
bool isMailLink(const markup::Tag& start) {
    // Leading blanks are ignored when telling a mail link apart, while mailHrefOf keeps them in
    // the scheme.
    return trimBlanks(attributeValue(start, "href"))
        .startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
}

bool isLink(const markup::Tag& start) {
    // Any href that is not a mail link counts, including an empty one.
    return start.attribute(u"href") && !isMailLink(start);
}

bool isAnchor(const markup::Tag& start) {
    // No a tag matches two of the three predicates: a link and a mail link both need an href, and
    // only one of them begins with "mailto:".
    return !start.attribute(u"href") && (start.attribute(u"id") || start.attribute(u"name"));
}

// A link's href: the page before the first '#', the anchor behind it.
ShownValue pageOf(const markup::Tag& start) {
    // Example: "seite.html#oben" gives page "seite.html" and anchor "oben", "#oben" gives an empty
    // page, and no '#' gives an empty anchor.
    return attributeValue(start, "href").section(u'#', 0, 0);
}

ShownValue anchorOf(const markup::Tag& start) {
    const QString href = attributeValue(start, "href");
    const qsizetype hash = href.indexOf(u'#');
    // Everything after the first '#' belongs to the anchor, further '#' included.
    return hash < 0 ? QString() : href.mid(hash + 1);
}

QList<ElementChange> writeLinkAddress(const QWidget& dialog, const markup::Tag&, bool) {
    // Both href fields share this writer, and each rebuilds the whole href from the page box and
    // the anchor box.
    return {ElementChange::setAttribute(
        QStringLiteral("href"),
        linkAddress(shownIn(dialog, "TXT_Seite"), shownIn(dialog, "TXT_Ankername")))};
}

// Page and anchor are two views of the one href; the other fields map to the content, title,
// target and the download flag.
constexpr ElementField ankerLinkFields[] = {
    customField("TXT_Seite", pageOf, writeLinkAddress),
    customField("TXT_Ankername", anchorOf, writeLinkAddress),
    {"TXT_Clicktext", ElementField::Shape::Content},
    {"TXT_Title", ElementField::Shape::Text, "title"},
    {"Kombi_Target", ElementField::Shape::Text, "target"},
    {"Kontr_Download", ElementField::Shape::Flag, "download"},
};

// An anchor is named by its id, or by its name where it has no id; a new name goes
// into every one of the two the anchor has.
ShownValue anchorNameOf(const markup::Tag& start) {
    // An id wins over a name when the anchor has both.
    return start.attribute(u"id") ? attributeValue(start, "id") : attributeValue(start, "name");
}

QList<ElementChange> writeAnchorName(const QWidget& dialog, const markup::Tag& start, bool) {
    const QString name = trimBlanks(shownIn(dialog, "TXT_Ankername"));
    QList<ElementChange> changes;
    // Only attributes the anchor already has are written, with the trimmed name. An anchor with
    // both gets the name in both, and an emptied box writes empty values.
    for (const QString& attribute : {QStringLiteral("id"), QStringLiteral("name")}) {
        if (start.attribute(attribute))
            changes << ElementChange::setAttribute(attribute, name);
    }
    return changes;
}

constexpr ElementField ankerFields[] = {
    customField("TXT_Ankername", anchorNameOf, writeAnchorName),
    {"TXT_Ankertext", ElementField::Shape::Content},
};

// Address and subject share writeMailAddress, so each of them sets the whole href from both boxes.
constexpr ElementField mailtoFields[] = {
    customField("TXT_Mailto", mailAddressOf, writeMailAddress),
    customField("TXT_Betreff", mailSubjectOf, writeMailAddress),
    {"TXT_Clicktext", ElementField::Shape::Content},
    {"TXT_Title", ElementField::Shape::Text, "title"},
};

// Picture and the three kinds of a element, each with its input builder, field table and, for a,
// the predicate that picks it.
constexpr ElementDialog elements[] = {
    elementDialog<Bild, bildInput>("img", bildFields),
    elementDialog<AnkerLink, ankerLinkInput>("a", ankerLinkFields, isLink),
    elementDialog<Anker, selectionInput>("a", ankerFields, isAnchor),
    elementDialog<Mailto, selectionInput>("a", mailtoFields, isMailLink),
};

} // namespace

std::span<const ElementDialog> linkElementDialogs() {
    return elements;
}

void openBildFor(const CommandContext& c, const std::optional<BrowsedFile>& dropped) {
    Bild::Input input = bildInput(c);
    input.dropped = dropped;
    if (const auto fields = showDialog<Bild>(c, input))
        applyInsertion(c.editor, bildMarkup(*fields, c.frame.isChecked(Switch::Men_CSS)));
}

std::span<const DialogCommand> linkDialogs() {
    return dialogs;
}
