/*
 * Makes sines and repeatable noise, and measures signals by level, difference, frequency and
 * smoothness. The measures that look for a largest value share one helper, so a NaN shows up in
 * them as infinity instead of vanishing.
 */
#include "tests/helpers/Signals.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <random>

namespace
{
double Phase(double hertz, std::size_t sample)
{
    return 2 * std::numbers::pi * hertz * static_cast<double>(sample) / Rate;
}

/// The largest magnitude of term(0..count-1). NaN counts as infinite, so that no comparison overlooks it.
template <class Term>
double Largest(std::size_t count, Term term)
{
    double largest = 0;
    for (std::size_t i = 0; i < count; ++i)
    {
        const double value = term(i);
        // `std::max` would drop a NaN, as comparisons with it are false. Once infinite, the result
        // stays so.
        largest = std::isnan(value) ? std::numeric_limits<double>::infinity() : std::max(largest, std::abs(value));
    }
    return largest;
}
} // namespace

Signal Sine(double hertz, double peak, int length, int start)
{
    Signal signal(length);
    // `start` shifts the phase, so a sine made in pieces continues without a jump.
    for (int i = 0; i < length; ++i)
        signal[i] = static_cast<float>(peak * std::sin(Phase(hertz, start + i)));
    return signal;
}

Signal Noise(double peak, int length, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> uniform(-peak, peak);
    Signal signal(length);
    std::ranges::generate(signal, [&] { return static_cast<float>(uniform(random)); });
    return signal;
}

double ToDb(double ratio)
{
    return 20 * std::log10(ratio);
}

double FromDb(double dB)
{
    return std::pow(10.0, dB / 20);
}

SignalView SecondHalf(SignalView signal)
{
    // With an odd length the middle sample is included: 5 samples give the last 3.
    return signal.subspan(signal.size() / 2);
}

double Rms(SignalView signal)
{
    double sum = 0;
    for (const double x : signal)
        sum += x * x;
    return std::sqrt(sum / static_cast<double>(signal.size()));
}

double Peak(SignalView signal)
{
    return Largest(signal.size(), [&](std::size_t i) { return signal[i]; });
}

double LargestDifference(SignalView a, SignalView b)
{
    // Infinity fails any finite tolerance, so signals of unequal length never pass as alike.
    if (a.size() != b.size())
        return std::numeric_limits<double>::infinity();
    return Largest(a.size(), [&](std::size_t i) { return a[i] - b[i]; });
}

bool AllFinite(SignalView signal)
{
    return std::isfinite(Peak(signal));
}

double Amplitude(SignalView signal, double hertz)
{
    std::complex<double> sum;
    // Multiplying by a turning unit vector singles out one frequency. Over whole cycles, a sine of
    // peak p sums to a magnitude of p * n / 2, hence the factor 2 / n below.
    for (std::size_t i = 0; i < signal.size(); ++i)
        sum += static_cast<double>(signal[i]) * std::polar(1.0, Phase(hertz, i));
    return 2 * std::abs(sum) / static_cast<double>(signal.size());
}

double ClickDb(SignalView signal)
{
    // The second difference is zero on a straight line, as 1 - 2 * 2 + 3 = 0, while a step 0, 0, 1
    // gives 1, or 0 dB. The signal needs at least two samples, or the unsigned count wraps round.
    return ToDb(
        Largest(signal.size() - 2, [&](std::size_t i) { return signal[i] - 2 * signal[i + 1] + signal[i + 2]; }));
}
