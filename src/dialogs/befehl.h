#pragma once

#include "dialogs/dialog_protocol.h"

class QLabel;
struct ReferencePage;

// One page of the element reference: the title as caption, then syntax,
// description and attributes. Enter and Esc close it.
class Befehl : public TessilorDialog {
    Q_OBJECT

public:
    explicit Befehl(const ReferencePage& page, QWidget* parent = nullptr);

    QLabel* Bez_Syntax;
    QLabel* Bez_Funktion;
    QLabel* Bez_Attrib;
    QPushButton* Bef_Drucken;
    QPushButton* Bef_OK;

signals:
    void printRequested();
};
