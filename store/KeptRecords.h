#pragma once
// The records a SAVE or CLEAR replaced, kept in the data folder as Vk.ini.prev-YYYYMMDD-HHMMSS-NNN
// (local time, NNN counting from 001 within one second), so that the names sort in time order.
// Names of the older form, Vk.ini.prev-YYYYMMDD-HHMMSS and -2, -3, ..., are recognised as well.
// Paths are bytes.

#include "store/FileSystem.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace varnok {

// How many of the newest kept records stay; the one with the most money and the one with the most
// games stay as well, however old.
inline constexpr std::size_t kKeptNewest = 20;

// base + ".prev-" + stamp + "-" + n in three digits.
std::string PreviousName(const std::string& base, const std::string& stamp, int n);
// The current local time as YYYYMMDD-HHMMSS.
std::string PreviousStamp();

// Where a kept record's name stands in time: its stamp and its number within that second.
struct PreviousOrder {
    std::string stamp;
    int n = 1;
    auto operator<=>(const PreviousOrder&) const = default;
};
// The order of `fileName` when it is exactly a kept record's name beside `baseName` (Vk.ini).
std::optional<PreviousOrder> ParsePreviousName(std::string_view fileName, std::string_view baseName);

// Removes the kept records in `folder` beyond the newest `newest`, except the one with the most money
// and the one with the most games (wins, losses and draws). Only regular files whose names are
// exactly of the pattern are touched; anything else in the folder stays.
void PruneKept(FileSystem& fs, const std::string& folder, const std::string& baseName,
               std::size_t newest = kKeptNewest);

} // namespace varnok
