/*
 * Chooses a sound cue for each balloon line and schedules the cues on one clock. The player's own
 * cues play at once. Every other cue waits until the previous cue's hold has ended.
 */
#include "table/TableSounds.h"

#include <QTimer>

#include <algorithm>

namespace varnok {

using sound::Cue;

std::optional<Cue> CueForLine(const Line& line) {
    switch (line.id) {
    case LineId::Ante:
        return Cue::Ante;
    case LineId::AnteShortage:
    case LineId::StakeShortage:
        return Cue::Broke;
    case LineId::Raise:
        return Cue::Raise;
    case LineId::ShowdownDraw:
        return Cue::Tie;
    case LineId::OpponentWins:
        return Cue::Loss;
    case LineId::PlayerWins:
        return Cue::Win;
    case LineId::FoldClaim:
    case LineId::FoldRelief:
        return std::nullopt;
    case LineId::Turn:
    case LineId::Hint:
    case LineId::AnteDeclined: // no shortage: the player has too much, not too little
    case LineId::StakeCap:
        break;
    }
    // Turn, Hint, AnteDeclined, StakeCap and any id missing from the switch get the soft Line cue,
    // while the two fold lines return none.
    return Cue::Line;
}

int CueHold(Cue cue) {
    switch (cue) {
    case Cue::Deal:
        return 360;
    case Cue::Showdown:
        return 300;
    case Cue::CardUp:
    case Cue::CardDown:
    case Cue::Line:
        return 80;
    default:
        return 200;
    }
}

bool IsPlayersOwn(Cue cue) {
    switch (cue) {
    case Cue::CardUp:
    case Cue::CardDown:
    case Cue::Bet:
    case Cue::Raise:
    case Cue::Call:
    case Cue::Fold:
        return true;
    default:
        return false;
    }
}

void TableSounds::Play(Cue cue, bool playersOwn) {
    if (!output_)
        return;
    const qint64 now = clock_.elapsed();
    // Say stageFree_ is 500 and now is 420. A Showdown cue starts at 500 and moves stageFree_ to
    // 800. A player's own cue plays at 420, yet still pushes stageFree_ to at least 420 plus its
    // hold.
    const qint64 start = playersOwn ? now : std::max(now, stageFree_);
    stageFree_ = std::max(stageFree_, start + CueHold(cue));
    if (start == now) {
        output_->Play(cue);
        return;
    }
    // The delayed play checks output_ again, as SetOutput may have cleared it in the meantime.
    // Because the timer takes this object as its context, it never fires once the object is gone.
    QTimer::singleShot(static_cast<int>(start - now), this, [this, cue] {
        if (output_)
            output_->Play(cue);
    });
}

} // namespace varnok
