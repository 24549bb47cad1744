/*
 * Turns a Line into its text in two steps: TemplateOf selects the template and its translation
 * context from the line's id, opponent, variant and again flag, and LineText then puts the line's
 * number into that template's %1. The templates are constexpr tables of string views indexed by
 * opponent 0 to 2, or by panel for the hints. Out-of-range indexes yield an empty template instead
 * of being read past the table, and the text is built fresh on each call with no state kept
 * between calls.
 */
#include "flow/Lines.h"

#include "core/Translatable.h"

#include <array>
#include <string_view>

namespace varnok {
namespace {

// Every line whole, as the balloon shows it: CR LF between its two lines, %1 where the number goes.
// Per opponent 0, 1, 2.
using Three = std::array<std::string_view, 3>;

constexpr Three kAnte = {
    TRANSLATABLE("Lines", "まずアンティとして%1円出してね・・・\r\nじゃあ、カードを配るよ！"),
    TRANSLATABLE("Lines", "アンティは%1円や！\r\nほな、カード配るで"),
    TRANSLATABLE("Lines", "アンティは%1円だ\r\nじゃあ、カードを配るぜ"),
};
// The opponent-1 texts that are split right after the percent sign are joined back into one
// literal by the compiler, so %1 stays whole and Filled still finds it.
constexpr Three kAnteShortage = {
    TRANSLATABLE("Lines", "まずアンティとして%1円・・・って、足りないよぉ！\r\n最初からやりなおしてね"),
    TRANSLATABLE("Lines", "アンティは%"
                          "1円や！・・・って、足らへんやんけ！\r\nアンティの低いミルハちゃんと対戦するか、最"
                          "初からやるしかないなぁ"),
    TRANSLATABLE("Lines",
                 "アンティが足りないな\r\nミルハちゃんかタイガと対戦するか、最初からやりなおすしかないぜ"),
};
constexpr Three kStakeShortage = {
    TRANSLATABLE("Lines", "掛け金は少なくとも%1円だけど、足りないね・・・\r\n最初からやりなおしてね"),
    TRANSLATABLE("Lines",
                 "掛け金は最低でも%"
                 "1円やねん、悪いなぁ\r\nアンティの低いミルハちゃんと対戦するか、最初からやるしかないなぁ"),
    TRANSLATABLE(
        "Lines",
        "所持金が掛け金の最低額以下だ\r\nミルハちゃんかタイガと対戦するか、最初からやりなおすしかないぜ"),
};

// Near the top of the money's range, where a win could no longer be paid out.
constexpr Three kAnteDeclined = {
    TRANSLATABLE("Lines", "お金持ちすぎて、もう勝っても払えないよぉ！\r\n今日はここまでにしようね"),
    TRANSLATABLE("Lines", "そんだけ持っとったら、勝ってももう財布に入らへんで！\r\n今日はここまでにしとこか"),
    TRANSLATABLE("Lines", "その所持金じゃ、勝っても受け取れないぜ\r\n勝負はここまでだな"),
};

// These have no %1, so Filled returns them unchanged whatever number the line carries.
constexpr Three kTurn = {TRANSLATABLE("Lines", "じゃあ、私の番ね！えーっと・・・"),
                         TRANSLATABLE("Lines", "オレの番やな！んー、どないしよ・・・"),
                         TRANSLATABLE("Lines", "次は俺の番だな・・・")};
constexpr Three kRaise = {
    TRANSLATABLE("Lines", "えーっと、レイズ！\r\n%1円 上乗せするよ！"),
    TRANSLATABLE("Lines", "よっしゃ、レイズや！\r\n%1円 上乗せするで"),
    TRANSLATABLE("Lines", "・・・レイズ！\r\n%1円 上乗せするぜ"),
};

constexpr Three kDrawAgain = {TRANSLATABLE("Lines", "カードがそろわないよぉ"),
                              TRANSLATABLE("Lines", "また引き分けやなぁ"),
                              TRANSLATABLE("Lines", "ふう・・・")};
constexpr Three kDraw = {TRANSLATABLE("Lines", "引き分けだね"), TRANSLATABLE("Lines", "仲良ぉ引き分けやな"),
                         TRANSLATABLE("Lines", "引き分けだな")};

// [variant - 1][again ? 0 : 1][opponent]
constexpr std::array<std::array<Three, 2>, 2> kOpponentWins = {{
    {{{TRANSLATABLE("Lines", "また勝っちゃった！"), TRANSLATABLE("Lines", "おー、ツイとるで～！"),
       TRANSLATABLE("Lines", "ま、運もあるけどな・・・また俺の勝ちだ")},
      {TRANSLATABLE("Lines", "わーい、勝っちゃったぁ！"), TRANSLATABLE("Lines", "よっしゃー！"),
       TRANSLATABLE("Lines", "俺の勝ちだな")}}},
    {{{TRANSLATABLE("Lines", "えへへ、連勝～♪"), TRANSLATABLE("Lines", "悪いの～、またオレの勝ちや！"),
       TRANSLATABLE("Lines", "よしよし♪")},
      {TRANSLATABLE("Lines", "私の勝ちね！"), TRANSLATABLE("Lines", "オレの勝ちやな！"),
       TRANSLATABLE("Lines", "～♪")}}},
}};
// Indexed like kOpponentWins: the row comes from the variant and the pair from the again flag, the
// first entry of each pair being the again text.
constexpr std::array<std::array<Three, 2>, 2> kPlayerWins = {{
    {{{TRANSLATABLE("Lines", "えー、また負けぇ？"), TRANSLATABLE("Lines", "あー、何でやぁ～"),
       TRANSLATABLE("Lines", "勘が鈍ったかな・・・")},
      {TRANSLATABLE("Lines", "負けちゃったぁ・・・"), TRANSLATABLE("Lines", "とほほ・・・"),
       TRANSLATABLE("Lines", "俺の負けだ・・・")}}},
    {{{TRANSLATABLE("Lines", "えーん、また負けちゃったよぉ"),
       TRANSLATABLE("Lines", "あちゃー、また負けてもーた！"), TRANSLATABLE("Lines", "つ、強いなお前・・・")},
      {TRANSLATABLE("Lines", "むぅ～"), TRANSLATABLE("Lines", "ありゃ、俺の負けかいな"),
       TRANSLATABLE("Lines", "負けちまったぜ・・・")}}},
}};

constexpr Three kFoldClaim = {TRANSLATABLE("Lines", "えへへ、勝っちゃった"),
                              TRANSLATABLE("Lines", "ほな、オレの勝ちって事やな"),
                              TRANSLATABLE("Lines", "じゃあ、俺の勝ちだな")};
constexpr Three kFoldRelief = {TRANSLATABLE("Lines", "えへへ、勝っちゃった"),
                               TRANSLATABLE("Lines", "CALLされたら負けるとこやったで"),
                               TRANSLATABLE("Lines", "あぶねー")};

// The action panel's hints, per panel 0..4.
constexpr std::array<std::string_view, 5> kHints = {
    TRANSLATABLE("Hints", "掛け金を設定してください\r\n10円単位で最低%1円を掛ける必要があります"),
    TRANSLATABLE("Hints", "DRAWする場合は、交換したいカードをクリックして前に出してください"),
    TRANSLATABLE("Hints", "RAISEする場合は、上乗せする掛け金を設定してください"),
    TRANSLATABLE("Hints", "RAISEする場合は、上乗せする掛け金を設定してください"),
    TRANSLATABLE("Hints", "ゲームを始めますか？"),
};
// The stake box stopped below the money: a win must still fit the money's range.
constexpr std::string_view kStakeCap = TRANSLATABLE(
    "Hints", "掛けられるのは%1円までです\r\n勝ったときに所持金が上限の2147483647円を超えないためです");

// The text with its %1, if it has one, replaced by the number.
std::string Filled(std::string_view text, Amount number) {
    // Only the first %1 is replaced; for example "%1円" with number 500 becomes "500円", and a
    // negative number keeps its minus sign through std::to_string.
    std::string filled(text);
    // Text without %1 is returned as copied, so lines that carry no number need no separate path.
    if (const std::size_t at = filled.find("%1"); at != std::string::npos)
        filled.replace(at, 2, std::to_string(number));
    return filled;
}

// Guards the table index: opponent 3 or -1 gives an empty view rather than reading outside the
// three entries.
std::string_view Pick(const Three& texts, int opponent) {
    return opponent >= 0 && opponent < 3 ? texts[static_cast<std::size_t>(opponent)] : std::string_view{};
}

} // namespace

LineTemplate TemplateOf(const Line& line) {
    const int who = line.opponent;
    // Only variant 2 selects the second row; every other variant, 0 and 1 included, falls to the
    // first.
    const std::size_t variant = line.variant == 2 ? 1 : 0;
    // The tables keep the again text first, so true maps to index 0 and false to 1.
    const std::size_t again = line.again ? 0 : 1;
    switch (line.id) {
    case LineId::Ante:
        return {kLinesContext, Pick(kAnte, who)};
    case LineId::AnteShortage:
        return {kLinesContext, Pick(kAnteShortage, who)};
    case LineId::StakeShortage:
        return {kLinesContext, Pick(kStakeShortage, who)};
    case LineId::Turn:
        return {kLinesContext, Pick(kTurn, who)};
    case LineId::Raise:
        return {kLinesContext, Pick(kRaise, who)};
    case LineId::ShowdownDraw:
        // A draw picks between two whole tables by the again flag, not by an index into one table.
        return {kLinesContext, Pick(line.again ? kDrawAgain : kDraw, who)};
    case LineId::OpponentWins:
        return {kLinesContext, Pick(kOpponentWins[variant][again], who)};
    case LineId::PlayerWins:
        return {kLinesContext, Pick(kPlayerWins[variant][again], who)};
    case LineId::FoldClaim:
        return {kLinesContext, Pick(kFoldClaim, who)};
    case LineId::FoldRelief:
        return {kLinesContext, Pick(kFoldRelief, who)};
    case LineId::AnteDeclined:
        return {kLinesContext, Pick(kAnteDeclined, who)};
    case LineId::StakeCap:
        // The stake-cap hint is the same for every opponent, so the opponent is not consulted
        // here.
        return {kHintsContext, kStakeCap};
    case LineId::Hint:
        // For hints, the variant carries the panel index 0 to 4, and any other value gives an
        // empty template.
        return {kHintsContext, line.variant >= 0 && line.variant < 5
                                   ? kHints[static_cast<std::size_t>(line.variant)]
                                   : std::string_view{}};
    }
    // Reached only for an id outside the cases above, giving an empty text in the lines context.
    return {kLinesContext, {}};
}

// The number is filled after the template is chosen, so the same number field serves the ante,
// raise, stake and hint texts.
std::string LineText(const Line& line) {
    return Filled(TemplateOf(line).text, line.number);
}

} // namespace varnok
