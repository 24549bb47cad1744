/*
 * Steps a zoom along the fixed list, picks a first-start zoom from the screen's height, turns
 * steps into text and back, and scales lengths and font sizes.
 */
#include "ui/ZoomSteps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace varnok {
namespace {

std::size_t NearestStep(double zoom) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < kZoomSteps.size(); ++i)
        if (std::abs(kZoomSteps[i] - zoom) < std::abs(kZoomSteps[best] - zoom))
            best = i;
    return best;
}

} // namespace

double ZoomIn(double zoom) {
    for (const double step : kZoomSteps)
        if (step > zoom + 1e-9)
            return step;
    return kZoomSteps.back();
}

double ZoomOut(double zoom) {
    for (auto step = kZoomSteps.rbegin(); step != kZoomSteps.rend(); ++step)
        if (*step < zoom - 1e-9)
            return *step;
    return kZoomSteps.front();
}

double FirstZoom(int windowHeight, int availableHeight) {
    // Height 480 on 1440 is under 40 %; 480 times the step must stay within 864, so the step is
    // 1.75.
    if (availableHeight <= 0 || windowHeight * 10 >= availableHeight * 4)
        return 1.0;
    double chosen = 1.0;
    for (const double step : kZoomSteps)
        if (windowHeight * step <= availableHeight * 0.6)
            chosen = step;
    return chosen;
}

std::string ZoomText(double zoom) {
    char text[16];
    // %g writes 1.25 as "1.25" and 2.0 as "2".
    std::snprintf(text, sizeof text, "%g", kZoomSteps[NearestStep(zoom)]);
    return text;
}

std::optional<double> ZoomNamed(std::string_view text) {
    for (const double step : kZoomSteps)
        if (ZoomText(step) == text)
            return step;
    return std::nullopt;
}

int ZoomedLength(int length, double zoom) {
    return static_cast<int>(std::lround(length * zoom));
}

int ZoomedFontPixels(int pixels, double zoom) {
    // 9 pixels at 1.25 is 11.25, so 11; the epsilon keeps a product just under a whole number from
    // dropping a pixel, and max keeps at least 1.
    return std::max(1, static_cast<int>(std::floor(pixels * zoom + 1e-9)));
}

} // namespace varnok
