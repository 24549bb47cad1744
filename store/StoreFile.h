#pragma once
// Reading the store file, and replacing it so that a failure at any step, or a kill at any moment,
// leaves either the complete old file or the complete new one in place. Every call goes through a
// FileSystem, so that tests can make each step fail with a real errno. Paths are bytes.

#include "store/FileSystem.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace varnok {

enum class FileStep {
    Read,
    Create,
    Write,
    Sync,
    Close,
    ReadBack,
    Compare,
    Rename,
    Keep,
    SyncFolder,
    Lock,
    MakeFolder
};

struct FileFailure {
    FileStep step = FileStep::Read;
    int error = 0;         // errno; 0 when read-back found other bytes than were written, or with `kind`
    mode_t kind = 0;       // the file type (S_IFIFO, S_IFCHR, ...) of a file that is not a regular one
    std::string path = {}; // the file or folder at fault (bytes) when it is not the record itself
};

// The most read of a store file: far beyond any record, and the bound of the memory a load takes.
inline constexpr std::size_t kStoreFileCap = std::size_t{1} << 20;

// Who owns a file and its permissions, to be given to the file that replaces it and to its copies.
struct FileOwner {
    mode_t mode = 0; // permission bits
    uid_t user = 0;
    gid_t group = 0;
};

struct FileContent {
    enum class State { Read, Missing, Failed } state = State::Missing;
    std::string bytes;
    FileFailure failure;
    bool oversize = false; // longer than the cap: `bytes` holds its whole lines within the cap
    off_t size = 0;        // the file's size
    FileOwner owner;       // of the file read
};

// What loads of a file longer than `cap`: its whole lines within the cap, for a line cut short
// could read as another number.
std::string_view WholeLinesWithin(std::string_view bytes, std::size_t cap);

// A regular file, at most `cap` bytes of it. A missing file (or folder) is not a failure: it is a
// new player. Anything else under the name (a pipe, a device, a socket, a folder, a link to nowhere)
// fails without being read: opening does not wait for a writer, and nothing is read to its end.
FileContent ReadWholeFile(FileSystem& fs, const std::string& path, std::size_t cap = kStoreFileCap);

// The file a path names once every symbolic link on the way is followed (the last name itself, when
// it is a link to nowhere). The folder of the path is taken as it is.
std::string FollowLinks(const std::string& path);

struct FileWritten {
    bool inPlace = false;               // the new file is the one under the name
    std::optional<FileFailure> failure; // with inPlace: only the folder could not be synced
};

// Replaces `path` by `bytes`: a temporary file in the same folder is written, synced, closed, read
// back and compared, then renamed over `path`, then the folder is synced. No temporary file is left
// after a failure. The new file takes `owner`'s mode (and owner and group where it may).
FileWritten ReplaceFile(FileSystem& fs, const std::string& path, std::string_view bytes,
                        const FileOwner* owner = nullptr);

// Keeps `bytes` under the first free name of names(1), names(2), ... beside `path`; never replaces a
// file. A hard link takes the name; where links are refused, a rename that replaces nothing.
struct FileKept {
    std::string name;
    std::optional<FileFailure> failure;
};
using KeptNames = std::function<std::string(int n)>;
FileKept KeepCopy(FileSystem& fs, const std::string& path, std::string_view bytes,
                  const FileOwner* owner = nullptr, const KeptNames& names = {});
// path.bak, path.bak2, ...
std::string BackupName(const std::string& path, int n);
// The whole file at `path`, too large to copy from memory, copied under the backup names: a new file
// of its own (a reflink where the file system shares blocks, else a copy read back and compared),
// so that nothing done to the record later reaches the copy. The record itself is never moved.
// Only a write that is about to replace the record makes it, under the store's lock.
FileKept KeepWholeFile(FileSystem& fs, const std::string& path);

// Whether one of the backups of `path` holds exactly `bytes` (or, for an oversize file, exactly what
// the file at `path` holds). A backup that is the record's own inode (a hard link) is no copy.
bool IsKept(FileSystem& fs, const std::string& path, std::string_view bytes, bool wholeFile = false);

// Temporary files beside `path`: under the store's lock, every one is left by a killed write.
void RemoveTemporaries(FileSystem& fs, const std::string& path);

// Makes `folder` and the folders above it that are missing; the failure names the one that could
// not be made.
std::optional<FileFailure> MakeFolders(const std::string& folder);

// The store's advisory lock: flock on path.lock for the whole of one write, so that two games never
// write at once. Another game's write takes milliseconds; one that holds the lock for seconds (a
// stopped process) makes Take fail with EWOULDBLOCK rather than hang this game. The lock file is
// removed while still locked, so that it is left only by a killed game.
class StoreLock {
public:
    static std::optional<StoreLock> Take(const std::string& path, FileFailure& failure);
    StoreLock(StoreLock&& other) noexcept;
    StoreLock& operator=(StoreLock&&) = delete;
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    ~StoreLock();

private:
    StoreLock(std::string name, int fd) : name_(std::move(name)), fd_(fd) {}
    std::string name_;
    int fd_ = -1;
};

} // namespace varnok
