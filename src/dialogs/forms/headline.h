#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "insert/text_markup.h"

class QGroupBox;

// A heading h1 to h6 around the text of `TXT_Headline`, with an optional alignment.
class Headline : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2500;

    struct Input {
        QString selection;     // the editor's selected text, the heading's default
        bool entities = false; // `Men_Umlaute`: the entity filter is active
    };
    using Result = HeadlineFields;

    explicit Headline(const Input& input, QWidget* parent = nullptr);

    Result result() const;

private:
    QGroupBox* Gliederungsebene;
    QGroupBox* Ausrichtung;
};
