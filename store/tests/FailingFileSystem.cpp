/*
 * Wraps the real file system so that one chosen operation fails on its n-th call with a chosen
 * errno. Each override asks Fails first and forwards to FileSystem only when it says no. Call
 * counts are kept per operation for the object's whole life, so they span several store operations
 * run through the same object.
 */
#include "FailingFileSystem.h"

#include <cerrno>
#include <unistd.h>

const char* FileCallName(FileCall call) {
    // The names must stay in the order of the FileCall enumerators.
    constexpr const char* kNames[] = {"open", "read", "write", "fsync", "close", "rename", "link", "unlink"};
    return kNames[static_cast<int>(call)];
}

bool FailingFileSystem::Fails(FileCall call) {
    // Every call is counted, even when it is not the failing operation. With nth 2 and always set,
    // calls 2, 3 and later fail; without always, only call 2 fails.
    const int n = ++calls_[static_cast<std::size_t>(call)];
    if (call != call_ || nth_ == 0 || (always_ ? n < nth_ : n != nth_))
        return false;
    fired_ = true;
    errno = error_;
    return true;
}

int FailingFileSystem::Open(const char* path, int flags, mode_t mode) {
    return Fails(FileCall::Open) ? -1 : FileSystem::Open(path, flags, mode);
}

ssize_t FailingFileSystem::Read(int fd, void* buffer, std::size_t size) {
    return Fails(FileCall::Read) ? -1 : FileSystem::Read(fd, buffer, size);
}

ssize_t FailingFileSystem::Write(int fd, const void* data, std::size_t size) {
    return Fails(FileCall::Write) ? -1 : FileSystem::Write(fd, data, size);
}

int FailingFileSystem::Sync(int fd) {
    return Fails(FileCall::Sync) ? -1 : FileSystem::Sync(fd);
}

// A failing close still releases the descriptor, as close(2) does.
int FailingFileSystem::Close(int fd) {
    if (Fails(FileCall::Close)) {
        // errno is saved because the real close may overwrite it.
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return FileSystem::Close(fd);
}

int FailingFileSystem::Rename(const char* from, const char* to) {
    return Fails(FileCall::Rename) ? -1 : FileSystem::Rename(from, to);
}

int FailingFileSystem::Link(const char* from, const char* to) {
    return Fails(FileCall::Link) ? -1 : FileSystem::Link(from, to);
}

int FailingFileSystem::Unlink(const char* path) {
    return Fails(FileCall::Unlink) ? -1 : FileSystem::Unlink(path);
}
