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

} // namespace
} // namespace varnok
