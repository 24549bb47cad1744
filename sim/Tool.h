#pragma once
// varnok-sim as a function, so tests run exactly what the program runs.

#include <cstdio>
#include <span>
#include <string_view>

namespace varnok::sim {

// `args` are the arguments after the program name. Returns the exit status: 0, 1 when the trace
// cannot be written, 2 for bad arguments (one line on `err`, nothing created).
int RunTool(std::span<const std::string_view> args, std::FILE* out, std::FILE* err);

} // namespace varnok::sim
