#pragma once

#include "insert/choice_spelling.h"
#include "insert/insertion_forms.h"

#include <QString>

struct FramesetFields {
    QString cols;
    QString rows;
    bool border = false;
    QString spacing;
};

// "<frameset ...>" around the selection (block wrap).
Insertion framesetMarkup(const FramesetFields& fields, const QString& selection);

// The frame spacing as written: the trimmed text, or "1" when it reads as less.
QString framespacingValue(const QString& text);

// Scrolling options in the order the dialogs show them.
enum class Scrolling { Yes, No, Auto };

struct FrameFields {
    QString file;
    QString name;
    QString marginWidth;
    QString marginHeight;
    Scrolling scrolling = Scrolling::Auto;
    bool noresize = false;
};

Insertion frameMarkup(const FrameFields& fields);

enum class IFrameAlignment { Standard, Left, Right, Top, Middle, Bottom };

// Each IFrameAlignment as "align" and as its CSS declaration, as the markup writes it
// ("bottom" is the baseline in CSS).
inline constexpr ChoiceSpelling iframeAlignmentSpellings[] = {
    {"", "", ""},
    {"left", "float", "left"},
    {"right", "float", "right"},
    {"top", "vertical-align", "top"},
    {"middle", "vertical-align", "middle"},
    {"bottom", "vertical-align", "baseline"},
};

struct IFrameFields {
    QString file;
    QString name;
    QString width;
    QString height;
    QString marginWidth;
    QString marginHeight;
    bool border = false;
    IFrameAlignment alignment = IFrameAlignment::Standard;
    Scrolling scrolling = Scrolling::Auto;
};

// "<iframe ...>" around the selection (block wrap).
Insertion iframeMarkup(const IFrameFields& fields, bool css, const QString& selection);

// The twelve ready-made frameset layouts, numbered from 1.
inline constexpr int FrameLayoutCount = 12;
// The layout's block, every line ending in CRLF.
QString frameLayoutMarkup(int layout);
// What the layout shows, as a screen reader names its button.
QString frameLayoutDescription(int layout);
