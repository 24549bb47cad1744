#include "store/StoreFile.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/file.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace varnok {
namespace {

constexpr int kMaxKeptNames = 1000;
constexpr std::size_t kChunk = std::size_t{64} * 1024;

std::string Folder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

std::string FileName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string TemporaryPrefix(const std::string& path) {
    return path + ".tmp-";
}

FileFailure Failed(FileStep step) {
    return {step, errno};
}

// Hard links refused by the file system itself (FAT, exFAT), not by a permission.
bool LinksRefused(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK;
}

// Reads from `fd` into `bytes` until the end or until `limit` bytes are there.
bool ReadUpTo(FileSystem& fs, int fd, std::string& bytes, std::size_t limit) {
    while (bytes.size() < limit) {
        const std::size_t have = bytes.size();
        bytes.resize(have + std::min(kChunk, limit - have));
        const ssize_t n = fs.Read(fd, bytes.data() + have, bytes.size() - have);
        bytes.resize(have + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
        if (n == 0)
            return true;
        if (n < 0 && errno != EINTR)
            return false;
    }
    return true;
}

bool WriteAll(FileSystem& fs, int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = fs.Write(fd, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
        } else if (n == 0) {
            errno = ENOSPC; // no progress and no reason given
            return false;
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

// Gives the new file the old one's owner and mode. Neither is a reason to fail: a player may not
// give a file away, and the new file then stays the player's own.
void TakeOwner(FileSystem& fs, int fd, const FileOwner* owner) {
    if (owner == nullptr)
        return;
    const int error = errno;
    fs.ChangeOwner(fd, owner->user, owner->group);
    fs.ChangeMode(fd, owner->mode);
    errno = error;
}

// Writes `bytes` as the new file `name` and checks them; the file is gone again after a failure.
std::optional<FileFailure> WriteChecked(FileSystem& fs, const std::string& name, std::string_view bytes,
                                        const FileOwner* owner) {
    const int fd = fs.Open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0)
        return Failed(FileStep::Create);
    TakeOwner(fs, fd, owner);
    std::optional<FileFailure> failure;
    if (!WriteAll(fs, fd, bytes))
        failure = Failed(FileStep::Write);
    else if (fs.Sync(fd) != 0)
        failure = Failed(FileStep::Sync);
    // Closing can be the first to report a write that did not reach the disk.
    if (fs.Close(fd) != 0 && !failure)
        failure = Failed(FileStep::Close);
    if (!failure) {
        const FileContent back = ReadWholeFile(fs, name, bytes.size());
        if (back.state != FileContent::State::Read)
            failure = FileFailure{FileStep::ReadBack, back.failure.error};
        else if (back.oversize || back.bytes != bytes)
            failure = FileFailure{FileStep::Compare, 0};
    }
    if (failure) {
        const int error = errno;
        fs.Unlink(name.c_str());
        errno = error;
    }
    return failure;
}

std::optional<FileFailure> SyncFolder(FileSystem& fs, const std::string& path) {
    const int fd = fs.Open(Folder(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return Failed(FileStep::SyncFolder);
    std::optional<FileFailure> failure;
    if (fs.Sync(fd) != 0)
        failure = Failed(FileStep::SyncFolder);
    if (fs.Close(fd) != 0 && !failure)
        failure = Failed(FileStep::SyncFolder);
    return failure;
}

std::string TemporaryName(const std::string& path) {
    return TemporaryPrefix(path) + std::to_string(::getpid());
}

// Moves `from` to `to` without replacing a file there. A file system that knows no such rename
// gets a look first and a plain rename.
int MoveToFreeName(FileSystem& fs, const std::string& from, const std::string& to) {
    if (fs.RenameNoReplace(from.c_str(), to.c_str()) == 0)
        return 0;
    if (errno != EINVAL)
        return -1;
    struct stat there {};
    if (::lstat(to.c_str(), &there) == 0) {
        errno = EEXIST;
        return -1;
    }
    return fs.Rename(from.c_str(), to.c_str());
}

// Whether the files at `a` and `b` hold the same bytes, read a chunk at a time.
bool SameContent(FileSystem& fs, const std::string& a, const std::string& b) {
    const int fdA = fs.Open(a.c_str(), O_RDONLY | O_NONBLOCK);
    const int fdB = fdA < 0 ? -1 : fs.Open(b.c_str(), O_RDONLY | O_NONBLOCK);
    bool same = fdA >= 0 && fdB >= 0;
    while (same) {
        std::string chunkA, chunkB;
        if (!ReadUpTo(fs, fdA, chunkA, kChunk) || !ReadUpTo(fs, fdB, chunkB, kChunk) || chunkA != chunkB)
            same = false;
        else if (chunkA.empty())
            break;
    }
    if (fdB >= 0)
        fs.Close(fdB);
    if (fdA >= 0)
        fs.Close(fdA);
    return same;
}

// Gives `from` the first free name of names(1), names(2), ... without ever replacing a file there: a
// hard link, or where the file system refuses links (FAT, exFAT), a move. Empty when none was had.
std::string TakeFreeName(FileSystem& fs, const std::string& from, const KeptNames& names, bool& moved) {
    for (int n = 1; n <= kMaxKeptNames; ++n) {
        std::string name = names(n); // not const: returned, it moves
        int result = fs.Link(from.c_str(), name.c_str());
        if (result != 0 && LinksRefused(errno)) {
            result = MoveToFreeName(fs, from, name);
            moved = result == 0;
        }
        if (result == 0)
            return name;
        if (errno != EEXIST)
            break;
    }
    return {};
}

// Copies the whole file `from` to the new file `to`: a reflink where the file system has one, else
// a copy a chunk at a time; then synced, closed and compared with `from`. `to` is gone after a
// failure.
std::optional<FileFailure> CopyChecked(FileSystem& fs, const std::string& from, const std::string& to) {
    const int source = fs.Open(from.c_str(), O_RDONLY | O_NONBLOCK);
    if (source < 0)
        return Failed(FileStep::Read);
    struct stat status {};
    if (fs.Stat(source, &status) != 0 || !S_ISREG(status.st_mode)) {
        const FileFailure failure = Failed(FileStep::Read);
        fs.Close(source);
        return failure;
    }
    const int fd = fs.Open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0) {
        const FileFailure failure = Failed(FileStep::Create);
        fs.Close(source);
        return failure;
    }
    const FileOwner owner{status.st_mode & 07777, status.st_uid, status.st_gid};
    TakeOwner(fs, fd, &owner);
    std::optional<FileFailure> failure;
    if (fs.CloneFile(fd, source) != 0) {
        std::string chunk;
        while (!failure) {
            chunk.clear();
            if (!ReadUpTo(fs, source, chunk, kChunk))
                failure = Failed(FileStep::Read);
            else if (chunk.empty())
                break;
            else if (!WriteAll(fs, fd, chunk))
                failure = Failed(FileStep::Write);
        }
    }
    if (!failure && fs.Sync(fd) != 0)
        failure = Failed(FileStep::Sync);
    if (fs.Close(fd) != 0 && !failure)
        failure = Failed(FileStep::Close);
    fs.Close(source);
    if (!failure && !SameContent(fs, from, to))
        failure = FileFailure{FileStep::Compare, 0};
    if (failure) {
        const int error = errno;
        fs.Unlink(to.c_str());
        errno = error;
    }
    return failure;
}

// The copy is in place: a folder that cannot be synced only leaves its entry off the disk a while.
void SyncKept(FileSystem& fs, const std::string& path) {
    const int error = errno;
    SyncFolder(fs, path);
    errno = error;
}

} // namespace

std::string_view WholeLinesWithin(std::string_view bytes, std::size_t cap) {
    if (bytes.size() <= cap)
        return bytes;
    const std::size_t lastLine = bytes.substr(0, cap).rfind('\n');
    return bytes.substr(0, lastLine == std::string_view::npos ? 0 : lastLine + 1);
}

FileContent ReadWholeFile(FileSystem& fs, const std::string& path, std::size_t cap) {
    FileContent content;
    content.state = FileContent::State::Failed;
    // Without O_NONBLOCK, opening a pipe would wait for a writer that never comes.
    const int fd = fs.Open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        content.failure = Failed(FileStep::Read);
        struct stat status {};
        if (errno == ENOENT || errno == ENOTDIR) {
            // A link to nowhere is a record that cannot be reached, not a new player.
            const bool link = ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
            if (!link)
                content.state = FileContent::State::Missing;
        } else if (errno == ENXIO && ::stat(path.c_str(), &status) == 0) { // a socket
            content.failure = {FileStep::Read, 0, status.st_mode & S_IFMT};
        }
        return content;
    }
    struct stat status {};
    if (fs.Stat(fd, &status) != 0) {
        content.failure = Failed(FileStep::Read);
    } else if (S_ISDIR(status.st_mode)) {
        content.failure = {FileStep::Read, EISDIR};
    } else if (!S_ISREG(status.st_mode)) {
        content.failure = {FileStep::Read, 0, status.st_mode & S_IFMT};
    } else {
        content.size = status.st_size;
        content.owner = {status.st_mode & 07777, status.st_uid, status.st_gid};
        if (ReadUpTo(fs, fd, content.bytes, cap + 1))
            content.state = FileContent::State::Read;
        else
            content.failure = Failed(FileStep::Read);
    }
    const int readError = errno;
    if (fs.Close(fd) != 0 && content.state == FileContent::State::Read) {
        content.state = FileContent::State::Failed;
        content.failure = Failed(FileStep::Read);
    }
    errno = readError;
    if (content.state != FileContent::State::Read) {
        content.bytes.clear();
        return content;
    }
    if (content.bytes.size() > cap) {
        content.oversize = true;
        content.bytes.resize(WholeLinesWithin(content.bytes, cap).size());
        content.bytes.shrink_to_fit();
    }
    return content;
}

std::string FollowLinks(const std::string& path) {
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) { // as many as the kernel follows
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            break;
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n <= 0)
            break;
        target.resize(static_cast<std::size_t>(n));
        if (target.front() != '/')
            target.insert(0, Folder(current) + '/');
        current = std::move(target);
    }
    return current;
}

