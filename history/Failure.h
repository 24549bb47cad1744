#pragma once
// Why the journal's file could not be read or written, in the player's terms rather than SQLite's:
// the window says the cause in the screens' language and names the file at fault.

#include <string>

namespace varnok::history {

enum class FailureCause {
    None,
    Full,     // no space left (or the file-size limit reached)
    ReadOnly, // the file, a companion or the folder cannot be written (modes, read-only mount)
    Held,     // another program holds the file's lock
    Damaged,  // not a database, or a damaged one
    Other,    // anything else: SQLite's own words are shown beside
};

// From SQLite's (extended) result code and the system's errno of the same failure.
FailureCause CauseOf(int sqliteCode, int systemErrno);

// The first file of the journal at `path` that cannot be written, as the system sees it: the folder
// (nothing new can be made there), the file, its -wal or its -shm; `path` itself when each can be.
std::string FileAtFault(const std::string& path);

} // namespace varnok::history
