#pragma once
// Which language a run of the game speaks: `--language en|ja` for that run alone, otherwise the
// player's last choice on the title screen, kept in the file `language` beside the record, otherwise
// Japanese. The system's locale never counts: Japanese is the game's own language everywhere.

#include "i18n/Language.h"

#include <QStringList>

#include <optional>
#include <string>

namespace varnok {

// What the command line asks for (see CommandLine.h).
struct LanguageOption {
    std::optional<Language> language;
};

// Where the choice is kept for the user's configuration folder ($XDG_CONFIG_HOME/Vk/language).
std::string LanguagePreferencePath();
std::string LanguagePreferencePath(const std::string& configFolder);

// The language the file at `path` holds: Japanese when it is missing; Japanese with a message on
// standard error when it cannot be read or holds anything but "en" or "ja". The file is only read.
Language StoredLanguage(const std::string& path);

// The language a run starts in: the command line's, else the file's (read only then), else Japanese.
Language StartLanguage(const LanguageOption& option, const std::string& path);

// Keeps `language` in the file at `path`; a failure says so on standard error and changes nothing
// else (the game goes on in the language the player chose).
bool StoreLanguage(const std::string& path, Language language);

} // namespace varnok
