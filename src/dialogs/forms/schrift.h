#pragma once

#include "dialogs/kit/colour_palette.h"
#include "dialogs/kit/dialog_protocol.h"
#include "insert/text_markup.h"

class QComboBox;

// The font dialog: size, face, colour and bold, italic, underlined around the selection.
class Schrift : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2600;

    struct Input {
        bool css = true;            // `Men_CSS`: the lists and the output follow the form
        ColourChooser chooseColour; // the palette, for `Bef_waehlen_Color`
        // The system font dialog from a preset name; the chosen font's name.
        std::function<std::optional<QString>(const QString& preset)> chooseFont;
        // Shows a warning message box with the text.
        std::function<void(const QString& text)> warn;
        // OK asks for some formatting (inserting); editing an element takes it as it is.
        bool needsChoice = true;
    };
    using Result = FontFields;

    explicit Schrift(const Input& input, QWidget* parent = nullptr);

    Result result() const;

private:
    void confirm();
    void chooseFace();

    Input input_;
    QComboBox* Kombi_Size;
    QComboBox* Kombi_Face;
};
