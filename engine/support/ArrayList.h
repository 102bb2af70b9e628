#pragma once

#include "engine/support/AllocHooks.h"
#include "engine/support/HvLog.h"

#include <algorithm>
#include <type_traits>

/// A first-in, first-out queue in a ring buffer. When full it doubles, or, if it may not grow, drops its oldest.
template <class T>
struct ArrayList
{
    ArrayList(int initialCapacity, bool mayGrow) : growable(mayGrow), data(std::max(initialCapacity, 1)) {}

    int Capacity() const { return static_cast<int>(data.size()); }

    int writeIndex = 0;
    int readIndex = 0;
    int count = 0;
    bool growable;
    HookArray<T> data;
};

/// Removes and returns the oldest element. The list must not be empty.
template <class T>
T ArrayListTake(ArrayList<T>& list)
{
    const T oldest = list.data[list.readIndex];
    list.readIndex = (list.readIndex + 1) % list.Capacity();
    --list.count;
    return oldest;
}

template <class T>
void ArrayListMakeRoom(ArrayList<T>& list)
{
    const int capacity = list.Capacity();
    if (!list.growable)
    {
        HV_LOG(Debug, "ArrayList", "array full (%d items), discarding oldest", capacity);
        ArrayListTake(list);
        return;
    }

    HV_LOG(Debug, "ArrayList", "growing array from %d to %d items", capacity, 2 * capacity);
    list.data.resize(2 * capacity);
    std::rotate(list.data.begin(), list.data.begin() + list.readIndex, list.data.begin() + capacity);
    list.readIndex = 0;
    list.writeIndex = capacity;
}

template <class T>
void ArrayListPush(ArrayList<T>& list, const std::type_identity_t<T>& element)
{
    if (list.count == list.Capacity())
        ArrayListMakeRoom(list);

    list.data[list.writeIndex] = element;
    list.writeIndex = (list.writeIndex + 1) % list.Capacity();
    ++list.count;
}
