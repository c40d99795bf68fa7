#include "tools/search_engine.h"

namespace {

// Occurrences in the order a run meets them: from the end of the selection on, then
// from the start of the text.
QList<qsizetype> inRunOrder(const QList<qsizetype>& ascending, qsizetype from) {
    QList<qsizetype> ordered;
    ordered.reserve(ascending.size());
    for (const qsizetype at : ascending) {
        if (at >= from)
            ordered << at;
    }
    for (const qsizetype at : ascending) {
        if (at < from)
            ordered << at;
    }
    return ordered;
}

// The run with every question answered Yes, pass by pass: each pass replaces the
// occurrences from where the last one stopped to the end, left to right, and the next
// starts from the beginning, until one from the beginning finds nothing. Replacements
// that join with their neighbours into new occurrences (two blanks replaced by one in
// a row of blanks) are taken by the passes that follow.
ReplaceOutcome replaceEverywhere(SearchDocument& document, const QString& needle,
                                 const QString& replacement) {
    qsizetype from = document.selectionStart() + document.selectionLength();
    // A replacement no longer than the search text needs fewer replacements than the
    // text has characters; a longer one could make new occurrences without end.
    qsizetype budget = document.size();
    std::optional<qsizetype> caret;
    document.asOneEdit([&] {
        while (budget > 0) {
            const QList<qsizetype> hits = document.findAll(needle, from);
            if (hits.isEmpty()) {
                if (from == 0)
                    break;
                from = 0;
                continue;
            }
            document.replaceAll(hits, needle.size(), replacement);
            caret = hits.last() + (hits.size() - 1) * (replacement.size() - needle.size()) +
                    replacement.size();
            budget -= hits.size();
            from = 0;
        }
    });
    if (caret)
        document.select(*caret, 0);
    return ReplaceOutcome::Completed;
}

// Without questions, a replacement containing the search text replaces the
// occurrences present at the start once each, as the bounded run answered Yes does.
ReplaceOutcome replaceOncePerOccurrence(SearchDocument& document, const QString& needle,
                                        const QString& replacement) {
    const qsizetype from = document.selectionStart() + document.selectionLength();
    const QList<qsizetype> all = document.findAll(needle);
    const qsizetype last = inRunOrder(all, from).last();
    const qsizetype before = all.indexOf(last);
    document.replaceAll(all, needle.size(), replacement);
    // The caret ends behind the replacement made last.
    document.select(last + before * (replacement.size() - needle.size()) + replacement.size(), 0);
    return ReplaceOutcome::Completed;
}

// Each occurrence present at the start is offered once, wherever replacements move it.
ReplaceOutcome replaceBounded(SearchDocument& document, const QString& needle,
                              const QString& replacement,
                              const std::function<ReplaceAnswer()>& ask) {
    const qsizetype from = document.selectionStart() + document.selectionLength();
    QList<qsizetype> pending = inRunOrder(document.findAll(needle), from);
    const qsizetype delta = replacement.size() - needle.size();
    for (qsizetype i = 0; i < pending.size(); ++i) {
        document.select(pending[i], needle.size());
        const ReplaceAnswer answer = ask();
        if (answer == ReplaceAnswer::Cancel)
            return ReplaceOutcome::Cancelled;
        if (answer == ReplaceAnswer::No)
            continue;
        document.replaceSelection(replacement);
        for (qsizetype j = i + 1; j < pending.size(); ++j) {
            if (pending[j] > pending[i])
                pending[j] += delta;
        }
    }
    return ReplaceOutcome::Completed;
}

} // namespace

std::optional<qsizetype> findNext(SearchDocument& document, const QString& needle) {
    if (needle.isEmpty())
        return std::nullopt;
    const qsizetype start = document.selectionStart();
    const qsizetype length = document.selectionLength();
    std::optional<qsizetype> hit = document.find(needle, start + length);
    if (!hit && (start != 0 || length != 0))
        hit = document.find(needle, 0);
    if (hit)
        document.select(*hit, needle.size());
    return hit;
}

ReplaceOutcome replaceRun(SearchDocument& document, const QString& needle,
                          const QString& replacement, bool askEach,
                          const std::function<ReplaceAnswer()>& ask) {
    if (needle.isEmpty() || !document.find(needle, 0))
        return ReplaceOutcome::NotFound;
    const bool containsNeedle = replacement.toLower().contains(needle);
    if (!askEach && containsNeedle)
        return replaceOncePerOccurrence(document, needle, replacement);
    if (!askEach)
        return replaceEverywhere(document, needle, replacement);
    if (containsNeedle)
        return replaceBounded(document, needle, replacement, ask);
    while (findNext(document, needle)) {
        const ReplaceAnswer answer = ask();
        if (answer == ReplaceAnswer::Cancel)
            return ReplaceOutcome::Cancelled;
        if (answer == ReplaceAnswer::Yes)
            document.replaceSelection(replacement);
    }
    return ReplaceOutcome::Completed;
}
