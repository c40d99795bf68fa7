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

ReplaceOutcome replaceWithoutQuestions(SearchDocument& document, const QString& needle,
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
    if (!askEach)
        return replaceWithoutQuestions(document, needle, replacement);
    if (replacement.toLower().contains(needle))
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