FileWritten ReplaceFile(FileSystem& fs, const std::string& path, std::string_view bytes,
                        const FileOwner* owner) {
    FileWritten written;
    const std::string temporary = TemporaryName(path);
    fs.Unlink(temporary.c_str()); // one of ours from an earlier process with the same id
    written.failure = WriteChecked(fs, temporary, bytes, owner);
    if (written.failure)
        return written;
    if (fs.Rename(temporary.c_str(), path.c_str()) != 0) {
        written.failure = Failed(FileStep::Rename);
        fs.Unlink(temporary.c_str());
        return written;
    }
    written.inPlace = true;
    written.failure = SyncFolder(fs, path);
    return written;
}

std::string BackupName(const std::string& path, int n) {
    return path + ".bak" + (n == 1 ? std::string() : std::to_string(n));
}

FileKept KeepCopy(FileSystem& fs, const std::string& path, std::string_view bytes, const FileOwner* owner,
                  const KeptNames& names) {
    const KeptNames& nameOf = names ? names : KeptNames([&](int n) { return BackupName(path, n); });
    FileKept kept;
    const std::string temporary = TemporaryName(path);
    fs.Unlink(temporary.c_str());
    kept.failure = WriteChecked(fs, temporary, bytes, owner);
    if (kept.failure)
        return kept;
    // The checked temporary file takes the first free name: linked, or moved where links are refused.
    bool moved = false;
    kept.name = TakeFreeName(fs, temporary, nameOf, moved);
    if (kept.name.empty())
        kept.failure = Failed(FileStep::Keep);
    const int error = errno;
    if (!moved)
        fs.Unlink(temporary.c_str());
    errno = error;
    if (!kept.failure)
        SyncKept(fs, path);
    return kept;
}

