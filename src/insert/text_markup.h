#pragma once

#include "insert/choice_spelling.h"
#include "insert/insertion_forms.h"

#include <QString>
#include <optional>

// Markup of the text formatting dialogs and colour commands, in the CSS form
// (css true) or the HTML form.

enum class Alignment { Standard, Left, Center, Right };

// Each Alignment as "align" and as "text-align".
inline constexpr ChoiceSpelling alignmentSpellings[] = {
    {"", "", ""},
    {"left", "text-align", "left"},
    {"center", "text-align", "center"},
    {"right", "text-align", "right"},
};

// The margins that place a rule of less than full width, by Alignment; the side at
// "0" is written first.
struct RuleMargins {
    const char* left;
    const char* right;
};
inline constexpr RuleMargins ruleMargins[] = {
    {"", ""}, {"0", "auto"}, {"auto", "auto"}, {"auto", "0"}};

// The selection wrapped in a coloured element (inline wrap).
Insertion fontColourMarkup(const QString& colour, const QString& selection, bool css);

struct HeadlineFields {
    QString text;
    int level = 1; // 1 to 6
    Alignment alignment = Alignment::Standard;
};
Insertion headlineMarkup(const HeadlineFields& fields, bool css);

struct RuleFields {
    QString size;
    QString width; // digits, possibly with "%"
    bool noshade = false;
    QString colour;
    Alignment alignment = Alignment::Standard;
};
Insertion ruleMarkup(const RuleFields& fields, bool css);

struct FontFields {
    QString size; // the size list's entry: "Standard", a separator or a size
    QString face;
    QString colour;
    bool bold = false;
    bool italic = false;
    bool underlined = false;
};
// The selection wrapped in the font formatting; nothing when no formatting is chosen.
std::optional<Insertion> fontMarkup(const FontFields& fields, const QString& selection, bool css);
