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

    // Shows another page in this window.
    void showPage(const ReferencePage& page);
    const ReferencePage& page() const { return page_; }

signals:
    // "Drucken" was pressed; OK has the focus afterwards.
    void printRequested();
    // A "Siehe auch" link was followed.
    void topicRequested(const QString& topic);

private:
    QLabel* syntax_;
    QLabel* description_;
    QLabel* classification_;
    QLabel* attributes_;
    QLabel* seeAlso_;
    QScrollArea* attributeArea_;
    ReferencePage page_;
};
