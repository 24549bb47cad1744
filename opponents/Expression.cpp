#include "opponents/Expression.h"

namespace varnok {
namespace {

// One draw from five: the first face on a 1, the second on a 2, the third otherwise.
Face OneOfFive(Random& random, Face one, Face two, Face otherwise) {
    const int r = OneOf(random, 5);
    if (r == 1)
        return one;
    if (r == 2)
        return two;
    return otherwise;
}

} // namespace

void UpdateExpression(Game& game, FaceView& face) {
    const int opponent = game.state.Opponent;
    const int code = game.state.HandCode[kOpponentSide];
    const bool nothing = code == 0;
    const bool strong = code >= 1 && code <= 6; // special hands, four of a kind, flush
    switch (opponent) {
    case 0: // she shows her hand openly
        if (nothing)
            face.ShowFace(0, kWavy);
        else
            face.ShowFace(0, kSmiling);
        return;
    case 1: // only strong hands show
        if (nothing) {
            if (OneOf(game.random, 5) == 1)
                face.ShowFace(1, kWavy);
            else
                face.ShowFace(1, kResting);
        } else if (strong) {
            face.ShowFace(1, kSmiling);
        }
        return;
    case 2: // mostly wavy-mouthed with a strong hand, mostly plain with nothing
        if (nothing)
            face.ShowFace(2, OneOfFive(game.random, kSmiling, kWavy, kResting));
        else if (strong)
            face.ShowFace(2, OneOfFive(game.random, kResting, kSmiling, kWavy));
        return;
    default:
        return;
    }
}

} // namespace varnok
