#include "flow/Lines.h"

#include <array>
#include <string_view>

namespace varnok {
namespace {

// Every line whole, as the balloon shows it: CR LF between its two lines, %1 where the number goes.
// Per opponent 0, 1, 2.
using Three = std::array<std::string_view, 3>;

constexpr Three kAnte = {
    "まずアンティとして%1円出してね・・・\r\nじゃあ、カードを配るよ！",
    "アンティは%1円や！\r\nほな、カード配るで",
    "アンティは%1円だ\r\nじゃあ、カードを配るぜ",
};
constexpr Three kAnteShortage = {
    "まずアンティとして%1円・・・って、足りないよぉ！\r\n最初からやりなおしてね",
    "アンティは%"
    "1円や！・・・って、足らへんやんけ！\r\nアンティの低いミルハちゃんと対戦するか、最初からやるしかないなぁ",
    "アンティが足りないな\r\nミルハちゃんかタイガと対戦するか、最初からやりなおすしかないぜ",
};
constexpr Three kStakeShortage = {
    "掛け金は少なくとも%1円だけど、足りないね・・・\r\n最初からやりなおしてね",
    "掛け金は最低でも%"
    "1円やねん、悪いなぁ\r\nアンティの低いミルハちゃんと対戦するか、最初からやるしかないなぁ",
    "所持金が掛け金の最低額以下だ\r\nミルハちゃんかタイガと対戦するか、最初からやりなおすしかないぜ",
};

constexpr Three kTurn = {"じゃあ、私の番ね！えーっと・・・", "オレの番やな！んー、どないしよ・・・",
                         "次は俺の番だな・・・"};
constexpr Three kRaise = {
    "えーっと、レイズ！\r\n%1円 上乗せするよ！",
    "よっしゃ、レイズや！\r\n%1円 上乗せするで",
    "・・・レイズ！\r\n%1円 上乗せするぜ",
};

constexpr Three kDrawAgain = {"カードがそろわないよぉ", "また引き分けやなぁ", "ふう・・・"};
constexpr Three kDraw = {"引き分けだね", "仲良ぉ引き分けやな", "引き分けだな"};

// [variant - 1][again ? 0 : 1][opponent]
constexpr std::array<std::array<Three, 2>, 2> kOpponentWins = {{
    {{{"また勝っちゃった！", "おー、ツイとるで～！", "ま、運もあるけどな・・・また俺の勝ちだ"},
      {"わーい、勝っちゃったぁ！", "よっしゃー！", "俺の勝ちだな"}}},
    {{{"えへへ、連勝～♪", "悪いの～、またオレの勝ちや！", "よしよし♪"},
      {"私の勝ちね！", "オレの勝ちやな！", "～♪"}}},
}};
constexpr std::array<std::array<Three, 2>, 2> kPlayerWins = {{
    {{{"えー、また負けぇ？", "あー、何でやぁ～", "勘が鈍ったかな・・・"},
      {"負けちゃったぁ・・・", "とほほ・・・", "俺の負けだ・・・"}}},
    {{{"えーん、また負けちゃったよぉ", "あちゃー、また負けてもーた！", "つ、強いなお前・・・"},
      {"むぅ～", "ありゃ、俺の負けかいな", "負けちまったぜ・・・"}}},
}};

constexpr Three kFoldClaim = {"えへへ、勝っちゃった", "ほな、オレの勝ちって事やな", "じゃあ、俺の勝ちだな"};
constexpr Three kFoldRelief = {"えへへ、勝っちゃった", "CALLされたら負けるとこやったで", "あぶねー"};

// The action panel's hints, per panel 0..4.
constexpr std::array<std::string_view, 5> kHints = {
    "掛け金を設定してください\r\n10円単位で最低%1円を掛ける必要があります",
    "DRAWする場合は、交換したいカードをクリックして前に出してください",
    "RAISEする場合は、上乗せする掛け金を設定してください",
    "RAISEする場合は、上乗せする掛け金を設定してください",
    "ゲームを始めますか？",
};

// The text with its %1, if it has one, replaced by the number.
std::string Filled(std::string_view text, Amount number) {
    std::string filled(text);
    if (const std::size_t at = filled.find("%1"); at != std::string::npos)
        filled.replace(at, 2, std::to_string(number));
    return filled;
}

std::string_view Pick(const Three& texts, int opponent) {
    return opponent >= 0 && opponent < 3 ? texts[static_cast<std::size_t>(opponent)] : std::string_view{};
}

} // namespace

std::string LineText(const Line& line) {
    const int who = line.opponent;
    const std::size_t variant = line.variant == 2 ? 1 : 0;
    const std::size_t again = line.again ? 0 : 1;
    switch (line.id) {
    case LineId::Ante:
        return Filled(Pick(kAnte, who), line.number);
    case LineId::AnteShortage:
        return Filled(Pick(kAnteShortage, who), line.number);
    case LineId::StakeShortage:
        return Filled(Pick(kStakeShortage, who), line.number);
    case LineId::Turn:
        return std::string(Pick(kTurn, who));
    case LineId::Raise:
        return Filled(Pick(kRaise, who), line.number);
    case LineId::ShowdownDraw:
        return std::string(Pick(line.again ? kDrawAgain : kDraw, who));
    case LineId::OpponentWins:
        return std::string(Pick(kOpponentWins[variant][again], who));
    case LineId::PlayerWins:
        return std::string(Pick(kPlayerWins[variant][again], who));
    case LineId::FoldClaim:
        return std::string(Pick(kFoldClaim, who));
    case LineId::FoldRelief:
        return std::string(Pick(kFoldRelief, who));
    case LineId::Hint:
        return line.variant >= 0 && line.variant < 5
                   ? Filled(kHints[static_cast<std::size_t>(line.variant)], line.number)
                   : std::string();
    }
    return {};
}

} // namespace varnok
