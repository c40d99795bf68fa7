/*
 * Adapts an EditorControl to the SearchDocument interface that the search engine calls.
 */
#pragma once

#include "tools/search_engine.h"

class EditorControl;

// Search and replace on the editor itself, without copying its text for each find.
class EditorSearchDocument : public SearchDocument {
public:
    explicit EditorSearchDocument(EditorControl& editor) : editor_(editor) {}

    qsizetype selectionStart() const override;
    qsizetype selectionLength() const override;
    void select(qsizetype start, qsizetype length) override;
    std::optional<qsizetype> find(const QString& needle, qsizetype from) const override;
    QList<qsizetype> findAll(const QString& needle, qsizetype from = 0) const override;
    qsizetype size() const override;
    void replaceSelection(const QString& text) override;
    void replaceAll(const QList<qsizetype>& offsets, qsizetype length,
                    const QString& replacement) override;
    void asOneEdit(const std::function<void()>& edits) override;

private:
    // Held by reference, so the editor must outlive this object.
    EditorControl& editor_;
};
