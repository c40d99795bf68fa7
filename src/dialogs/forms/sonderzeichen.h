#pragma once

#include "dialogs/kit/dialog_protocol.h"

// The grid of 36 special characters; a click chooses one entity and closes the dialog.
class Sonderzeichen : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 3000;
    static constexpr double TopTwips = 2500;

    struct Input {};
    struct Result {
        QString entity; // of the clicked button
    };

    explicit Sonderzeichen(const Input& input = {}, QWidget* parent = nullptr);

    Result result() const { return result_; }

private:
    Result result_;
};
