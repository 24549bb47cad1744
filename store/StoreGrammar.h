#pragma once
// The grammar of the store file, shared by loading, saving and the fuzzer's checks (plain C++, so
// that the fuzzer links nothing else):
//   - UTF-8, with or without a byte-order mark; lines end in LF or CRLF.
//   - `[name]` starts a section; `key=value` sets a key, spaces around the `=` and around the value
//     do not count; a line whose first non-blank character is `;` or `#` is a comment.
//   - Keys and section names are case-sensitive; of a repeated key the last one counts.
//   - Our 19 keys live in `[setting]`. A value is usable when it is a plain decimal integer in its
//     range: Money 32-bit signed, a counter 0 to 2^64 - 1.
//   - Damage: a line inside `[setting]` that is neither blank, a comment nor `key=value`, or a file
//     with content but no `[setting]` section. Everything else outside our 19 keys is someone else's
//     and is kept byte for byte.

#include "core/GameState.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnok {

inline constexpr std::string_view kStoreSection = "setting";
inline constexpr std::size_t kStoredKeyCount = 19;
inline constexpr std::size_t kCounterKeyCount = kStoredKeyCount - 1;
// In the order they are read and written: Money, then each opponent's wins, losses and draws, then
// the hands 1..9.
extern const std::array<std::string_view, kStoredKeyCount> kStoredKeys;

enum class LineKind { Blank, Comment, Section, KeyValue, Other };

struct StoreLine {
    std::string_view text;   // without its ending
    std::string_view ending; // "\n", "\r\n", or at the end of the file a bare "\r" or nothing
    LineKind kind = LineKind::Blank;
    std::string_view name;  // a section's name or a key, trimmed
    std::string_view value; // a key's value, trimmed
    bool inSetting = false; // stands in a [setting] section (its header line does not)
};

struct StoreText {
    std::string_view bom; // the byte-order mark, if any
    std::vector<StoreLine> lines;
    bool hasSetting = false;
    bool hasContent = false;                  // a line that is neither blank nor a comment
    std::array<int, kStoredKeyCount> keyLine; // the line of each key that counts, or -1
};

// Views into `bytes`, which must outlive the result.
StoreText ParseStoreText(std::string_view bytes);

// What loads: usable values, and 0 for each missing or unusable one.
struct StoredValues {
    Amount money = 0;
    std::array<Counter, kCounterKeyCount> counters{}; // in key order after Money
    std::vector<std::string> unusableKeys;            // present, but not usable
    int damagedLines = 0;
    bool noSection = false; // content, but no [setting]
    // Keys of [setting] that differ from ours only in case ("money"): not loaded, and kept.
    std::vector<std::string> miscasedKeys;

    bool Damaged() const { return !unusableKeys.empty() || damagedLines > 0 || noSection; }
};

StoredValues ReadStoredValues(const StoreText& text);
// The same straight from the bytes, a line at a time: memory stays that of the bytes however many
// lines they hold.
StoredValues ReadStoredValues(std::string_view bytes);

// The new text of each key; nullopt leaves that key as it stands.
using StoredTexts = std::array<std::optional<std::string>, kStoredKeyCount>;

// The file with our keys rewritten: the line of each key that counts is replaced where it stands,
// earlier lines of that key and damaged lines of [setting] are dropped, missing keys follow the
// last key of the last [setting] section (which is added at the end if there is none). Every other
// line stays byte for byte; new lines take the file's first line ending.
std::string RewriteStoreText(std::string_view bytes, const StoredTexts& texts);

} // namespace varnok
