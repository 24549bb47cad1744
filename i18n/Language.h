#pragma once
// The language the screens speak. Japanese is the game's own: every text is written in it, and it
// needs no translator. English comes from the translation built from varnok_en.ts and embedded in
// the program. Switching sends every widget a LanguageChange event.

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace varnok {

enum class Language : std::uint8_t { Japanese, English };

// Installs the language's translator (or removes it, for Japanese). False when the translation could
// not be loaded; the screens then stay in Japanese. With Japanese, Qt's own dialogs and buttons are
// put in Japanese too, from Qt's translations where they are installed.
bool UseLanguage(Language language);
Language CurrentLanguage();

// The short names the command line and the preference file use: "ja" and "en".
std::string_view LanguageCode(Language language);
std::optional<Language> LanguageNamed(std::string_view code);

// The translation of a text marked TRANSLATABLE(context, text) in code without Qt; the text itself
// when the screens speak Japanese.
QString Translate(const char* context, std::string_view japanese);
// The same in `language`, whatever the screens speak and before any application exists: for what is
// said before the first window.
QString TranslateTo(Language language, const char* context, std::string_view japanese);

// `make` run in Japanese and then in English, the two texts one under the other: for what must be
// told before the player's language is known (the file that keeps it cannot be read). Each switch
// tells every widget, so it belongs before the first window; the language in use stays as it was.
QString InBothLanguages(const std::function<QString()>& make);

} // namespace varnok
