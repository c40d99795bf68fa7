/*
 * Maps each of the listed characters to its named entity by a linear search of a fixed table.
 */
#include "insert/entity_table.h"

namespace {

struct EntityRow {
    // A UTF-16 code unit, compared with QChar::unicode(); every listed character fits in one unit.
    char16_t character;
    const char* entity;
};

constexpr EntityRow entities[] = {
    {u'\u00A7', "&sect;"},  {u'\u00B0', "&deg;"},  {u'\u00B2', "&sup2;"}, {u'\u00B3', "&sup3;"},
    {u'\u00B5', "&micro;"}, {u'\u20AC', "&euro;"}, {u'\u00E4', "&auml;"}, {u'\u00C4', "&Auml;"},
    {u'\u00F6', "&ouml;"},  {u'\u00D6', "&Ouml;"}, {u'\u00FC', "&uuml;"}, {u'\u00DC', "&Uuml;"},
    {u'\u00DF', "&szlig;"},
};

} // namespace

std::optional<QString> entityFor(QChar character) {
    for (const EntityRow& row : entities) {
        if (row.character == character.unicode())
            return QString::fromLatin1(row.entity);
    }
    // A character not in the table gives no value.
    return std::nullopt;
}
