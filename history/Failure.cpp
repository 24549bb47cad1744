/*
 * Turns a failed SQLite call and its errno into a cause the player can act on, and finds which
 * folder or journal file blocks writing.
 */
#include "history/Failure.h"

#include <sqlite3.h>

#include <cerrno>
#include <unistd.h>

namespace varnok::history {

FailureCause CauseOf(int sqliteCode, int systemErrno) {
    // errno is tested first: an SQLite I/O error with errno ENOSPC becomes Full.
    switch (systemErrno) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FailureCause::Full;
    case EROFS:
    case EACCES:
    case EPERM:
        return FailureCause::ReadOnly;
    default:
        break;
    }
    // The low byte is the primary code, so extended codes fall into their primary's case.
    switch (sqliteCode & 0xff) {
    case SQLITE_OK:
        return FailureCause::None;
    case SQLITE_FULL:
        return FailureCause::Full;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return FailureCause::ReadOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return FailureCause::Held;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return FailureCause::Damaged;
    default:
        return FailureCause::Other;
    }
}

std::string FileAtFault(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // "db" gives ".", "/db" gives "/", "a/b/db" gives "a/b".
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    if (::access(folder.c_str(), W_OK) != 0)
        return folder;
    // A companion that does not exist is not at fault.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::string file = path + suffix;
        if (::access(file.c_str(), F_OK) == 0 && ::access(file.c_str(), W_OK) != 0)
            return file;
    }
    return path;
}

} // namespace varnok::history
