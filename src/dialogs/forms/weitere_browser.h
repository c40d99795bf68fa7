#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "settings/settings_files.h"

#include <functional>
#include <optional>

// "Weitere Browser wählen": five further browsers, each a caption and a program.
class WeitereBrowser : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2500;

    struct Input {
        settings::FurtherBrowsers browsers;
        std::function<std::optional<QString>()> browseForProgram;
    };
    struct Result {
        settings::FurtherBrowsers browsers; // trimmed
    };

    explicit WeitereBrowser(const Input& input, QWidget* parent = nullptr);

    Result result() const;
};
