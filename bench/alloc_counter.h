// Counts heap allocations, so a benchmark can report allocations per call.
#pragma once

#include <cstddef>

namespace aprox::bench {
std::size_t AllocationCount();
}
