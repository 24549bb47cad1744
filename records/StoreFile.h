#pragma once
// Reading the store file whole, and replacing it so that a failure at any step, or a kill at any
// moment, leaves either the complete old file or the complete new one in place. Every call goes
// through a FileSystem, so that tests can make each step fail with a real errno.

#include "records/FileSystem.h"

#include <optional>
#include <string>
#include <string_view>

namespace varnok {

enum class FileStep { Read, Create, Write, Sync, Close, ReadBack, Compare, Rename, Keep, SyncFolder };

struct FileFailure {
    FileStep step = FileStep::Read;
    int error = 0; // errno; 0 when read-back found other bytes than were written
};

struct FileContent {
    enum class State { Read, Missing, Failed } state = State::Missing;
    std::string bytes;
    FileFailure failure;
};

// The whole file. A missing file (or folder) is not a failure: it is a new player.
FileContent ReadWholeFile(FileSystem& fs, const std::string& path);

struct FileWritten {
    bool inPlace = false;               // the new file is the one under the name
    std::optional<FileFailure> failure; // with inPlace: only the folder could not be synced
};

// Replaces `path` by `bytes`: a temporary file in the same folder is written, synced, closed, read
// back and compared, then renamed over `path`, then the folder is synced. No temporary file is left
// after a failure.
FileWritten ReplaceFile(FileSystem& fs, const std::string& path, std::string_view bytes);

// Keeps `bytes` under the first free name of path.bak, path.bak2, ...; never replaces a file.
struct FileKept {
    std::string name;
    std::optional<FileFailure> failure;
};
FileKept KeepCopy(FileSystem& fs, const std::string& path, std::string_view bytes);

// Whether one of the kept copies of `path` holds exactly `bytes`.
bool IsKept(FileSystem& fs, const std::string& path, std::string_view bytes);

// Temporary files that a killed write left beside `path`.
void RemoveTemporaries(FileSystem& fs, const std::string& path);

} // namespace varnok
