// Preloaded into a child process: every hard link is refused as FAT and exFAT refuse them, so that
// the store's fall-back to a plain copy runs against the real C library's other calls.
#include <cerrno>
#include <fcntl.h>

extern "C" int link(const char*, const char*) {
    errno = EPERM;
    return -1;
}

extern "C" int linkat(int, const char*, int, const char*, int) {
    errno = EPERM;
    return -1;
}
