#pragma once

#include <QList>
#include <QString>
#include <optional>

// Searching UTF-8 text without regard to letter case (Unicode simple case folding),
// in place: the text is neither copied nor converted.
class FoldedNeedle {
public:
    explicit FoldedNeedle(const QString& needle);
    bool isEmpty() const { return points_.isEmpty(); }

    struct Match {
        qsizetype start; // byte offsets
        qsizetype end;
    };
    // The first match that starts at or after the byte offset from.
    std::optional<Match> findIn(const char* text, qsizetype size, qsizetype from) const;
    // Every match at or after the byte offset from, left to right, each starting
    // behind the one before.
    QList<Match> findAllIn(const char* text, qsizetype size, qsizetype from = 0) const;

private:
    QList<char32_t> points_;
};
