#pragma once

#include "dialogs/dialog_protocol.h"
#include "reference/reference_pages.h"

class QLabel;

// One page of the element reference: the title as caption, then syntax,
// description and attributes. Enter and Esc close it.
class Befehl : public TessilorDialog {
    Q_OBJECT

public:
    struct Input {
        ReferencePage page;
    };

    explicit Befehl(const Input& input, QWidget* parent = nullptr);

    QLabel* Bez_Syntax;
    QLabel* Bez_Funktion;
    QLabel* Bez_Attrib;
    QPushButton* Bef_Drucken;
    QPushButton* Bef_OK;

signals:
    void printRequested();
};
