#pragma once

#include "dialogs/kit/dialog_protocol.h"

#include <QStringList>
#include <functional>
#include <optional>

class QLineEdit;

// "Browser auswählen": the program that shows the external preview.
class Browse : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2700;

    struct Input {
        QString browserPath; // line 5 of Tessilor.ini; empty proposes the first installed browser
        QStringList installedBrowsers;
        std::function<std::optional<QString>()> browseForProgram;
    };
    struct Result {
        QString browserPath; // trimmed
    };

    explicit Browse(const Input& input, QWidget* parent = nullptr);

    Result result() const;

private:
    QLineEdit* path_;
};
