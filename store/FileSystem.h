#pragma once
// The file-system calls the store makes, one virtual function each, so that a test can make any one
// of them fail with a real errno. Each behaves as its POSIX call: -1 and errno on failure.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace varnok {

class FileSystem {
public:
    FileSystem() = default;
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;
    virtual ~FileSystem() = default;

    virtual int Open(const char* path, int flags, mode_t mode = 0);
    virtual ssize_t Read(int fd, void* buffer, std::size_t size);
    virtual ssize_t Write(int fd, const void* data, std::size_t size);
    virtual int Sync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const char* from, const char* to);
    virtual int Link(const char* from, const char* to);
    virtual int Unlink(const char* path);
    virtual int Stat(int fd, struct stat* status);
    virtual int ChangeMode(int fd, mode_t mode);
    virtual int ChangeOwner(int fd, uid_t owner, gid_t group);
    // rename(2) that fails with EEXIST rather than replace a file under `to`.
    virtual int RenameNoReplace(const char* from, const char* to);
    // Makes the file `to` share the blocks of `from` (a reflink, FICLONE): a copy of its own that
    // costs no space until one of them changes. EOPNOTSUPP or EXDEV where the file system cannot.
    virtual int CloneFile(int to, int from);

    // The real one, shared by every store that is given no other.
    static FileSystem& Real();
};

} // namespace varnok
