// varnok-sim: plays many games against each opponent with the game's own rules and prints the odds.
#include "sim/Tool.h"

#include <cstdio>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return varnok::sim::RunTool(args, stdout, stderr);
}
