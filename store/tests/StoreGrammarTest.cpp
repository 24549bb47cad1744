// The store file's grammar: what loads from which bytes, what counts as damage, and what a rewrite
// keeps.
#include "store/StoreGrammar.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

using varnok::StoredTexts;
using varnok::StoredValues;

namespace {

struct ReadCase {
    const char* name;
    std::string bytes;
    varnok::Amount money;
    varnok::Counter win1; // Win_1, the first counter
    std::vector<std::string> unusable;
    int damagedLines;
    bool noSection;
};

// gtest prints a parameter through this, showing the case name instead of raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class StoreGrammarRead : public testing::TestWithParam<ReadCase> {};

// Places each text at its key's index in kStoredKeys. Keys left out stay unset, and the
// KeyNotWrittenStaysAsItStands case shows the rewrite then leaves their lines as they are.
StoredTexts Texts(std::initializer_list<std::pair<std::string_view, std::string>> values) {
    StoredTexts texts;
    for (const auto& [key, text] : values) {
        const auto* found = std::find(varnok::kStoredKeys.begin(), varnok::kStoredKeys.end(), key);
        texts[static_cast<std::size_t>(found - varnok::kStoredKeys.begin())] = text;
    }
    return texts;
}

struct RewriteCase {
    const char* name;
    std::string before;
    StoredTexts texts;
    std::string after;
};

void PrintTo(const RewriteCase& c, std::ostream* os) {
    *os << c.name;
}

class StoreGrammarRewrite : public testing::TestWithParam<RewriteCase> {};

} // namespace

// Guards against a byte-order mark, CRLF, spaces, comments, case or a repeated key making a sound
// file unreadable or a value land wrong; and against damage going unnoticed or spreading to the
// sound values.
TEST_P(StoreGrammarRead, LoadsUsableValuesAndNamesTheDamage) {
    const ReadCase& c = GetParam();
    const StoredValues values = varnok::ReadStoredValues(varnok::ParseStoreText(c.bytes));
    EXPECT_EQ(values.money, c.money);
    EXPECT_EQ(values.counters[0], c.win1);
    EXPECT_EQ(values.unusableKeys, c.unusable);
    EXPECT_EQ(values.damagedLines, c.damagedLines);
    EXPECT_EQ(values.noSection, c.noSection);
    // Damaged() must be true exactly when at least one of the three kinds of damage was found.
    EXPECT_EQ(values.Damaged(), !c.unusable.empty() || c.damagedLines > 0 || c.noSection);
}

// In UnusableValues, each bad value leaves its field at 0 and is named, while Lost_1=9 is not.
// OtherSectionsAreNotOurs ignores Money before any header, keys in [a] and [b], and a line without
// '=' in [b]. Headers and keys match case-sensitively. BinaryGarbage passes its length, 17,
// because the embedded zero bytes would end a C string.
INSTANTIATE_TEST_SUITE_P(
    StoreGrammar, StoreGrammarRead,
    testing::Values(
        ReadCase{"BomAndCrlf", "\xEF\xBB\xBF[setting]\r\nMoney=5\r\nWin_1=3\r\n", 5, 3, {}, 0, false},
        ReadCase{
            "SpacesAroundEqualsAndValue", "[setting]\n  Money =  12 \t\nWin_1\t=\t4\n", 12, 4, {}, 0, false},
        ReadCase{"CommentsDoNotCount", "[setting]\n;Money=1\n  # Win_1=2\nMoney=7\n", 7, 0, {}, 0, false},
        ReadCase{"KeysAreCaseSensitive", "[setting]\nmoney=5\nWIN_1=2\nMoney=6\n", 6, 0, {}, 0, false},
        ReadCase{
            "LastRepeatedKeyCounts", "[setting]\nMoney=1\nWin_1=x\nMoney=2\nWin_1=8\n", 2, 8, {}, 0, false},
        ReadCase{"OtherSectionsAreNotOurs",
                 "Money=3\n[a]\nMoney=9\n[setting]\nMoney=1\n[b]\nWin_1=4\nno equals\n",
                 1,
                 0,
                 {},
                 0,
                 false},
        ReadCase{"SecondSettingSectionCounts",
                 "[setting]\nMoney=1\n[a]\n[setting]\nWin_1=2\n",
                 1,
                 2,
                 {},
                 0,
                 false},
        ReadCase{"NoFinalLineEnd", "[setting]\nMoney=15", 15, 0, {}, 0, false},
        ReadCase{"EmptyFile", "", 0, 0, {}, 0, false},
        ReadCase{"CommentsOnly", "; nothing yet\n\n", 0, 0, {}, 0, false},
        ReadCase{"LineWithoutEquals", "[setting]\nMoney=5000\nWin_1 5\n", 5000, 0, {}, 1, false},
        ReadCase{"EmptyKey", "[setting]\n=5\nMoney=4\n", 4, 0, {}, 1, false},
        ReadCase{"UnusableValues",
                 "[setting]\nMoney=2147483648\nWin_1=-5\nDraw_2=1,234\nLost_1=9\n",
                 0,
                 0,
                 {"Money", "Win_1", "Draw_2"},
                 0,
                 false},
        ReadCase{"UnclosedSectionHeader", "[setting\nMoney=5000\n", 0, 0, {}, 0, true},
        ReadCase{"SectionNameIsCaseSensitive", "[Setting]\nMoney=5000\n", 0, 0, {}, 0, true},
        ReadCase{"BinaryGarbage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff", 17), 0, 0, {}, 0, true}),
    [](const testing::TestParamInfo<ReadCase>& test) { return test.param.name; });

