/*
 * Forwards each FileSystem member straight to its POSIX or C library call, returning the call's
 * result and leaving errno as the call set it. Real hands out one shared instance.
 */
#include "store/FileSystem.h"

#include <cstdio>
#include <fcntl.h>
#include <linux/fs.h> // FICLONE
#include <stdio.h>    // renameat2
#include <sys/ioctl.h>
#include <unistd.h>

namespace varnok {

int FileSystem::Open(const char* path, int flags, mode_t mode) {
    // Every descriptor is opened close-on-exec, whatever flags the caller passes.
    return ::open(path, flags | O_CLOEXEC, mode);
}

ssize_t FileSystem::Read(int fd, void* buffer, std::size_t size) {
    return ::read(fd, buffer, size);
}

ssize_t FileSystem::Write(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}

int FileSystem::Sync(int fd) {
    return ::fsync(fd);
}

int FileSystem::Close(int fd) {
    return ::close(fd);
}

int FileSystem::Rename(const char* from, const char* to) {
    return std::rename(from, to);
}

int FileSystem::Link(const char* from, const char* to) {
    return ::link(from, to);
}

int FileSystem::Unlink(const char* path) {
    return ::unlink(path);
}

int FileSystem::Stat(int fd, struct stat* status) {
    return ::fstat(fd, status);
}

int FileSystem::ChangeMode(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}

int FileSystem::ChangeOwner(int fd, uid_t owner, gid_t group) {
    return ::fchown(fd, owner, group);
}

int FileSystem::RenameNoReplace(const char* from, const char* to) {
    // AT_FDCWD on both sides resolves relative paths against the current directory, as rename
    // does.
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

int FileSystem::CloneFile(int to, int from) {
    // FICLONE is issued on the destination descriptor with the source as its argument, which is
    // why `to` comes first.
    return ::ioctl(to, FICLONE, from);
}

FileSystem& FileSystem::Real() {
    // This is a function-local static, built once on first use, even when the first calls come at
    // the same time.
    static FileSystem real;
    return real;
}

} // namespace varnok
