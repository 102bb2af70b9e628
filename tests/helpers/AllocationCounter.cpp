/*
 * Counts allocations by filling in the engine's allocation hook and by replacing the global `new`
 * and `delete` of the whole program. Both report to the one counter that is alive; without one,
 * `new` just allocates.
 */
#include "tests/helpers/AllocationCounter.h"

#include "engine/support/AllocHooks.h"

#include <cstdlib>

namespace
{
AllocationCounter* counter = nullptr;
}

AllocationCounter::AllocationCounter()
{
    counter = this;
    gAllocHooks.allocate = [](std::size_t size) {
        ++counter->hookCalls;
        counter->hookBytes += size;
        return std::malloc(size);
    };
}

AllocationCounter::~AllocationCounter()
{
    // The hook uses the counter unchecked, so it goes first.
    gAllocHooks = {};
    counter = nullptr;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (counter)
        ++counter->newCalls;
    return std::malloc(size);
}

void* operator new(std::size_t size)
{
    if (void* memory = operator new(size, std::nothrow))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
