#include "opponents/Expression.h"

namespace varnok {

void UpdateExpression(Game& game, FaceView& face) {
    const int opponent = game.state.Opponent;
    const int code = game.state.HandCode[kOpponentSide];
    const bool nothing = code == 0;
    const bool strong = code >= 1 && code <= 6; // special hands, four of a kind, flush
    switch (opponent) {
    case 0: // she shows her hand openly
        if (nothing)
            face.ShowFace(0, {3, 3});
        else
            face.ShowFace(0, {2, 1});
        return;
    case 1: // only strong hands show
        if (nothing) {
            if (OneOf(game.random, 5) == 1)
                face.ShowFace(1, {3, 3});
            else
                face.ShowFace(1, {1, 1});
        } else if (strong) {
            face.ShowFace(1, {2, 1});
        }
        return;
    case 2: // mostly wavy-mouthed with a strong hand, mostly plain with nothing
        if (nothing) {
            const int r = OneOf(game.random, 5);
            if (r == 1)
                face.ShowFace(2, {2, 1});
            else if (r == 2)
                face.ShowFace(2, {3, 3});
            else
                face.ShowFace(2, {1, 1});
        } else if (strong) {
            const int r = OneOf(game.random, 5);
            if (r == 1)
                face.ShowFace(2, {1, 1});
            else if (r == 2)
                face.ShowFace(2, {2, 1});
            else
                face.ShowFace(2, {3, 3});
        }
        return;
    default:
        return;
    }
}

} // namespace varnok
