#include "flow/Lines.h"

#include <array>
#include <string_view>

namespace varnok {
namespace {

constexpr std::string_view kBreak = "\r\n";

// Per opponent 0, 1, 2.
using Three = std::array<std::string_view, 3>;

constexpr Three kTurn = {"じゃあ、私の番ね！えーっと・・・", "オレの番やな！んー、どないしよ・・・",
                         "次は俺の番だな・・・"};
constexpr Three kRaiseFirst = {"えーっと、レイズ！", "よっしゃ、レイズや！", "・・・レイズ！"};
constexpr Three kRaiseSuffix = {"円 上乗せするよ！", "円 上乗せするで", "円 上乗せするぜ"};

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

constexpr std::string_view kTryCheaper1 = "アンティの低いミルハちゃんと対戦するか、最初からやるしかないなぁ";
constexpr std::string_view kTryCheaper2 = "ミルハちゃんかタイガと対戦するか、最初からやりなおすしかないぜ";
constexpr std::string_view kStartOver0 = "最初からやりなおしてね";

constexpr std::string_view kRaiseHint = "RAISEする場合は、上乗せする掛け金を設定してください";

std::string Join(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts)
        text += part;
    return text;
}

std::string_view Pick(const Three& texts, int opponent) {
    return opponent >= 0 && opponent < 3 ? texts[static_cast<std::size_t>(opponent)] : std::string_view{};
}

} // namespace

std::string LineText(const Line& line) {
    const int who = line.opponent;
    const std::string number = std::to_string(line.number);
    const std::size_t variant = line.variant == 2 ? 1 : 0;
    const std::size_t again = line.again ? 0 : 1;
    switch (line.id) {
    case LineId::Ante:
        switch (who) {
        case 0:
            return Join(
                {"まずアンティとして", number, "円出してね・・・", kBreak, "じゃあ、カードを配るよ！"});
        case 1:
            return Join({"アンティは", number, "円や！", kBreak, "ほな、カード配るで"});
        case 2:
            return Join({"アンティは", number, "円だ", kBreak, "じゃあ、カードを配るぜ"});
        }
        return {};
    case LineId::AnteShortage:
        switch (who) {
        case 0:
            return Join({"まずアンティとして", number, "円・・・って、足りないよぉ！", kBreak, kStartOver0});
        case 1:
            return Join({"アンティは", number, "円や！・・・って、足らへんやんけ！", kBreak, kTryCheaper1});
        case 2:
            return Join({"アンティが足りないな", kBreak, kTryCheaper2});
        }
        return {};
    case LineId::StakeShortage:
        switch (who) {
        case 0:
            return Join({"掛け金は少なくとも", number, "円だけど、足りないね・・・", kBreak, kStartOver0});
        case 1:
            return Join({"掛け金は最低でも", number, "円やねん、悪いなぁ", kBreak, kTryCheaper1});
        case 2:
            return Join({"所持金が掛け金の最低額以下だ", kBreak, kTryCheaper2});
        }
        return {};
    case LineId::Turn:
        return std::string(Pick(kTurn, who));
    case LineId::Raise:
        return Join({Pick(kRaiseFirst, who), kBreak, number, Pick(kRaiseSuffix, who)});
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
        switch (line.variant) {
        case 0:
            return Join(
                {"掛け金を設定してください", kBreak, "10円単位で最低", number, "円を掛ける必要があります"});
        case 1:
            return "DRAWする場合は、交換したいカードをクリックして前に出してください";
        case 2:
        case 3:
            return std::string(kRaiseHint);
        case 4:
            return "ゲームを始めますか？";
        }
        return {};
    }
    return {};
}

} // namespace varnok
