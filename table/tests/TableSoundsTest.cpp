// The table's sounds: a whole game played with the mouse sounds its moments in order, one cue each.

#include "table/TableSounds.h"
#include "TableScreen.h"

#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <vector>

namespace varnok {
namespace {

// Keeps each cue's name in the order it was played, so the test can compare the whole sequence
// with one equality check.
struct Recorder : sound::SoundOutput {
    std::vector<std::string> played;
    void Play(sound::Cue cue) override { played.emplace_back(sound::CueName(cue)); }
};

using TableSoundsTest = TableScreen;

// Played at a player's pace: each step waits until what it set off has been heard.
TEST_F(TableSoundsTest, AWholeGameSoundsEachMomentOnce) {
    Recorder recorder;
    window->SetSoundOutput(&recorder);
    // Clicks, then waits up to 100 × 20 ms = 2 s for at least `heard` cues in total; a timeout
    // does not fail here, the final comparison catches any shortfall.
    const auto step = [&](const char* control, std::size_t heard) {
        Click(control);
        for (int i = 0; i < 100 && recorder.played.size() < heard; ++i)
            QTest::qWait(20);
    };
    // START plays two cues, ante and deal.
    step("cmd_Start(0)", 2);
    ASSERT_TRUE(Visible("frm_Navi(0)"));
    step("cmd_Bet(0)", 3);
    // Clicking the same card twice marks and unmarks it, giving card_up then card_down.
    step("img_Card2(1)", 4);
    step("img_Card2(1)", 5);
    step("img_Card2(2)", 6);
    // DRAW adds the exchange cue and the opponent's turn line, for 8 in all.
    step("cmd_Draw(1)", 8);
    const bool raised = Visible("frm_Navi(3)");
    if (raised) // the opponent's raise line came after its turn's
        for (int i = 0; i < 100 && recorder.played.size() < 9; ++i)
            QTest::qWait(20);
    // Call, showdown and the result cue follow: with a raise that is 9 to 12, without it 8 to 11.
    step(raised ? "cmd_Call(3)" : "cmd_Call(2)", raised ? 12 : 11);
    ASSERT_TRUE(Visible("frm_Navi(4)"));
    std::vector<std::string> expected = {"ante",      "deal",    "bet",      "card_up",
                                         "card_down", "card_up", "exchange", "line"};
    if (raised)
        expected.emplace_back("raise");
    expected.insert(expected.end(), {"call", "showdown"});
    const Outcome result = game.state.LastResult;
    // Any result other than a win for either side expects the tie cue.
    expected.emplace_back(result == Outcome::PlayerWon     ? "win"
                          : result == Outcome::OpponentWon ? "loss"
                                                           : "tie");
    EXPECT_EQ(recorder.played, expected);
    // Detaches the recorder before it goes out of scope, so the window keeps no pointer to it.
    window->SetSoundOutput(nullptr);
}

TEST(TableSounds, EveryLineHasItsCue) {
    const struct {
        LineId id;
        std::optional<sound::Cue> cue;
    } cases[] = {
        {LineId::Ante, sound::Cue::Ante},           {LineId::AnteShortage, sound::Cue::Broke},
        {LineId::StakeShortage, sound::Cue::Broke}, {LineId::Turn, sound::Cue::Line},
        {LineId::Raise, sound::Cue::Raise},         {LineId::ShowdownDraw, sound::Cue::Tie},
        {LineId::OpponentWins, sound::Cue::Loss},   {LineId::PlayerWins, sound::Cue::Win},
        {LineId::AnteDeclined, sound::Cue::Line},   {LineId::StakeCap, sound::Cue::Line},
        {LineId::FoldClaim, std::nullopt},          {LineId::FoldRelief, std::nullopt},
    };
    // Lines mapped to nullopt must give no cue at all.
    for (const auto& c : cases)
        EXPECT_EQ(CueForLine(Line{c.id}), c.cue) << static_cast<int>(c.id);
}

} // namespace
} // namespace varnok
