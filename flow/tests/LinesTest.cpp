#include "flow/Lines.h"

#include <gtest/gtest.h>

namespace varnok {
namespace {

// Guards the raise announcement: exactly two lines, the amount without sign or grouping, the
// ordinary space in the suffix and the katakana middle dots.
TEST(LineText, RaiseAnnouncement) {
    EXPECT_EQ(LineText({LineId::Raise, 0, 0, false, 30}), "えーっと、レイズ！\r\n30円 上乗せするよ！");
    EXPECT_EQ(LineText({LineId::Raise, 1, 0, false, 12340}), "よっしゃ、レイズや！\r\n12340円 上乗せするで");
    EXPECT_EQ(LineText({LineId::Raise, 2, 0, false, 10}),
              "\u30FB\u30FB\u30FB\u30EC\u30A4\u30BA\uFF01\r\n10円 上乗せするぜ");
}

// Guards the turn announcements and the hints of the five panels.
TEST(LineText, TurnsAndHints) {
    EXPECT_EQ(LineText({LineId::Turn, 0}), "じゃあ、私の番ね！えーっと・・・");
    EXPECT_EQ(LineText({LineId::Turn, 1}), "オレの番やな！んー、どないしよ・・・");
    EXPECT_EQ(LineText({LineId::Turn, 2}), "次は俺の番だな・・・");
    EXPECT_EQ(LineText({LineId::Hint, 0, 0, false, 90}),
              "掛け金を設定してください\r\n10円単位で最低90円を掛ける必要があります");
    EXPECT_EQ(LineText({LineId::Hint, 0, 1}),
              "DRAWする場合は、交換したいカードをクリックして前に出してください");
    EXPECT_EQ(LineText({LineId::Hint, 0, 2}), "RAISEする場合は、上乗せする掛け金を設定してください");
    EXPECT_EQ(LineText({LineId::Hint, 0, 3}), LineText({LineId::Hint, 0, 2}));
    EXPECT_EQ(LineText({LineId::Hint, 0, 4}), "ゲームを始めますか？");
    EXPECT_EQ(LineText({LineId::Ante, 1, 0, false, 5}), "アンティは5円や！\r\nほな、カード配るで");
    EXPECT_EQ(LineText({LineId::Ante, 0, 0, false, 3}),
              "まずアンティとして3円出してね・・・\r\nじゃあ、カードを配るよ！");
}

// Guards the templates a screen translates: the opponents' lines under "Lines", the hints under
// "Hints", each the whole sentence with %1 where the number goes (so that the filled Japanese is the
// line itself), and nothing for an opponent or panel outside the table's.
TEST(LineText, TemplatesKeepTheWholeSentence) {
    const struct {
        Line line;
        const char* context;
        const char* text;
    } cases[] = {
        {{LineId::Ante, 2, 0, false, 70}, "Lines", "アンティは%1円だ\r\nじゃあ、カードを配るぜ"},
        {{LineId::StakeShortage, 1, 0, false, 90},
         "Lines",
         "掛け金は最低でも%"
         "1円やねん、悪いなぁ\r\nアンティの低いミルハちゃんと対戦するか、最初からやるしかないなぁ"},
        {{LineId::PlayerWins, 2, 2, true}, "Lines", "つ、強いなお前・・・"},
        {{LineId::Hint, 0, 0, false, 90},
         "Hints",
         "掛け金を設定してください\r\n10円単位で最低%1円を掛ける必要があります"},
        {{LineId::Hint, 0, 4}, "Hints", "ゲームを始めますか？"},
        {{LineId::StakeCap, 0, 2, false, 120},
         "Hints",
         "掛けられるのは%1円までです\r\n勝ったときに所持金が上限の2147483647円を超えないためです"},
        {{LineId::AnteDeclined, 1},
         "Lines",
         "そんだけ持っとったら、勝ってももう財布に入らへんで！\r\n今日はここまでにしとこか"},
        {{LineId::Turn, 3}, "Lines", ""},
        {{LineId::Hint, 0, 5}, "Hints", ""},
    };
    for (const auto& c : cases) {
        const LineTemplate shown = TemplateOf(c.line);
        EXPECT_STREQ(shown.context, c.context) << c.text;
        EXPECT_EQ(shown.text, c.text);
        std::string filled(c.text);
        if (const std::size_t at = filled.find("%1"); at != std::string::npos)
            filled.replace(at, 2, std::to_string(c.line.number));
        EXPECT_EQ(LineText(c.line), filled);
    }
}

} // namespace
} // namespace varnok
