#pragma once

#include <QString>
#include <array>
#include <cstddef>

// The six option switches of the menu "&Optionen", in the order Editor.ini keeps them.
// Each is read through this enum, so a misspelt switch does not compile.
enum class Switch : std::size_t {
    Men_Umlaute,
    Men_Zeilenumbruch,
    Men_Kleinbuchstaben,
    Men_Voransicht_sofort_loeschen,
    Men_CSS,
    Men_UTF8,
};

inline constexpr std::array<Switch, 6> allSwitches = {
    Switch::Men_Umlaute,
    Switch::Men_Zeilenumbruch,
    Switch::Men_Kleinbuchstaben,
    Switch::Men_Voransicht_sofort_loeschen,
    Switch::Men_CSS,
    Switch::Men_UTF8,
};

// The name of the switch's menu entry.
inline QString switchName(Switch entry) {
    static constexpr std::array<const char*, 6> names = {
        "Men_Umlaute", "Men_Zeilenumbruch", "Men_Kleinbuchstaben", "Men_Voransicht_sofort_loeschen",
        "Men_CSS",     "Men_UTF8",
    };
    return QString::fromLatin1(names[static_cast<std::size_t>(entry)]);
}
