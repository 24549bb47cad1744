/*
 * Seeds ClockRandom's engine from the XOR of the steady and system clocks' tick counts, both at
 * construction and on request.
 */
#include "core/Random.h"

#include <chrono>

namespace varnok {

ClockRandom::ClockRandom() {
    SeedFromClock();
}

void ClockRandom::SeedFromClock() {
    engine_.seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                 static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

} // namespace varnok
