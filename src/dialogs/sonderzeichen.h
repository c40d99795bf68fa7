#pragma once

#include "dialogs/dialog_protocol.h"

// The grid of 36 special characters; a click chooses one entity and closes the dialog.
class Sonderzeichen : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 3000;
    static constexpr double TopTwips = 2500;

    explicit Sonderzeichen(QWidget* parent = nullptr);

    // The entity of the clicked button; empty when the dialog was cancelled.
    QString entity() const { return entity_; }

private:
    QString entity_;
};
