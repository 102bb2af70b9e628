#pragma once

#include <cstddef>

/// Counts, while it lives, what is allocated through the engine's hooks and what through plain `new`.
struct AllocationCounter
{
    AllocationCounter();
    ~AllocationCounter();

    int hookCalls = 0;
    int newCalls = 0;
    std::size_t hookBytes = 0;
};
