#pragma once

#include "insert/choice_spelling.h"
#include "insert/insertion_forms.h"

#include <QString>

// The markup of the link, anchor, mail link and image dialogs. Fields are taken as
// typed and trimmed of blanks at both ends; a '"' in an attribute value is written as
// "&quot;".

struct AnkerLinkFields {
    QString seite{};
    QString ankername{}; // a "#" is put in front unless it has one
    QString clicktext{};
    QString title{};
    QString target{};
    bool download = false;
};

// The link's address: the page, then the anchor with a '#' in front.
QString linkAddress(const QString& seite, const QString& ankername);

// "<a href="page#anchor" target=".." title=".." download>text</a>", the same in both forms.
Insertion ankerLinkMarkup(const AnkerLinkFields& fields);

struct AnkerFields {
    QString ankername{};
    QString ankertext{};
};

// "<a id="name">text</a>".
Insertion ankerMarkup(const AnkerFields& fields);

struct MailtoFields {
    QString mailto{};
    QString betreff{}; // the subject, blanks inside as typed
    QString clicktext{};
    QString title{};
};

// "mailto:address?subject=..": the subject with its blanks inside as typed.
QString mailAddress(const QString& mailto, const QString& betreff);

// "<a href="mailto:address?subject=.." title="..">text</a>".
Insertion mailtoMarkup(const MailtoFields& fields);

// The options of the frame "Ausrichtung Bild", in their order.
enum class BildAlignment {
    Standard,
    Left,
    Right,
    Top,
    Middle,
    Bottom,
    TextTop,
    TextBottom,
    Baseline,
};

// Each BildAlignment as "align" and as its CSS declaration, as the markup writes it.
inline constexpr ChoiceSpelling bildAlignmentSpellings[] = {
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

struct BildFields {
    QString dateiname{};
    QString alt{};
    QString rahmen{};
    QString hspace{};
    QString vspace{};
    QString width{};
    QString height{};
    BildAlignment alignment = BildAlignment::Standard;
};

// "<img src=".." alt=".." ...>": the border, alignment and spacing as a style
// attribute in the CSS form, as attributes in the HTML form.
Insertion bildMarkup(const BildFields& fields, bool css);
