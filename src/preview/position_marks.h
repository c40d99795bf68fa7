#pragma once

#include <QString>

// The copy of a page that the pane beside the editor is served: every start tag carries
// the offset of its "<" in the editor's text as the attribute data-tessilor-pos, so that
// the caret finds its element in the page and a click in the page finds its tag.
// Only real start tags are marked: never text, comments, character data, or the content
// of script, style and the other elements whose content is text.
inline constexpr char positionAttribute[] = "data-tessilor-pos";

QString withPositionMarks(const QString& source);
