/*
 * Splits the store's bytes into lines, classifies each one, and from those lines either loads
 * values or rewrites the file. ScanLines removes a byte-order mark, cuts lines at each LF while
 * keeping their endings, classifies them and marks the lines that stand in [setting].
 * ParseStoreText keeps every line along with the index of each key's counting line. The byte
 * overload of ReadStoredValues passes lines straight to ValuesReader and keeps no table. All views
 * point into the caller's bytes.
 */
#include "store/StoreGrammar.h"

#include "store/DecimalText.h"

#include <algorithm>

namespace varnok {

// Index 0 must stay Money: Finish parses k == 0 as money and every other k into counters[k - 1].
const std::array<std::string_view, kStoredKeyCount> kStoredKeys = {
    "Money",  "Win_1",  "Lost_1", "Draw_1", "Win_2",  "Lost_2", "Draw_2", "Win_3",  "Lost_3", "Draw_3",
    "Yaku_1", "Yaku_2", "Yaku_3", "Yaku_4", "Yaku_5", "Yaku_6", "Yaku_7", "Yaku_8", "Yaku_9"};

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Only spaces and tabs are blank, so a carriage return left inside a line's text stays part of
// that text.
std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Exact, case-sensitive match; -1 for any key that is not ours.
int KeyIndex(std::string_view key) {
    const auto* found = std::find(kStoredKeys.begin(), kStoredKeys.end(), key);
    return found == kStoredKeys.end() ? -1 : static_cast<int>(found - kStoredKeys.begin());
}

// Folds only ASCII letters; every other byte must match exactly.
bool SameButCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// The order of the tests decides ties: "#[a]" is a comment, and "[setting" is Other. "=5" is also
// Other, because the '=' must not come first; inside [setting] such a line counts as damage.
void Classify(StoreLine& line) {
    const std::string_view t = Trim(line.text);
    if (t.empty()) {
        line.kind = LineKind::Blank;
    } else if (t.front() == ';' || t.front() == '#') {
        line.kind = LineKind::Comment;
    } else if (t.front() == '[' && t.back() == ']' && t.size() >= 2) {
        line.kind = LineKind::Section;
        line.name = Trim(t.substr(1, t.size() - 2));
    } else if (const std::size_t eq = t.find('='); eq != std::string_view::npos && eq > 0) {
        line.kind = LineKind::KeyValue;
        line.name = Trim(t.substr(0, eq));
        line.value = Trim(t.substr(eq + 1));
    } else {
        line.kind = LineKind::Other;
    }
}

} // namespace

namespace {

// Calls each(line) for every line after the byte-order mark, which it returns: its ending, its kind,
// and whether it stands in a [setting] section.
template <typename Each> std::string_view ScanLines(std::string_view bytes, Each&& each) {
    std::string_view bom;
    if (bytes.starts_with(kBom)) {
        bom = bytes.substr(0, kBom.size());
        bytes.remove_prefix(kBom.size());
    }
    bool inSetting = false;
    while (!bytes.empty()) {
        StoreLine line;
        // Each piece runs up to and including its LF, or to the end of the bytes.
        const std::size_t lf = bytes.find('\n');
        std::string_view whole = bytes.substr(0, lf == std::string_view::npos ? bytes.size() : lf + 1);
        bytes.remove_prefix(whole.size());
        std::size_t endingSize = whole.ends_with("\r\n") ? 2 : whole.ends_with('\n') ? 1 : 0;
        // A bare CR counts as an ending only on the last line of the file: "a=1\r" at the end
        // gives text "a=1" and ending "\r".
        if (endingSize == 0 && bytes.empty() && whole.ends_with('\r'))
            endingSize = 1;
        line.text = whole.substr(0, whole.size() - endingSize);
        line.ending = whole.substr(whole.size() - endingSize);
        Classify(line);
        // Every header resets the flag, so a later [setting] section turns it back on and keys
        // from several [setting] sections merge.
        if (line.kind == LineKind::Section)
            inSetting = line.name == kStoreSection;
        line.inSetting = inSetting && line.kind != LineKind::Section;
        each(line);
    }
    return bom;
}

// What loads, gathered a line at a time: a load needs no table of lines.
class ValuesReader {
public:
    void Add(const StoreLine& line) {
        hasSetting_ = hasSetting_ || (line.kind == LineKind::Section && line.name == kStoreSection);
        hasContent_ = hasContent_ || (line.kind != LineKind::Blank && line.kind != LineKind::Comment);
        if (!line.inSetting)
            return;
        // Other lines count as damage only inside [setting].
        values_.damagedLines += line.kind == LineKind::Other ? 1 : 0;
        if (line.kind != LineKind::KeyValue)
            return;
        if (const int k = KeyIndex(line.name); k >= 0) {
            keyValues_[static_cast<std::size_t>(k)] = line.value; // the last one counts
            return;
        }
        // Each miscased name is listed once per exact spelling, so "money" and "MONEY" both
        // appear.
        const bool miscased = std::any_of(kStoredKeys.begin(), kStoredKeys.end(),
                                          [&](std::string_view key) { return SameButCase(key, line.name); });
        std::vector<std::string>& told = values_.miscasedKeys;
        if (miscased && std::find(told.begin(), told.end(), line.name) == told.end())
            told.emplace_back(line.name);
    }

