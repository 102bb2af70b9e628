#pragma once

#include <algorithm>
#include <span>

struct TablePoint
{
    float x, y;
};

/// A function given by points in ascending x, with straight lines between them.
using PointTable = std::span<const TablePoint>;

/// Beyond its ends a table holds its first and its last value.
inline float PointTableLookup(PointTable table, float x)
{
    if (!(x > table.front().x))
        return table.front().y;
    if (x >= table.back().x)
        return table.back().y;

    const auto high = std::ranges::upper_bound(table, x, {}, &TablePoint::x);
    const auto low = high - 1;
    return low->y + (high->y - low->y) / (high->x - low->x) * (x - low->x);
}
