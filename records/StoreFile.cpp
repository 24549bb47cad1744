/*
 * Does the store's file work through a FileSystem: reading a whole file, replacing it, keeping
 * damaged content under the first free .bak name, and clearing leftover temporaries. ReplaceFile
 * and KeepCopy first write the bytes to a temporary beside the file with WriteChecked, which
 * syncs, closes, reads them back and compares them. They then rename or hard-link that temporary
 * into place and sync the folder. Failures come back as the step that failed and the errno seen
 * there.
 */
#include "records/StoreFile.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <unistd.h>

namespace varnok {
namespace {

// This caps the .bak numbers tried, so a folder crowded with kept copies ends in a Keep failure.
constexpr int kMaxKeptNames = 1000;

std::string Folder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // For example, "/a/b" gives "/a", "/b" gives "/" (a slash at 0 keeps the root), and "b" gives
    // ".".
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
    // It takes errno as it stands, so it must follow the failing call with nothing in between that
    // could change errno.
    return {step, errno};
}

// Reads everything from `fd` into `bytes`.
bool ReadAll(FileSystem& fs, int fd, std::string& bytes) {
    char buffer[4096];
    for (;;) {
        const ssize_t n = fs.Read(fd, buffer, sizeof buffer);
        if (n > 0)
            bytes.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0)
            return true;
        else if (errno != EINTR)
            return false;
    }
}

bool WriteAll(FileSystem& fs, int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = fs.Write(fd, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
        } else if (n == 0) {
            // A write of zero bytes would otherwise loop for ever; ENOSPC gives the caller a
            // reason to report.
            errno = ENOSPC; // no progress and no reason given
            return false;
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

// Writes `bytes` as the new file `name` and checks them; the file is gone again after a failure.
std::optional<FileFailure> WriteChecked(FileSystem& fs, const std::string& name, std::string_view bytes) {
    // O_EXCL refuses a name that already exists, so no file already at that name is ever written
    // over.
    const int fd = fs.Open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0)
        return Failed(FileStep::Create);
    std::optional<FileFailure> failure;
    if (!WriteAll(fs, fd, bytes))
        failure = Failed(FileStep::Write);
    else if (fs.Sync(fd) != 0)
        failure = Failed(FileStep::Sync);
    // Closing can be the first to report a write that did not reach the disk.
    if (fs.Close(fd) != 0 && !failure)
        failure = Failed(FileStep::Close);
    if (!failure) {
        // Reading back through the same FileSystem catches content on disk that differs from what
        // was written.
        const FileContent back = ReadWholeFile(fs, name);
        if (back.state != FileContent::State::Read)
            failure = FileFailure{FileStep::ReadBack, back.failure.error};
        else if (back.bytes != bytes)
            failure = FileFailure{FileStep::Compare, 0};
    }
    if (failure) {
        // errno is kept across the unlink, so it still holds the cause of the failure.
        const int error = errno;
        fs.Unlink(name.c_str());
        errno = error;
    }
    return failure;
}

std::optional<FileFailure> SyncFolder(FileSystem& fs, const std::string& path) {
    // Syncing the folder puts the new entry, whether from a rename or a link, on the disk.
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
    // There is one temporary per process id, so two running processes never share one.
    return TemporaryPrefix(path) + std::to_string(::getpid());
}

std::string KeptName(const std::string& path, int n) {
    return path + ".bak" + (n == 1 ? std::string() : std::to_string(n));
}

} // namespace

FileContent ReadWholeFile(FileSystem& fs, const std::string& path) {
    FileContent content;
    const int fd = fs.Open(path.c_str(), O_RDONLY);
    if (fd < 0) {
        // ENOENT or ENOTDIR means nothing is there, which counts as Missing rather than Failed.
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        content.state = missing ? FileContent::State::Missing : FileContent::State::Failed;
        content.failure = Failed(FileStep::Read);
        return content;
    }
    const bool read = ReadAll(fs, fd, content.bytes);
    // The read error is taken before Close can change errno; when only the close fails, the
    // close's errno is reported.
    const int readError = errno;
    const bool closed = fs.Close(fd) == 0;
    if (!read || !closed) {
        content.state = FileContent::State::Failed;
        content.failure = {FileStep::Read, read ? errno : readError};
        content.bytes.clear();
        return content;
    }
    content.state = FileContent::State::Read;
    return content;
}

FileWritten ReplaceFile(FileSystem& fs, const std::string& path, std::string_view bytes) {
    FileWritten written;
    const std::string temporary = TemporaryName(path);
    fs.Unlink(temporary.c_str()); // one of ours from an earlier process with the same id
    written.failure = WriteChecked(fs, temporary, bytes);
    if (written.failure)
        return written;
    // The rename replaces path in one step: a reader sees either the old file or the complete new
    // one.
    if (fs.Rename(temporary.c_str(), path.c_str()) != 0) {
        written.failure = Failed(FileStep::Rename);
        fs.Unlink(temporary.c_str());
        return written;
    }
    // From here the new file is in place even if the folder sync fails; inPlace is what tells
    // those two cases apart.
    written.inPlace = true;
    written.failure = SyncFolder(fs, path);
    return written;
}

FileKept KeepCopy(FileSystem& fs, const std::string& path, std::string_view bytes) {
    FileKept kept;
    const std::string temporary = TemporaryName(path);
    fs.Unlink(temporary.c_str());
    kept.failure = WriteChecked(fs, temporary, bytes);
    if (kept.failure)
        return kept;
    // A hard link takes the first free name without ever replacing a file there.
    for (int n = 1; n <= kMaxKeptNames && kept.name.empty(); ++n) {
        const std::string name = KeptName(path, n);
        // EEXIST means the name is taken, so the next number is tried; any other error ends the
        // search.
        if (fs.Link(temporary.c_str(), name.c_str()) == 0)
            kept.name = name;
        else if (errno != EEXIST)
            break;
    }
    if (kept.name.empty())
        kept.failure = Failed(FileStep::Keep);
    // The temporary goes whether or not a link was made; a .bak link that was made keeps the
    // content.
    const int error = errno;
    fs.Unlink(temporary.c_str());
    errno = error;
    if (!kept.failure)
        kept.failure = SyncFolder(fs, path);
    if (kept.failure && !kept.name.empty() && kept.failure->step == FileStep::SyncFolder)
        kept.failure.reset(); // the copy is there; only its folder entry may not yet be on the disk
    return kept;
}

// This matches the file name plus ".bak" followed by nothing or by digits only, and compares size
// before reading. A folder that cannot be listed gives no entries, so the result is false.
bool IsKept(FileSystem& fs, const std::string& path, std::string_view bytes) {
    const std::string base = FileName(path) + ".bak";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(path), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(base) || name.find_first_not_of("0123456789", base.size()) != std::string::npos)
            continue;
        std::error_code sizeError;
        if (entry.file_size(sizeError) != bytes.size() || sizeError)
            continue;
        const FileContent kept = ReadWholeFile(fs, entry.path().string());
        if (kept.state == FileContent::State::Read && kept.bytes == bytes)
            return true;
    }
    return false;
}

void RemoveTemporaries(FileSystem& fs, const std::string& path) {
    // Any entry in the folder that starts with this prefix is removed, whichever process left it.
    const std::string prefix = FileName(TemporaryPrefix(path));
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(path), error)) {
        if (entry.path().filename().string().starts_with(prefix))
            fs.Unlink(entry.path().c_str());
    }
}

} // namespace varnok
