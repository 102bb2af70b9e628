#pragma once

// Small vectors and matrices of Lanes. The same code serves sizes that the compiler knows and sizes that it does not.

#include "engine/circuit/Lanes.h"

#include <array>
#include <span>
#include <utility>

/// In place of a size that is known only at run time.
constexpr int AnySize = -1;

/// Hands out vectors: of a fixed size on the stack, where the compiler can keep them in registers and unroll the loops
/// over them, or of any size from scratch space.
class LaneWorkspace
{
public:
    explicit LaneWorkspace(std::span<Lanes> scratch) : rest(scratch) {}

    template <int Size>
    auto Take(int size)
    {
        if constexpr (Size == AnySize)
            return std::exchange(rest, rest.subspan(size)).first(size);
        else
            return std::array<Lanes, Size>{};
    }

private:
    std::span<Lanes> rest;
};

template <int Size>
using LaneVector = decltype(std::declval<LaneWorkspace>().Take<Size>(0));

template <class Container>
int SizeOf(const Container& container)
{
    return static_cast<int>(container.size());
}

/// sum + weights · vector
template <class Container>
Lanes AddProducts(Lanes sum, const Lanes* weights, const Container& vector)
{
    for (int i = 0; i < SizeOf(vector); ++i)
        sum += weights[i] * vector[i];
    return sum;
}

/// Solves a × x = b in place by Gauss-Jordan elimination. The lanes cannot exchange rows independently, so there is
/// no pivoting; the matrix of a sane circuit is near the identity and needs none. False for one that would.
template <class Square, class Column>
bool SolveWithoutPivoting(Square& a, Column& b)
{
    constexpr double SmallestPivot = 1e-4;
    const int n = SizeOf(b);

    LaneMask tooSmall{};
    for (int k = 0; k < n; ++k)
    {
        const Lanes pivot = a[k * n + k];
        tooSmall |= IsSmaller(pivot, SmallestPivot);

        b[k] /= pivot;
        for (int j = k + 1; j < n; ++j)
            a[k * n + j] /= pivot;

        for (int i = 0; i < n; ++i)
        {
            if (i == k)
                continue;
            b[i] -= a[i * n + k] * b[k];
            for (int j = k + 1; j < n; ++j)
                a[i * n + j] -= a[i * n + k] * a[k * n + j];
        }
    }
    return !AnyLane(tooSmall);
}
