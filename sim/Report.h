#pragma once
// The figures of a run, as text for people or as one JSON document (both described in the README).

#include "sim/Options.h"
#include "sim/Tally.h"

#include <string>
#include <vector>

namespace varnok::sim {

// `tallies` holds one tally per chosen opponent, in the order of `options.opponents`.
std::string TextReport(const Options& options, const std::vector<Tally>& tallies);
std::string JsonReport(const Options& options, const std::vector<Tally>& tallies);

} // namespace varnok::sim
