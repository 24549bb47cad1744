#pragma once
// The real file system, except that the n-th call of one operation fails with a chosen errno, as a
// full disk, a failing disk or a refused permission would make it fail.

#include "store/FileSystem.h"

#include <array>
#include <string>

enum class FileCall { Open, Read, Write, Sync, Close, Rename, Link, Unlink, Count };

const char* FileCallName(FileCall call);

class FailingFileSystem : public varnok::FileSystem {
public:
    // nth counts from 1; 0 never fails. With `always`, every call from the n-th on fails.
    FailingFileSystem(FileCall call = FileCall::Count, int nth = 0, int error = 0, bool always = false)
        : call_(call), nth_(nth), error_(error), always_(always) {}

    int Open(const char* path, int flags, mode_t mode) override;
    ssize_t Read(int fd, void* buffer, std::size_t size) override;
    ssize_t Write(int fd, const void* data, std::size_t size) override;
    int Sync(int fd) override;
    int Close(int fd) override;
    int Rename(const char* from, const char* to) override;
    int Link(const char* from, const char* to) override;
    int Unlink(const char* path) override;

    bool Fired() const { return fired_; }

private:
    bool Fails(FileCall call);

    FileCall call_;
    int nth_;
    int error_;
    bool always_;
    bool fired_ = false;
    std::array<int, static_cast<std::size_t>(FileCall::Count)> calls_{};
};
