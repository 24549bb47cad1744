#pragma once
// The player's small choices kept beside the record, one file each in the record's folder (Vk/), one
// value on one line: the record's own file and its writers never learn of them. A file is replaced as
// the record is (a checked temporary file renamed over it), so a failed or killed write leaves the old
// choice or the new one. Paths are bytes.

#include "store/FileSystem.h"
#include "store/StoreFile.h"

#include <optional>
#include <string>
#include <string_view>

namespace varnok {

// Far beyond any value kept: what is longer is no choice of ours.
inline constexpr std::size_t kPreferenceCap = 64;

// configFolder/Vk/name; empty when there is no configuration folder to keep it in.
std::string PreferencePath(const std::string& configFolder, const std::string& name);

struct PreferenceRead {
    enum class State { Missing, Read, Failed, Damaged } state = State::Missing;
    std::string value;   // with State::Read: the line, without its line break
    FileFailure failure; // with State::Failed
};

// A missing file is no choice yet. A file that cannot be read, or holds more than one short line of
// printable ASCII, is Failed or Damaged; what it holds is never taken as a value.
PreferenceRead ReadPreference(const std::string& path, FileSystem& fs = FileSystem::Real());

// Keeps `value` (one line of printable ASCII) as the whole file at `path`, making the record's folder
// when it is not there yet. nullopt when the file holds it.
std::optional<FileFailure> WritePreference(const std::string& path, std::string_view value,
                                           FileSystem& fs = FileSystem::Real());

} // namespace varnok