FileKept KeepWholeFile(FileSystem& fs, const std::string& path) {
    FileKept kept;
    const std::string temporary = TemporaryName(path);
    fs.Unlink(temporary.c_str());
    kept.failure = CopyChecked(fs, path, temporary);
    if (kept.failure)
        return kept;
    bool moved = false;
    kept.name = TakeFreeName(
        fs, temporary, [&](int n) { return BackupName(path, n); }, moved);
    if (kept.name.empty())
        kept.failure = Failed(FileStep::Keep);
    const int error = errno;
    if (!moved)
        fs.Unlink(temporary.c_str());
    errno = error;
    if (!kept.failure)
        SyncKept(fs, path);
    return kept;
}

bool IsKept(FileSystem& fs, const std::string& path, std::string_view bytes, bool wholeFile) {
    const std::string base = FileName(path) + ".bak";
    std::error_code error;
    const std::uintmax_t size = wholeFile ? std::filesystem::file_size(path, error) : bytes.size();
    if (error)
        return false;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(path), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(base) || name.find_first_not_of("0123456789", base.size()) != std::string::npos)
            continue;
        std::error_code sizeError;
        if (entry.file_size(sizeError) != size || sizeError)
            continue;
        if (wholeFile) {
            // A hard link of the record is emptied with it: only a file of its own is a copy.
            if (!std::filesystem::equivalent(entry.path(), path, sizeError) && !sizeError &&
                SameContent(fs, entry.path().string(), path))
                return true;
            continue;
        }
        const FileContent kept = ReadWholeFile(fs, entry.path().string(), bytes.size());
        if (kept.state == FileContent::State::Read && !kept.oversize && kept.bytes == bytes)
            return true;
    }
    return false;
}

