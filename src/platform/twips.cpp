/*
 * Converts twips to pixels, rounded to nearest, and back; a non-positive dpi gives 0 twips.
 */
#include "platform/twips.h"

#include <cmath>

int twipsToPixels(double twips, double dpi) {
    return int(std::lround(twips * dpi / TwipsPerInch));
}

double pixelsToTwips(int pixels, double dpi) {
    return dpi > 0 ? pixels * TwipsPerInch / dpi : 0;
}
