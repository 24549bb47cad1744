#pragma once
// The figures of a run, as text for people or as one JSON document (both described in the manual page,
// varnok-sim.6).

#include "sim/Options.h"
#include "sim/Tally.h"

#include <string>
#include <vector>

namespace varnok::sim {

// `tallies` holds one tally per chosen opponent, in the order of `options.opponents`.
std::string TextReport(const Options& options, const std::vector<Tally>& tallies);
std::string JsonReport(const Options& options, const std::vector<Tally>& tallies);

// The coach's figures beside the fixed policies' over the same seeds: a table in the text, a
// "beside" list in the JSON document.
void AppendBeside(std::string& report, const Options& options, const std::vector<Tally>& coach,
                  const std::vector<Tally>& basic, const std::vector<Tally>& greedy);

} // namespace varnok::sim
