#pragma once
// Where this user's files live, as the environment spells them: byte strings, not text. A home named
// in another encoding than UTF-8 (EUC-JP, say) must be reached by its own bytes; decoding it to a
// QString and back would change them. Paths built here go to the POSIX calls as they are; a QString
// of one is for showing only (DisplayPath).
//   - HOME, or when it is unset or empty the password database's home of this user.
//   - XDG_CONFIG_HOME and XDG_DATA_HOME count only when absolute; a relative or empty one is ignored,
//     as the base-directory rules say, for <home>/.config and <home>/.local/share.

#include <QString>

#include <optional>
#include <string>

namespace varnok {

// The user's home folder; nullopt when neither HOME nor the password database names one.
std::optional<std::string> HomeFolder();
// The folder for configuration ($XDG_CONFIG_HOME) and for data ($XDG_DATA_HOME).
std::optional<std::string> ConfigFolder();
std::optional<std::string> DataFolder();
// The folders for state ($XDG_STATE_HOME, ~/.local/state) and cache ($XDG_CACHE_HOME, ~/.cache).
std::optional<std::string> StateFolder();
std::optional<std::string> CacheFolder();

// `folder` + "/" + `name`, without doubling a slash.
std::string JoinPath(const std::string& folder, const std::string& name);

// A path for a message: UTF-8 as it is, any byte that is not part of UTF-8 as \xNN.
QString DisplayPath(const std::string& bytes);

} // namespace varnok
