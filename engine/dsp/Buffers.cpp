#include "engine/dsp/Buffers.h"

#include <cmath>
#include <cstring>

namespace
{
template <class To, class From, class Operation>
void ForEachSample(To* const* destination, const From* const* source, int channels, int n, Operation operation)
{
    for (int c = 0; c < channels; ++c)
    {
        To* to = destination[c];
        const From* from = source[c];
        for (int i = 0; i < n; ++i)
            operation(to[i], from[i]);
    }
}

constexpr auto Add = [](auto& to, auto from) { to += from; };
constexpr auto Convert = []<class To>(To& to, auto from) { to = static_cast<To>(from); };
} // namespace

void BufferCopy(Output destination, Input source, int channels, int n)
{
    for (int c = 0; c < channels; ++c)
        if (destination[c] != source[c])
            std::memmove(destination[c], source[c], n * sizeof(float));
}

void BufferCopyFinite(Output destination, Input source, int channels, int n, float limit)
{
    ForEachSample(destination, source, channels, n,
                  [limit](float& to, float from) { to = std::isfinite(from) ? std::clamp(from, -limit, limit) : 0; });
}

void BufferAdd(Output destination, Input source, int channels, int n)
{
    ForEachSample(destination, source, channels, n, Add);
}

void BufferAddD(OutputD destination, InputD source, int channels, int n)
{
    ForEachSample(destination, source, channels, n, Add);
}

void BufferToDouble(OutputD destination, Input source, int channels, int n)
{
    ForEachSample(destination, source, channels, n, Convert);
}

void BufferToFloat(Output destination, InputD source, int channels, int n)
{
    ForEachSample(destination, source, channels, n, Convert);
}
