#pragma once
// Work the player has not asked for yet runs behind everything else on the machine.

namespace varnok::coach {

// Gives the calling thread (and the threads it starts from now on) the lowest priority of the
// scheduler's ordinary class. Nothing happens where the system cannot.
void LowerThisThreadsPriority();

} // namespace varnok::coach
