#pragma once
// Whether a font draws the Japanese the screens show. Without one every label is boxes, and a
// message in Japanese would be boxes too: the game says so in English and plays on.

class QWidget;

namespace varnok {

// The kana and kanji of the screens' names and captions, drawn by the screens' font or a fallback
// that Qt finds for Japanese. (Signs such as ♪ come from any fallback font and are not asked for.)
bool JapaneseFontFound();

// Once per run, when no such font is found: one line on standard error and a box over `parent` that
// does not hold up the game, naming the package that brings the font.
void TellOfMissingJapaneseFont(QWidget* parent);

inline constexpr char kNoJapaneseFontText[] =
    "Varnok: no font for Japanese text was found, so the game's texts show as boxes. "
    "Install the package fonts-ipafont-gothic (sudo apt install fonts-ipafont-gothic).";

} // namespace varnok
