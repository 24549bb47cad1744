// A process that saves, for tests that must fault a real save from outside: a file-size limit, a
// full file system, a kill at any moment. Like the game, it ignores SIGXFSZ.
//   store_child save <config folder> <n> [file-size limit]   exit 0 when saved, 1 when not
//   store_child clear <config folder> [file-size limit]      CLEAR's write of zeros
//   store_child loop <config folder>                         saves n, n + 1, ... until killed
//   store_child saves <config folder> <first n> <count>      that many saves, a fresh store each;
//                                                            exit 0 when every one was saved
//   store_child game <config folder> <n>                     a game: loads, says "ready", waits for
//       a line, saves n; when the record is another game's, says "changed <money> <games>" and
//       saves only if the next line is "replace", and asks again while the record keeps changing.
//       Exit 0 saved, 1 not saved, 3 not replaced.
//   store_child load <config folder>                         exit 0 unless damage went uncopied
//                                                            (or, beyond the cap, uncopied and untold)
//   store_child link <from> <to>                             the errno of link(2), 0 if it worked
#include "NumberedRecord.h"

#include "store/SettingsStore.h"

#include <cerrno>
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
    if (action == "saves" && argc >= 5) {
        const varnok::Amount first = std::atoi(argv[3]);
        const int count = std::atoi(argv[4]);
        int failed = 0;
        for (int k = 0; k < count; ++k)
            failed += varnok::SettingsStore(QString::fromLocal8Bit(argv[2]))
                              .SaveData(NumberedRecord(first + k))
                              .Saved()
                          ? 0
                          : 1;
        std::printf("%d failed\n", failed);
        return failed == 0 ? 0 : 1;
    }
    if (action == "game" && argc >= 4) {
        GameState loaded;
        store.LoadData(loaded);
        std::puts("ready");
        std::fflush(stdout);
        char line[64] = {};
        if (std::fgets(line, sizeof line, stdin) == nullptr)
            return 2;
        const GameState mine = NumberedRecord(std::atoi(argv[3]));
        varnok::StoreNotice notice = store.SaveData(mine);
        // Asked again for as long as the record changes while the question is open.
        while (notice.changedElsewhere) {
            std::printf("changed %d %llu\n", notice.otherMoney,
                        static_cast<unsigned long long>(notice.otherGames));
            std::fflush(stdout);
            if (std::fgets(line, sizeof line, stdin) == nullptr || std::string(line) != "replace\n")
                return 3;
            notice = store.SaveData(mine, varnok::WriteMode::Replace);
        }
        return notice.Saved() ? 0 : 1;
    }
    if (action == "load") {
        GameState loaded;
        const varnok::StoreNotice notice = store.LoadData(loaded);
        return notice.damaged && notice.keptAs.isEmpty() && !notice.keptOnSave ? 1 : 0;
    }
    if (action == "link" && argc >= 4)
        return ::link(argv[2], argv[3]) == 0 ? 0 : errno;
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
