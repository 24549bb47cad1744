#pragma once
// Labels that show a picture file as sharp as their screen allows, and follow their window when it
// moves to a screen with another device pixel ratio.

class QEvent;
class QLabel;
class QString;
class QWidget;

namespace varnok {

// Shows `file` (its 1x name; empty shows nothing) on the label, at the scale of the label's screen.
void ShowPicture(QLabel* label, const QString& file);

// Loads every picture shown with ShowPicture inside `window` again, for the window's current ratio
// and scale.
void RefreshPictures(QWidget* window);

// Whether the event tells a widget that its device pixel ratio may have changed.
bool IsPixelRatioChange(const QEvent* event);

} // namespace varnok
