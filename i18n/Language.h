#pragma once
// The language the screens speak. Japanese is the game's own: every text is written in it, and it
// needs no translator. English comes from the translation built from varnok_en.ts and embedded in
// the program. Switching sends every widget a LanguageChange event.

#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

namespace varnok {

enum class Language : std::uint8_t { Japanese, English };

// Installs the language's translator (or removes it, for Japanese). False when the translation could
// not be loaded; the screens then stay in Japanese.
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

} // namespace varnok
