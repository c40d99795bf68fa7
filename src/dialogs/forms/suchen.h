#pragma once

#include "dialogs/kit/dialog_protocol.h"

#include <functional>

class QCheckBox;
class QLineEdit;

// "Suchen": asks for the search text and what replaces it. OK hands the request to
// the caller's search; a request that finds nothing leaves the dialog open.
class Suchen : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2500;

    struct Result {
        QString searchText;  // as typed
        QString replacement; // empty: find only
        bool withoutQuestions = false;
    };
    struct Input {
        QString rememberedText; // the last search text
        QString selectedText;   // the editor's selection, which wins
        // Runs the search for OK; false keeps the dialog open.
        std::function<bool(const Result&)> found;
    };

    explicit Suchen(const Input& input, QWidget* parent = nullptr);

    Result result() const { return result_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ok();
    void focusSearchText();

    QLineEdit* search_;
    QLineEdit* replacement_;
    QCheckBox* replaceAll_;
    std::function<bool(const Result&)> found_;
    Result result_;
};
