#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// The document as search and replace see it; offsets count UTF-16 units. Needles are
// lower case and match without regard to letter case.
class SearchDocument {
public:
    virtual ~SearchDocument() = default;
    virtual qsizetype selectionStart() const = 0;
    virtual qsizetype selectionLength() const = 0;
    virtual void select(qsizetype start, qsizetype length) = 0;
    // The first occurrence at or after from.
    virtual std::optional<qsizetype> find(const QString& needle, qsizetype from) const = 0;
    // Every occurrence at or after from, left to right, none overlapping the one before.
    virtual QList<qsizetype> findAll(const QString& needle, qsizetype from = 0) const = 0;
    // The length of the text.
    virtual qsizetype size() const = 0;
    virtual void replaceSelection(const QString& text) = 0;
    // Replaces the occurrences at the ascending offsets in one step (one undo step).
    virtual void replaceAll(const QList<qsizetype>& offsets, qsizetype length,
                            const QString& replacement) = 0;
    // Runs the edits as one undo step.
    virtual void asOneEdit(const std::function<void()>& edits) = 0;
};

// Looks behind the selection, then once more from the start unless the search began
// at the very start; selects the hit.
std::optional<qsizetype> findNext(SearchDocument& document, const QString& needle);

enum class ReplaceAnswer { Yes, No, Cancel };
enum class ReplaceOutcome { NotFound, Completed, Cancelled };

// The replace run: asks at each occurrence (askEach) or replaces without asking, in
// one undo step, to the same end as answering Yes at every occurrence. A replacement
// that contains the search text would be found again for ever, so such a run deals
// with each occurrence present at its start once.
ReplaceOutcome replaceRun(SearchDocument& document, const QString& needle,
                          const QString& replacement, bool askEach,
                          const std::function<ReplaceAnswer()>& ask);
