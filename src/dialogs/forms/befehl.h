#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "reference/reference_pages.h"

class QLabel;
class QScrollArea;

// One page of the element reference: the title as caption, then syntax,
// description, an element's classification, the attributes (scrolling when long)
// and links to related topics. Enter and Esc close it.
class Befehl : public TessilorDialog {
    Q_OBJECT

public:
    struct Input {
        ReferencePage page;
    };

    explicit Befehl(const Input& input, QWidget* parent = nullptr);

    QLabel* Bez_Syntax;
    QLabel* Bez_Funktion;
    QLabel* Bez_Einordnung;
    QLabel* Bez_Attrib;
    QLabel* Bez_Siehe_auch;
    QPushButton* Bef_Drucken;
    QPushButton* Bef_OK;

    // Shows another page in this window.
    void showPage(const ReferencePage& page);
    const ReferencePage& page() const { return page_; }

signals:
    void printRequested();
    // A "Siehe auch" link was followed.
    void topicRequested(const QString& topic);

private:
    QScrollArea* attributeArea_;
    ReferencePage page_;
};
