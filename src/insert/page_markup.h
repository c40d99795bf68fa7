#pragma once

#include "insert/insertion_forms.h"

#include <QString>

// Markup of the page-level dialogs: the body element, the meta block and the links
// to external stylesheets and scripts.

struct BodyFields {
    QString background; // picture path
    QString backgroundColour;
    QString text;
    QString link;        // HTML form only
    QString activeLink;  // HTML form only
    QString visitedLink; // HTML form only
    QString leftMargin;
    QString rightMargin; // CSS form only
    QString topMargin;
    QString bottomMargin; // CSS form only
};
// The body element around the selection (block wrap).
Insertion bodyMarkup(const BodyFields& fields, const QString& selection, bool css);

struct MetaFields {
    QString charset;
    QString contentType;
    QString language;
    QString viewport;
    QString generator;
    QString robots;
    QString author;
    QString description;
    QString keywords;
};
// One line per filled field, each with a leading blank and a closing CRLF.
Insertion metaMarkup(const MetaFields& fields);

Insertion stylesheetMarkup(const QString& file);
// The charset attribute only when a character set is given.
Insertion scriptMarkup(const QString& file, const QString& charset);
