#pragma once

// Lengths on screen in twips (1/1440 inch), converted with the screen's logical DPI.
inline constexpr double TwipsPerInch = 1440.0;

int twipsToPixels(double twips, double dpi);
double pixelsToTwips(int pixels, double dpi);
