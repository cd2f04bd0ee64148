#pragma once

#include <atomic>
#include <cstddef>

// Counts heap allocations and frees made by the current thread while counting is on.
// The test executable replaces the global operator new and delete to feed it.
// Under AddressSanitizer the sanitizer owns malloc, so nothing is counted there.
#if defined(__SANITIZE_ADDRESS__)
 #define VANTOR_COUNTS_ALLOCATIONS 0
#elif defined(__has_feature)
 #if __has_feature(address_sanitizer)
  #define VANTOR_COUNTS_ALLOCATIONS 0
 #endif
#endif
#ifndef VANTOR_COUNTS_ALLOCATIONS
 #define VANTOR_COUNTS_ALLOCATIONS 1
#endif

namespace AllocationCounter
{
void start();
void stop();
std::size_t allocations();
std::size_t frees();
} // namespace AllocationCounter
