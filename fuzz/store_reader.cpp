// The store file's reader and writer on any bytes. Invariants: no crash; loading, saving what loaded
// and loading again gives the same values from a file without damage, keeps every line that is not
// ours, and saving once more changes nothing; CLEAR's write leaves Money as it stood. A file beyond
// the load's cap (here a cap taken from the first byte) loads from whole lines of it only.
#include "store/StoreFile.h"
#include "store/StoreGrammar.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace varnok;

namespace {

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "store_reader: %s\n", what);
        std::abort();
    }
}

bool IsOurs(const StoreLine& line) {
    if (!line.inSetting)
        return false;
    return line.kind == LineKind::Other ||
           (line.kind == LineKind::KeyValue &&
            std::find(kStoredKeys.begin(), kStoredKeys.end(), line.name) != kStoredKeys.end());
}

std::vector<std::string_view> OtherLines(const StoreText& text) {
    std::vector<std::string_view> lines;
    for (const StoreLine& line : text.lines) {
        if (!IsOurs(line))
            lines.push_back(line.text);
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const StoreText text = ParseStoreText(bytes);
    const StoredValues loaded = ReadStoredValues(text);
    const StoredValues streamed = ReadStoredValues(std::string_view(bytes));
    Check(streamed.money == loaded.money && streamed.counters == loaded.counters &&
              streamed.unusableKeys == loaded.unusableKeys && streamed.damagedLines == loaded.damagedLines &&
              streamed.noSection == loaded.noSection && streamed.miscasedKeys == loaded.miscasedKeys,
          "a load line by line differs from the table of lines");

    // SAVE of what loaded.
    StoredTexts all;
    all[0] = std::to_string(loaded.money);
    for (std::size_t k = 1; k < kStoredKeyCount; ++k)
        all[k] = std::to_string(loaded.counters[k - 1]);
    const std::string saved = RewriteStoreText(bytes, all);
    const StoreText savedText = ParseStoreText(saved);
    const StoredValues reloaded = ReadStoredValues(savedText);
    Check(reloaded.money == loaded.money && reloaded.counters == loaded.counters, "values changed");
    Check(!reloaded.Damaged(), "a save left damage");
    Check(savedText.bom == text.bom, "byte-order mark changed");
    std::vector<std::string_view> expected = OtherLines(text);
    if (!text.hasSetting)
        expected.push_back("[setting]");
    Check(OtherLines(savedText) == expected, "a line that is not ours changed");
    Check(RewriteStoreText(saved, all) == saved, "a second save changed the file");

    // CLEAR: the counters only.
    StoredTexts counters;
    for (std::size_t k = 1; k < kStoredKeyCount; ++k)
        counters[k].emplace(1, '0'); // (a string literal here trips a false -Wrestrict in GCC 12)
    const StoredValues cleared = ReadStoredValues(ParseStoreText(RewriteStoreText(bytes, counters)));
    Check(cleared.money == loaded.money, "CLEAR changed Money");
    Check(std::all_of(cleared.counters.begin(), cleared.counters.end(), [](Counter c) { return c == 0; }),
          "CLEAR left a counter");

    // The cap: what loads of a longer file is its first lines, each whole, within the cap.
    if (size > 0) {
        const std::size_t cap = data[0] % size;
        const std::string_view part = WholeLinesWithin(bytes, cap);
        Check(part.size() <= cap && bytes.starts_with(part) && (part.empty() || part.back() == '\n'),
              "the part within the cap is not whole lines");
        const StoreText partText = ParseStoreText(part);
        for (std::size_t i = 0; i < partText.lines.size(); ++i)
            Check(partText.lines[i].text == text.lines[i].text &&
                      partText.lines[i].ending == text.lines[i].ending,
                  "a line within the cap reads otherwise than in the whole file");
    }
    return 0;
}
