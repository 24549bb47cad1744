/*
 * Writes one game as a single JSON line: its number, the opponent, the money before and after, and
 * the generator's numbers. Then come the cards, marks, hand codes and scores per side, and the bet
 * figures. Fields for steps the game never reached are written as empty lists, so every line
 * carries the same keys.
 */
#include "sim/TraceLine.h"

#include <charconv>
#include <string_view>

namespace varnok::sim {
namespace {

// 24 characters hold any 64-bit integer with its sign.
template <typename Whole> void Integer(std::string& out, Whole value) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

// 17 significant digits always read back to the same double.
void Real(std::string& out, double value) {
    char buffer[32];
    // General format with 17 significant digits keeps each number exact when read back.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17).ptr;
    out.append(buffer, end);
}

// Appends one ", \"name\": value" member; every member after "game" starts with its comma.
void Field(std::string& out, std::string_view name, std::int64_t value) {
    out += ", \"";
    out += name;
    out += "\": ";
    Integer(out, value);
}

// Writes the key of a per-side field; for a field that never happened, also its empty list.
bool OpenPair(std::string& out, std::string_view name, bool present) {
    out += ", \"";
    out += name;
    out += "\": ";
    if (!present)
        out += "[]";
    return present;
}

// {"opponent": [[rank, suit] x5], "player": [...]}, or [] for cards never dealt.
void CardPair(std::string& out, std::string_view name, bool present, const Cards& cards) {
    if (!OpenPair(out, name, present))
        return;
    for (int side = 0; side < 2; ++side) {
        out += side == 0 ? "{\"opponent\": [" : "], \"player\": [";
        for (int slot = 0; slot < kSlots; ++slot) {
            out += slot == 0 ? "[" : ", [";
            Integer(out, cards.rank[side][slot]);
            out += ", ";
            Integer(out, cards.suit[side][slot]);
            out += ']';
        }
    }
    out += "]}";
}

// Writes one flag per slot for each side, or an empty list when the step never happened.
void FlagPair(std::string& out, std::string_view name, bool present, const Flag (&values)[2][kSlots]) {
    if (!OpenPair(out, name, present))
        return;
    for (int side = 0; side < 2; ++side) {
        out += side == 0 ? "{\"opponent\": [" : "], \"player\": [";
        for (int slot = 0; slot < kSlots; ++slot) {
            if (slot)
                out += ", ";
            Integer(out, values[side][slot]);
        }
    }
    out += "]}";
}

// Writes [opponent, player], or [] when the record holds no values.
void SidePair(std::string& out, std::string_view name, bool present, const Flag (&values)[2]) {
    out += ", \"";
    out += name;
    out += "\": [";
    if (present) {
        Integer(out, values[0]);
        out += ", ";
        Integer(out, values[1]);
    }
    out += ']';
}

} // namespace

void AppendTraceLine(std::string& out, std::uint64_t game, int opponent, const GameRecord& record,
                     std::span<const double> numbers) {
    out += "{\"game\": ";
    Integer(out, game);
    Field(out, "opponent", opponent);
    Field(out, "money_before", record.moneyBefore);
    Field(out, "money_after", record.moneyAfter);
    out += ", \"numbers\": [";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i)
            out += ", ";
        Real(out, numbers[i]);
    }
    out += ']';
    // Dealt cards depend on the deal, while marks and the cards after the exchange appear only
    // when the game reached the draw.
    CardPair(out, "dealt", record.dealt, record.dealtCards);
    FlagPair(out, "marks", record.drew, record.marks);
    CardPair(out, "after", record.drew, record.afterCards);
    SidePair(out, "code", record.dealt, record.code);
    SidePair(out, "score", record.dealt, record.score);
    Field(out, "raise", record.raise);
    Field(out, "stake", record.stake);
    Field(out, "player_raise", record.playerRaise);
    // The outcome is written as its number.
    Field(out, "outcome", static_cast<int>(record.outcome));
    out += "}\n";
}

} // namespace varnok::sim
