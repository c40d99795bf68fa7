#pragma once

#include "dialogs/kit/dialog_protocol.h"

#include <functional>

class QPlainTextEdit;

// "Standardseite": edits the text of the user's own default page, or resets it. No
// button is the default, and Esc closes nothing.
class Autor : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 1500;
    static constexpr double TopTwips = 2300;

    struct Input {
        QString text;                            // lines separated by CR LF
        std::function<bool()> umlautsToEntities; // read as each key is typed
        // Asks and resets the stored page; true when the dialog may close.
        std::function<bool()> reset;
    };
    struct Result {
        bool save = false; // false: the page was reset
        QString text;      // to save, lines separated by CR LF
    };

    explicit Autor(const Input& input, QWidget* parent = nullptr);

    Result result() const { return result_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showText(QString text);
    QString shownText() const;

    QPlainTextEdit* text_;
    Result result_;
};
