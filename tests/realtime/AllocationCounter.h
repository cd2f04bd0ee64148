#pragma once

#include <atomic>
#include <cstddef>

// Counts heap allocations and frees made by the current thread while counting is on.
// The test executable replaces the global operator new and delete to feed it.
namespace AllocationCounter
{
void start();
void stop();
std::size_t allocations();
std::size_t frees();
} // namespace AllocationCounter