// Guards against a rewrite losing or changing a line that is not ours, leaving a stale or damaged
// line of ours behind, or losing a key.
TEST_P(StoreGrammarRewrite, RewritesOurKeysAndKeepsEveryOtherLine) {
    const RewriteCase& c = GetParam();
    // The result is compared byte for byte, so line endings, spacing and order all count.
    EXPECT_EQ(varnok::RewriteStoreText(c.before, c.texts), c.after);
}

// Existing lines of ours are rewritten where they stand, with spaces dropped. Keys new to the file
// go after the section's last key line, before any blank line, using the file's own line ending,
// or LF for an empty file. A last line without an ending is closed before appending. In
// DamageAndEarlierRepeatsDropped, garbage and the earlier Money inside [setting] go, while garbage
// in [a] stays.
INSTANTIATE_TEST_SUITE_P(
    StoreGrammar, StoreGrammarRewrite,
    testing::Values(
        RewriteCase{"EmptyFile", "", Texts({{"Money", "5"}, {"Win_2", "7"}}),
                    "[setting]\nMoney=5\nWin_2=7\n"},
        RewriteCase{
            "InPlaceWithEverythingElseKept",
            "; mine\r\n[other]\r\nx y\r\n[setting]\r\nWin_2 = 3\r\nFoo=bar\r\n Money=1 \r\n\r\n[z]\r\nk=v",
            Texts({{"Money", "5"}, {"Win_2", "7"}, {"Yaku_9", "1"}}),
            "; mine\r\n[other]\r\nx y\r\n[setting]\r\nWin_2=7\r\nFoo=bar\r\nMoney=5\r\nYaku_9=1\r\n\r\n"
            "[z]\r\nk=v"},
        RewriteCase{"SectionAddedAfterAnOpenLastLine", "[a]\nk=v", Texts({{"Money", "-50"}}),
                    "[a]\nk=v\n[setting]\nMoney=-50\n"},
        RewriteCase{"ByteOrderMarkKept", "\xEF\xBB\xBFMoney=1\r\n", Texts({{"Money", "5"}}),
                    "\xEF\xBB\xBFMoney=1\r\n[setting]\r\nMoney=5\r\n"},
        RewriteCase{"DamageAndEarlierRepeatsDropped", "[setting]\nMoney=1\ngarbage\nMoney=2\n[a]\ngarbage\n",
                    Texts({{"Money", "5"}}), "[setting]\nMoney=5\n[a]\ngarbage\n"},
        RewriteCase{"KeyNotWrittenStaysAsItStands", "[setting]\nMoney=abc\nMoney=x\nWin_1=4\n",
                    Texts({{"Win_1", "0"}, {"Lost_1", "0"}}),
                    "[setting]\nMoney=abc\nMoney=x\nWin_1=0\nLost_1=0\n"},
        RewriteCase{"BareCarriageReturnAtTheEnd", "[setting]\r\nMoney=1\r",
                    Texts({{"Money", "5"}, {"Win_1", "0"}}), "[setting]\r\nMoney=5\r\nWin_1=0\r\n"},
        RewriteCase{"OurKeysInOtherSectionsKept", "[a]\nMoney=9\n[setting]\n[b]\nMoney=8\n",
                    Texts({{"Money", "5"}}), "[a]\nMoney=9\n[setting]\nMoney=5\n[b]\nMoney=8\n"}),
    [](const testing::TestParamInfo<RewriteCase>& test) { return test.param.name; });
