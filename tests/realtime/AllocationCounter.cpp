/*
 * Replaces the malloc family, when VANTOR_COUNTS_ALLOCATIONS is set, with wrappers that bump
 * shared atomic totals and forward to glibc's __libc_ entry points. A thread-local flag picks
 * which calls count, so a caller runs start, then the code under test, then stop, and only then
 * reads allocations and frees.
 */
#include "AllocationCounter.h"

#include <cstdlib>

// JUCE allocates through both operator new and malloc (its HeapBlock), and libstdc++'s
// operator new calls malloc, so the malloc family itself is interposed here and forwarded
// to glibc's own entry points.
extern "C"
{
void* __libc_malloc (std::size_t);
void* __libc_calloc (std::size_t, std::size_t);
void* __libc_realloc (void*, std::size_t);
void* __libc_memalign (std::size_t, std::size_t);
void __libc_free (void*);
}

namespace
{
// Per thread: calls from other threads are never counted, even while this one counts.
thread_local bool counting = false;
std::atomic<std::size_t> allocationCount { 0 };
std::atomic<std::size_t> freeCount { 0 };

[[maybe_unused]] void countAllocation()
{
    if (counting)
        allocationCount.fetch_add (1, std::memory_order_relaxed);
}

[[maybe_unused]] void countFree (void* memory)
{
    // A free of a null pointer is not counted.
    if (counting && memory != nullptr)
        freeCount.fetch_add (1, std::memory_order_relaxed);
}
} // namespace

namespace AllocationCounter
{
void start()
{
    // Both totals restart at zero, so a caller summing several windows must read them before the
    // next start.
    allocationCount = 0;
    freeCount = 0;
    counting = true;
}

void stop() { counting = false; }
std::size_t allocations() { return allocationCount.load(); }
std::size_t frees() { return freeCount.load(); }
} // namespace AllocationCounter

#if VANTOR_COUNTS_ALLOCATIONS
extern "C"
{
void* malloc (std::size_t size)
{
    countAllocation();
    return __libc_malloc (size);
}

void* calloc (std::size_t count, std::size_t size)
{
    countAllocation();
    return __libc_calloc (count, size);
}

void* realloc (void* memory, std::size_t size)
{
    // Every realloc counts as one allocation and no free, even when it moves the block.
    countAllocation();
    return __libc_realloc (memory, size);
}

void* aligned_alloc (std::size_t alignment, std::size_t size)
{
    countAllocation();
    return __libc_memalign (alignment, size);
}

void* memalign (std::size_t alignment, std::size_t size)
{
    countAllocation();
    return __libc_memalign (alignment, size);
}

int posix_memalign (void** result, std::size_t alignment, std::size_t size)
{
    countAllocation();
    *result = __libc_memalign (alignment, size);
    return *result != nullptr ? 0 : 12; // ENOMEM
}

void free (void* memory)
{
    countFree (memory);
    __libc_free (memory);
}
}
#endif
