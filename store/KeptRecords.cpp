/*
 * Names, recognises and prunes the copies of replaced records kept beside a base name such as
 * Vk.ini. PreviousStamp and PreviousName build base.prev-stamp-NNN names, and ParsePreviousName
 * turns a folder entry back into a PreviousOrder, which compares by stamp and then by number.
 * PruneKept lists the matching regular files and reads each one's money and game total. It then
 * removes those beyond the newest count, except the richest and the one with the most games.
 */
#include "store/KeptRecords.h"

#include "store/StoreFile.h"
#include "store/StoreGrammar.h"
#include "store/UserFolders.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <sys/stat.h>
#include <vector>

namespace varnok {
namespace {

bool Digits(std::string_view text, std::size_t count) {
    // Requires exactly `count` characters, so a shorter or longer run of digits fails.
    return text.size() == count &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

struct Kept {
    std::string path;
    PreviousOrder order;
    Amount money = 0;
    Counter games = 0;
};

} // namespace

std::string PreviousName(const std::string& base, const std::string& stamp, int n) {
    char number[16];
    // %03d pads to three digits: n = 7 gives "-007", and n = 1234 gives "-1234".
    std::snprintf(number, sizeof number, "-%03d", n);
    return base + ".prev-" + stamp + number;
}

std::string PreviousStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::optional<PreviousOrder> ParsePreviousName(std::string_view fileName, std::string_view baseName) {
    const std::string prefix = std::string(baseName) + ".prev-";
    if (!fileName.starts_with(prefix))
        return std::nullopt;
    std::string_view rest = fileName.substr(prefix.size());
    // YYYYMMDD-HHMMSS
    if (rest.size() < 15 || !Digits(rest.substr(0, 8), 8) || rest[8] != '-' || !Digits(rest.substr(9, 6), 6))
        return std::nullopt;
    // A name with no number after the stamp orders as number 1.
    PreviousOrder order{std::string(rest.substr(0, 15)), 1};
    rest.remove_prefix(15);
    if (rest.empty())
        return order;
    // -NNN of today, or -2, -3, ... of the older names.
    if (rest.front() != '-' || rest.size() < 2 || rest.size() > 5 || !Digits(rest.substr(1), rest.size() - 1))
        return std::nullopt;
    // At most four digits reach here, so the conversion cannot overflow.
    order.n = std::stoi(std::string(rest.substr(1)));
    return order;
}

void PruneKept(FileSystem& fs, const std::string& folder, const std::string& baseName, std::size_t newest) {
    std::vector<Kept> kept;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::optional<PreviousOrder> order = ParsePreviousName(entry->d_name, baseName);
        if (!order)
            continue;
        const std::string path = JoinPath(folder, entry->d_name);
        struct stat status {};
        // lstat leaves links unfollowed, so a link with a matching name is skipped and never
        // removed.
        if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
            continue;
        kept.push_back({path, *order});
    }
    ::closedir(dir);
    // The files are only read when some must go.
    if (kept.size() <= newest)
        return;
    for (Kept& record : kept) {
        const FileContent content = ReadWholeFile(fs, record.path);
        // An unreadable file keeps money and games at 0.
        if (content.state != FileContent::State::Read)
            continue;
        const StoredValues values = ReadStoredValues(std::string_view(content.bytes));
        record.money = values.money;
        for (std::size_t k = 0; k < 9; ++k)
            record.games += values.counters[k];
    }
    // Newest first, so every index from `newest` on is an older record.
    std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.order > b.order; });
    // Of equals, the newest stays.
    const auto richest = std::max_element(kept.begin(), kept.end(),
                                          [](const Kept& a, const Kept& b) { return a.money < b.money; });
    const auto longest = std::max_element(kept.begin(), kept.end(),
                                          [](const Kept& a, const Kept& b) { return a.games < b.games; });
    // kept holds more than `newest` entries here, so both iterators point at an element.
    const std::string richestPath = richest->path;
    const std::string longestPath = longest->path;
    for (std::size_t i = newest; i < kept.size(); ++i) {
        if (kept[i].path != richestPath && kept[i].path != longestPath)
            fs.Unlink(kept[i].path.c_str());
    }
}

} // namespace varnok
