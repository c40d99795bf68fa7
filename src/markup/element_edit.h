#pragma once

#include "markup/tag_reader.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

// Rewrites an element as written: only what a change stands for moves, every other
// character (order, case, quoting, blanks, line breaks) stays.
namespace markup {

// One declaration inside a style attribute, offsets within the attribute's value.
struct Declaration {
    QString property; // as written
    QString value;    // as written, without the blanks around it
    qsizetype start = 0;
    qsizetype end = 0; // after the value
    qsizetype valueStart = 0;
    qsizetype valueEnd = 0;
    qsizetype separator = -1; // the ';' after it, or -1
    bool hasColon = false;
};

// The declarations of a style value; ';' inside quotes or parentheses separates none.
QList<Declaration> declarationsOf(QStringView style);

struct ElementChange {
    enum class Kind {
        SetAttribute,
        RemoveAttribute,
        SetDeclaration,
        RemoveDeclaration,
        ReplaceContent,
        Rename
    };
    Kind kind;
    QString name; // the attribute, the CSS property or the new element name
    // The value as it is to stand in the text (entity references stay as typed); none
    // for a boolean attribute.
    std::optional<QString> value;

    static ElementChange setAttribute(QString name, std::optional<QString> value) {
        return {Kind::SetAttribute, std::move(name), std::move(value)};
    }
    static ElementChange removeAttribute(QString name) {
        return {Kind::RemoveAttribute, std::move(name), std::nullopt};
    }
    static ElementChange setDeclaration(QString property, QString value) {
        return {Kind::SetDeclaration, std::move(property), std::move(value)};
    }
    static ElementChange removeDeclaration(QString property) {
        return {Kind::RemoveDeclaration, std::move(property), std::nullopt};
    }
    // Removes the declaration only where its value is this keyword (any letter case).
    static ElementChange removeDeclarationOf(QString property, QString value) {
        return {Kind::RemoveDeclaration, std::move(property), std::move(value)};
    }
    static ElementChange replaceContent(QString content) {
        return {Kind::ReplaceContent, QString(), std::move(content)};
    }
    static ElementChange rename(QString name) {
        return {Kind::Rename, std::move(name), std::nullopt};
    }
};

// A replacement inside a text: `removed` characters from `start` give way to `inserted`.
struct TextEdit {
    qsizetype start = 0;
    qsizetype removed = 0;
    QString inserted;

    bool isEmpty() const { return removed == 0 && inserted.isEmpty(); }
    friend bool operator==(const TextEdit&, const TextEdit&) = default;
};

QString applyEdit(QStringView text, const TextEdit& edit);

// The smallest replacement of the element's source (its start tag, then its content
// and end tag where it has them) that applies the changes in order: empty when they
// change nothing. Nullopt when the source opens with no finished start tag, or a
// content change meets an element without end tag.
//  - A changed value keeps its quote character; an unquoted value that now needs
//    quotes, or a single-quoted one that now holds a "'", gets double quotes; a '"'
//    inside double quotes is written as "&quot;".
//  - A new attribute goes behind the last attribute (so before '>' or "/>") with one
//    blank before it; a removed one takes the blanks before it.
//  - A new declaration is appended to the style ("; " before it, or " " and a ';'
//    after it when the style ends with ';'), a new style attribute added like any
//    attribute; a removed declaration takes its separator, and a style left empty goes.
//  - A new name keeps the old name's upper case where it was written all upper case.
std::optional<TextEdit> editElement(QStringView source, const QList<ElementChange>& changes);

// A dialog field that an attribute (align, bgcolor) and a CSS property (text-align,
// background-color) both stand for; either name may be empty.
struct FieldSpelling {
    QString attribute;
    QString property;
};

struct FieldValue {
    QString value;
    bool fromCss = false;
};

// The field's value in the start tag: the CSS declaration wins over the attribute.
std::optional<FieldValue> readField(const Tag& startTag, const FieldSpelling& field);

// The changes that write the field in the active form and remove its other spelling;
// an empty value removes both.
QList<ElementChange> writeField(const FieldSpelling& field, const QString& value, bool css);

} // namespace markup
