/*
 * Splits a start tag whose bounds the caller already knows into its lower-cased name and its
 * attributes. It records byte offsets so an edit can target exactly a name, a value, or the blanks
 * in front of an attribute. Slashes between attributes are skipped, a name may begin with '=',
 * blanks may surround '=', and an unquoted value runs to a blank or '>'. Every attribute is kept
 * in source order, duplicates included, and attribute() returns the first one with the wanted
 * name.
 */
#include "markup/start_tag.h"

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

QByteArray lowered(const char* data, qsizetype from, qsizetype to) {
    return QByteArray(data + from, to - from).toLower();
}

} // namespace

const TagAttribute* StartTag::attribute(const QByteArray& wanted) const {
    for (const TagAttribute& candidate : attributes)
        if (candidate.name == wanted)
            return &candidate;
    return nullptr;
}

StartTag readStartTag(const char* data, qsizetype start, qsizetype end) {
    StartTag tag;
    tag.start = start;
    tag.end = end;
    qsizetype at = start + 1;
    while (at < end && !isBlank(data[at]) && data[at] != '/' && data[at] != '>')
        ++at;
    tag.name = lowered(data, start + 1, at);
    tag.nameEnd = at;
    while (at < end) {
        const qsizetype spaceStart = at;
        while (at < end && (isBlank(data[at]) || data[at] == '/'))
            ++at;
        if (at >= end || data[at] == '>')
            break;
        TagAttribute attribute;
        attribute.spaceStart = spaceStart;
        attribute.nameStart = at;
        ++at; // a first "=" belongs to the name
        while (at < end && !isBlank(data[at]) && data[at] != '/' && data[at] != '>' &&
               data[at] != '=')
            ++at;
        attribute.nameEnd = at;
        attribute.name = lowered(data, attribute.nameStart, at);
        qsizetype afterName = at;
        while (afterName < end && isBlank(data[afterName]))
            ++afterName;
        // Without '=' the value range is empty at the end of the name, so hasValue is false. The
        // blanks after the name are read again by the next round, where they become the next
        // attribute's spaceStart range.
        attribute.valueStart = attribute.valueEnd = at;
        if (afterName < end && data[afterName] == '=') {
            at = afterName + 1;
            while (at < end && isBlank(data[at]))
                ++at;
            attribute.valueStart = at;
            if (at < end && (data[at] == '"' || data[at] == '\'')) {
                const char quote = data[at++];
                while (at < end && data[at] != quote)
                    ++at;
                // A quote that never closes makes the value run to end.
                if (at < end)
                    ++at;
            } else {
                while (at < end && !isBlank(data[at]) && data[at] != '>')
                    ++at;
            }
            attribute.valueEnd = at;
        }
        tag.attributes.append(attribute);
    }
    return tag;
}
