#pragma once

#include <QByteArray>
#include <QList>

// A start tag as written, read by the rules of the HTML tokenizer, with the byte offsets
// of its name and of each attribute (duplicates included), so that it can be changed in
// place without touching the rest.
struct TagAttribute {
    QByteArray name;          // lower case
    qsizetype spaceStart = 0; // the blanks before the name
    qsizetype nameStart = 0;
    qsizetype nameEnd = 0;
    qsizetype valueStart = 0; // the value as written, quotes included; empty when none
    qsizetype valueEnd = 0;
    bool hasValue() const { return valueEnd > valueStart; }
    bool quoted(const char* data) const {
        return hasValue() && (data[valueStart] == '"' || data[valueStart] == '\'');
    }
};

struct StartTag {
    QByteArray name; // lower case
    qsizetype start = 0;
    qsizetype nameEnd = 0;
    qsizetype end = 0; // behind ">"
    QList<TagAttribute> attributes;
    const TagAttribute* attribute(const QByteArray& name) const;
};

// Reads the start tag that fills data[start, end).
StartTag readStartTag(const char* data, qsizetype start, qsizetype end);