    StoredValues Finish() {
        // A file of blanks and comments only, or an empty one, is not damaged.
        values_.noSection = hasContent_ && !hasSetting_;
        for (std::size_t k = 0; k < kStoredKeyCount; ++k) {
            if (!keyValues_[k])
                continue;
            bool usable = false;
            // A value that ParseMoney or ParseCounter rejects loads as 0, and its key is listed as
            // unusable.
            if (k == 0) {
                const std::optional<Amount> money = ParseMoney(*keyValues_[k]);
                usable = money.has_value();
                values_.money = money.value_or(0);
            } else {
                const std::optional<Counter> counter = ParseCounter(*keyValues_[k]);
                usable = counter.has_value();
                values_.counters[k - 1] = counter.value_or(0);
            }
            if (!usable)
                values_.unusableKeys.emplace_back(kStoredKeys[k]);
        }
        return values_;
    }

private:
    StoredValues values_;
    // Views into the lines' text, which must stay alive until Finish.
    std::array<std::optional<std::string_view>, kStoredKeyCount> keyValues_{};
    bool hasSetting_ = false;
    bool hasContent_ = false;
};

} // namespace

StoreText ParseStoreText(std::string_view bytes) {
    StoreText text;
    // -1 marks a key with no line in [setting], so RewriteStoreText appends it.
    text.keyLine.fill(-1);
    // One line each, no more: a hostile file of newlines takes its lines' worth, not twice that.
    text.lines.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    text.bom = ScanLines(bytes, [&](const StoreLine& line) {
        text.hasSetting = text.hasSetting || (line.kind == LineKind::Section && line.name == kStoreSection);
        text.hasContent = text.hasContent || (line.kind != LineKind::Blank && line.kind != LineKind::Comment);
        if (line.inSetting && line.kind == LineKind::KeyValue) {
            // A later line of the same key overwrites this index, so keyLine holds the last line,
            // the one that counts.
            if (const int k = KeyIndex(line.name); k >= 0)
                text.keyLine[static_cast<std::size_t>(k)] = static_cast<int>(text.lines.size());
        }
        text.lines.push_back(line);
    });
    return text;
}

StoredValues ReadStoredValues(const StoreText& text) {
    ValuesReader reader;
    for (const StoreLine& line : text.lines)
        reader.Add(line);
    return reader.Finish();
}

StoredValues ReadStoredValues(std::string_view bytes) {
    ValuesReader reader;
    ScanLines(bytes, [&](const StoreLine& line) { reader.Add(line); });
    return reader.Finish();
}

std::string RewriteStoreText(std::string_view bytes, const StoredTexts& texts) {
    const StoreText text = ParseStoreText(bytes);
    // Stays LF when no line ends in LF or CRLF, as in a one-line file with no ending.
    std::string_view newline = "\n";
    for (const StoreLine& line : text.lines) {
        if (line.ending == "\n" || line.ending == "\r\n") {
            newline = line.ending;
            break;
        }
    }
    // Missing keys go after the last key=value line of the last [setting] section, or its header.
    int insertAfter = -1;
    for (int i = 0; i < static_cast<int>(text.lines.size()); ++i) {
        const StoreLine& line = text.lines[i];
        if ((line.kind == LineKind::Section && line.name == kStoreSection) ||
            (line.inSetting && line.kind == LineKind::KeyValue))
            insertAfter = i;
    }
    std::string missing;
    // A key is added only when it has new text and no line; added keys follow the order of
    // kStoredKeys.
    for (std::size_t k = 0; k < kStoredKeyCount; ++k) {
        if (texts[k] && text.keyLine[k] < 0)
            missing.append(kStoredKeys[k]).append("=").append(*texts[k]).append(newline);
    }

    std::string out(text.bom);
    out.reserve(bytes.size() + missing.size() + kStoreSection.size() + 4);
    // The last line of the file may have no ending (or a bare CR): give it one before adding more.
    const auto endOpenLine = [&] {
        // A file that holds only a byte-order mark has no open line to end. A final bare CR gets
        // just "\n", so it becomes CRLF and does not produce an extra empty line.
        if (out.size() > text.bom.size() && !out.ends_with('\n'))
            out.append(out.ends_with('\r') ? std::string_view("\n") : newline);
    };
    const auto addMissing = [&](std::string_view header) {
        endOpenLine();
        out.append(header).append(missing);
    };
    for (int i = 0; i < static_cast<int>(text.lines.size()); ++i) {
        const StoreLine& line = text.lines[i];
        // Only our own keys inside [setting] are touched; keys with the same name elsewhere are
        // copied as they stand.
        const int key = line.inSetting && line.kind == LineKind::KeyValue ? KeyIndex(line.name) : -1;
        if (line.inSetting && line.kind == LineKind::Other)
            continue; // damage: the copy set aside before any write keeps it
        // A key given nullopt falls through to the byte-for-byte copy, and so do the earlier lines
        // of that key.
        if (key >= 0 && texts[key]) {
            if (text.keyLine[key] != i)
                continue; // an earlier line of a repeated key
            // The line keeps its own ending, so a last line with none still has none; addMissing
            // then ends it first.
            out.append(kStoredKeys[key]).append("=").append(*texts[key]).append(line.ending);
        } else {
            out.append(line.text).append(line.ending);
        }
        if (i == insertAfter && !missing.empty())
            addMissing({});
    }
    // With no [setting] section at all, the header and the missing keys go at the end, using the
    // file's newline.
    if (insertAfter < 0 && !missing.empty())
        addMissing(std::string("[").append(kStoreSection).append("]").append(newline));
    return out;
}

} // namespace varnok
