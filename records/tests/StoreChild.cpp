// A process that saves, for tests that must fault a real save from outside: a file-size limit, a
// full file system, a kill at any moment. Like the game, it ignores SIGXFSZ.
//   store_child save <config folder> <n> [file-size limit]   exit 0 when saved, 1 when not
//   store_child clear <config folder> [file-size limit]      CLEAR's write of zeros
//   store_child loop <config folder>                         saves n, n + 1, ... until killed
#include "NumberedRecord.h"

#include "records/SettingsStore.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

using varnok::GameState;

namespace {

void LimitFileSize(const char* bytes) {
    const rlimit limit{std::strtoul(bytes, nullptr, 10), RLIM_INFINITY};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        std::perror("setrlimit");
        std::exit(2);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    std::signal(SIGXFSZ, SIG_IGN);
    if (argc < 3)
        return 2;
    const std::string action = argv[1];
    const varnok::SettingsStore store(QString::fromLocal8Bit(argv[2]));
    if (action == "save" && argc >= 4) {
        if (argc >= 5)
            LimitFileSize(argv[4]);
        return store.SaveData(NumberedRecord(std::atoi(argv[3]))).Saved() ? 0 : 1;
    }
    if (action == "clear") {
        if (argc >= 4)
            LimitFileSize(argv[3]);
        return store.SaveStatistics(GameState{}).Saved() ? 0 : 1;
    }
    if (action == "loop") {
        GameState loaded;
        store.LoadData(loaded);
        std::puts("ready");
        std::fflush(stdout);
        for (varnok::Amount n = loaded.Money + 1;; ++n)
            store.SaveData(NumberedRecord(n));
    }
    return 2;
}
