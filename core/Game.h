#pragma once
// One game's context: the state every part reads by name, the source of chance, and the hook that
// runs after every exchange of cards (the program hangs the opponent's expression on it).

#include "core/GameState.h"
#include "core/Random.h"

#include <functional>

namespace varnok {

struct Game {
    explicit Game(Random& source) : random(source) {}

    GameState state;
    Random& random;
    std::function<void()> afterExchange;
};

} // namespace varnok
