#pragma once
// How many times operator new has run in this test program so far (CountingNew.cpp replaces it).

#include <cstdint>

namespace varnok::sim::testing {

std::uint64_t AllocationCount();

} // namespace varnok::sim::testing
