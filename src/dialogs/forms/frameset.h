/*
 * Declares the FRAMESET dialog. It takes no input and keeps the border box and spacing field as
 * members, because the click handler and the event filter both reach them after construction.
 */
#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "insert/frame_markup.h"

class QCheckBox;
class QLineEdit;

// "FRAMESET": a frameset start and end tag around the selection.
class Frameset : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2800;
    static constexpr double TopTwips = 2600;

    struct Input {};
    using Result = FramesetFields;

    explicit Frameset(const Input& input = {}, QWidget* parent = nullptr);

    Result result() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void borderClicked();

    QCheckBox* border_;
    QLineEdit* spacing_;
};
