/*
 * Assembles the text a command puts in place of the selection from an opening and a closing tag,
 * in the way the chosen InsertionForm sets.
 */
#include "insert/insertion_forms.h"

namespace {

const QString crlf = QStringLiteral("\r\n");

} // namespace

Insertion buildInsertion(InsertionForm form, const QString& open, const QString& close,
                         const QString& selection) {
    const bool empty = selection.isEmpty();
    switch (form) {
    case InsertionForm::Insert:
        return {open};
    case InsertionForm::InlineWrap:
        return {open + selection + close};
    case InsertionForm::OpenOrWrap:
        return {empty ? open : open + selection + close};
    case InsertionForm::BlockWrap:
        // BlockWrap keeps a CRLF between the tags even with no selection, where CompactBlockWrap
        // writes them side by side.
        return {empty ? open + crlf + close : open + crlf + selection + crlf + close};
    case InsertionForm::CompactBlockWrap:
        return {empty ? open + close : open + crlf + selection + crlf + close};
    case InsertionForm::Comment:
        if (empty)
            return {QStringLiteral("<!--  -->"), 4};
        return {QStringLiteral("<!-- ") + selection + QStringLiteral(" -->")};
    }
    return {};
}
