#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Where the engine's memory comes from. An unset hook means the ordinary heap.
/// Set the hooks before the first engine object exists, and leave them until the last is gone.
struct AllocHooks
{
    void* (*allocate)(std::size_t size) = nullptr;
    void* (*fallbackAllocate)(std::size_t size) = nullptr; ///< Asked when the first choice gave nothing.
    void (*free)(void* memory) = nullptr;
};

extern AllocHooks gAllocHooks;

/// The alignment that every heap provides, that of 32-bit Windows included.
constexpr std::size_t HeapAlignment = 8;

/// Throws std::bad_alloc when neither hook has memory. Release with the same alignment.
void* HookAllocate(std::size_t size, std::size_t alignment = HeapAlignment);
void HookFree(void* memory, std::size_t alignment = HeapAlignment) noexcept;

template <class T>
struct HookAllocator
{
    using value_type = T;

    HookAllocator() = default;

    template <class U>
    HookAllocator(const HookAllocator<U>&)
    {
    }

    T* allocate(std::size_t count) { return static_cast<T*>(HookAllocate(count * sizeof(T), alignof(T))); }
    void deallocate(T* memory, std::size_t) { HookFree(memory, alignof(T)); }
    bool operator==(const HookAllocator&) const = default;
};

/// The engine's owning array and string.
template <class T>
using HookArray = std::vector<T, HookAllocator<T>>;
using HookString = std::basic_string<char, std::char_traits<char>, HookAllocator<char>>;

/// Base of the records that `new` and `std::make_unique` place in memory from the hooks.
struct HookAllocated
{
    static void* operator new(std::size_t size) { return HookAllocate(size); }
    static void operator delete(void* memory) noexcept { HookFree(memory); }
};

inline HookString StrDup(std::string_view text)
{
    return HookString(text);
}
