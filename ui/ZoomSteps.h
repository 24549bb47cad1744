#pragma once
// The zoom steps every scaled window goes through with the zoom keys, and the step a first start
// picks for the screen it meets. Plain numbers: no widgets.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace varnok {

inline constexpr std::array kZoomSteps{1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

// The step after or before `zoom` (the nearest step when `zoom` is none); the last or first stays.
double ZoomIn(double zoom);
double ZoomOut(double zoom);

// The zoom of a first start: 1 unless a window `windowHeight` pixels high at 1x would take less than
// 40 % of `availableHeight`; then the largest step that keeps it within 60 %.
double FirstZoom(int windowHeight, int availableHeight);

// As a preference file keeps a step ("1.25"), and back; nullopt for anything but a step.
std::string ZoomText(double zoom);
std::optional<double> ZoomNamed(std::string_view text);

// A length of the 1x layout at `zoom`, to the nearest pixel.
int ZoomedLength(int length, double zoom);
// A font's pixel size at `zoom`, rounded down: a text never grows faster than the room it was given.
int ZoomedFontPixels(int pixels, double zoom);

} // namespace varnok
