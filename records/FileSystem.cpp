/*
 * Passes each file operation straight to its POSIX call or to std::rename, returning that call's
 * result and leaving errno as the call set it. Real() hands out one function-local instance, made
 * on first use.
 */
#include "records/FileSystem.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace varnok {

int FileSystem::Open(const char* path, int flags, mode_t mode) {
    // O_CLOEXEC is added to every open, so programs this process starts never inherit the
    // descriptor.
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

FileSystem& FileSystem::Real() {
    static FileSystem real;
    return real;
}

} // namespace varnok
