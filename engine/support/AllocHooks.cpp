/*
 * Routes allocations through replaceable hooks, with malloc and free as the default. A block has
 * to be freed with the alignment it was allocated with, since that decides whether a shift is
 * undone.
 */
#include "engine/support/AllocHooks.h"

#include <cstdint>
#include <cstdlib>
#include <new>

AllocHooks gAllocHooks;

namespace
{
void* Allocate(std::size_t size)
{
    void* memory = gAllocHooks.allocate ? gAllocHooks.allocate(size) : std::malloc(size);
    // The fallback also steps in when malloc fails, not just the hook.
    if (!memory && gAllocHooks.fallbackAllocate)
        memory = gAllocHooks.fallbackAllocate(size);
    if (!memory)
        throw std::bad_alloc();
    return memory;
}
} // namespace

void* HookAllocate(std::size_t size, std::size_t alignment)
{
    if (alignment <= HeapAlignment)
        return Allocate(size);

    // The byte before an over-aligned block tells how far the block was moved.
    auto* block = static_cast<unsigned char*>(Allocate(size + alignment));
    // At least 1 even for an aligned block, which leaves room for the marker byte. With alignment
    // 64, a block 16 bytes past a boundary moves by 48.
    const std::size_t shift = alignment - reinterpret_cast<std::uintptr_t>(block) % alignment;
    block[shift - 1] = static_cast<unsigned char>(shift);
    return block + shift;
}

void HookFree(void* memory, std::size_t alignment) noexcept
{
    auto* block = static_cast<unsigned char*>(memory);
    if (!block)
        return;
    if (alignment > HeapAlignment)
        block -= block[-1];

    if (gAllocHooks.free)
        gAllocHooks.free(block);
    else
        std::free(block);
}
