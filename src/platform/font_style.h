#pragma once

// The style flags of a printer or screen font.
struct FontStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend bool operator==(const FontStyle&, const FontStyle&) = default;
};
