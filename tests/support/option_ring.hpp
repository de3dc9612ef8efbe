#pragma once
// Whether an option button, as drawn, shows its whole round indicator.

#include <QImage>
#include <algorithm>

namespace kesora::testing {

inline bool DarkPixel(QRgb pixel) { return qGray(pixel) < 150; }
inline bool WhitePixel(QRgb pixel) { return qGray(pixel) > 235; }

// The disc's middle column (the longest white run among the button's first
// columns) has ring above and below its white: a clipped indicator loses the
// ring at the top and bottom there, though its sides may still show.
inline bool ShowsWholeRing(const QImage& button) {
    int bestX = -1, bestTop = 0, bestLength = 0;
    for (int x = 0; x < std::min(button.width(), 16); ++x) {
        for (int y = 0; y < button.height();) {
            if (!WhitePixel(button.pixelColor(x, y).rgb())) {
                ++y;
                continue;
            }
            const int top = y;
            while (y < button.height() && WhitePixel(button.pixelColor(x, y).rgb())) ++y;
            if (y - top > bestLength) bestX = x, bestTop = top, bestLength = y - top;
        }
    }
    if (bestX < 0 || bestLength < 3) return false;
    const auto darkBetween = [&](int from, int to) {
        for (int y = from; y < to; ++y)
            if (DarkPixel(button.pixelColor(bestX, y).rgb())) return true;
        return false;
    };
    return darkBetween(0, bestTop) && darkBetween(bestTop + bestLength, button.height());
}

}  // namespace kesora::testing
