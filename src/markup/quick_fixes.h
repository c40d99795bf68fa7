#pragma once

#include "markup/html_checker.h"
#include "markup/start_tag.h"

#include <QByteArray>
#include <optional>

// The repairs the checker offers, each a minimal edit of one tag: everything outside the
// changed bytes stays as it is.

// alt="" behind the element's name.
QuickFix altFix(const StartTag& tag);

// The CSS declaration that does what an obsolete presentational attribute did; nothing when
// the attribute is not one of them or its value has no unambiguous counterpart.
std::optional<QByteArray> cssDeclaration(const QByteArray& element, const QByteArray& attribute,
                                         const QByteArray& value);

// Moves the attribute into the element's style attribute as its CSS declaration.
std::optional<QuickFix> cssFix(const char* data, const StartTag& tag,
                               const TagAttribute& attribute);

// Writes label over the bytes [start, end) that name a character set.
QuickFix charsetFix(const char* data, qsizetype start, qsizetype end, const QByteArray& label);