void RemoveTemporaries(FileSystem& fs, const std::string& path) {
    const std::string prefix = FileName(TemporaryPrefix(path));
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(path), error)) {
        if (entry.path().filename().string().starts_with(prefix))
            fs.Unlink(entry.path().c_str());
    }
}

std::optional<FileFailure> MakeFolders(const std::string& folder) {
    std::string made;
    std::size_t from = 0;
    while (from <= folder.size()) {
        std::size_t slash = folder.find('/', from);
        if (slash == std::string::npos)
            slash = folder.size();
        made = folder.substr(0, slash);
        from = slash + 1;
        if (made.empty() || made.back() == '/')
            continue;
        if (::mkdir(made.c_str(), 0777) == 0)
            continue;
        const int error = errno;
        struct stat status {};
        if (error == EEXIST && ::stat(made.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
            continue;
        return FileFailure{FileStep::MakeFolder, error == EEXIST ? ENOTDIR : error, 0, made};
    }
    return std::nullopt;
}

std::optional<StoreLock> StoreLock::Take(const std::string& path, FileFailure& failure) {
    const std::string name = path + ".lock";
    constexpr int kWaits = 2500; // of 2 ms each: a write takes milliseconds
    for (int waits = 0; waits < kWaits;) {
        const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            failure = Failed(FileStep::Lock);
            failure.path = name;
            return std::nullopt;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error != EWOULDBLOCK && error != EINTR)
                return StoreLock(name, fd); // a file system without locks: as safe as it can be
            ::close(fd);
            ++waits;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        // The game that held the lock may have removed the name: only the file under it counts.
        struct stat held {
        }, named{};
        if (::fstat(fd, &held) == 0 && ::stat(name.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino)
            return StoreLock(name, fd);
        ::close(fd);
    }
    failure = {FileStep::Lock, EWOULDBLOCK, 0, name};
    return std::nullopt;
}

StoreLock::StoreLock(StoreLock&& other) noexcept : name_(std::move(other.name_)), fd_(other.fd_) {
    other.fd_ = -1;
}

StoreLock::~StoreLock() {
    if (fd_ < 0)
        return;
    const int error = errno;
    ::unlink(name_.c_str()); // while still locked: whoever waits on this file will look again
    ::close(fd_);
    errno = error;
}

} // namespace varnok
