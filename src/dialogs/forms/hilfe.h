#pragma once

#include "dialogs/kit/dialog_protocol.h"

class QListWidget;

// "Hilfe: HTML-Elemente": the reference topics in four columns that scroll, and a
// search field above them that narrows the list as one types and selects the best
// match. OK (also Enter in the search field) and a double click hand the selected
// topic on; the window stays open until Abbrechen.
class Hilfe : public TessilorDialog {
    Q_OBJECT

public:
    struct Input {
        QStringList topics; // in any order; the list sorts them
    };

    explicit Hilfe(const Input& input, QWidget* parent = nullptr);

signals:
    // The selected topic; empty when no entry is selected.
    void topicChosen(const QString& topic);

private:
    void choose();
    void narrow(const QString& search);

    QListWidget* list_;
};
