#pragma once

#include "dialogs/kit/dialog_protocol.h"

// The about box: the program icon, name and version, maker and web address.
class Info : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2700;

    // The caption of `Bez_Version`, which other windows offer as the generator.
    static QString versionText() { return QStringLiteral("Tessilor 3.33"); }

    struct Input {};
    struct Result {};

    explicit Info(const Input& input = {}, QWidget* parent = nullptr);

    Result result() const { return {}; }
};
