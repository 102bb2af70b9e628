#pragma once

// Test signals, and the ways to measure them.

#include <span>
#include <vector>

using Signal = std::vector<float>;
using SignalView = std::span<const float>;

constexpr int Rate = 48000;

/// `start` is the index of the first sample in an endless sine.
Signal Sine(double hertz, double peak, int length, int start = 0);
Signal Noise(double peak, int length, unsigned seed = 1);

double ToDb(double ratio);
double FromDb(double dB);

SignalView SecondHalf(SignalView signal);
double Rms(SignalView signal);
double Peak(SignalView signal);
double LargestDifference(SignalView a, SignalView b);
bool AllFinite(SignalView signal);

/// The peak of the component at `hertz`, of which the signal must hold whole cycles.
double Amplitude(SignalView signal, double hertz);

/// The largest second difference, in dBFS. A step shows at its full height; a low tone or a fade hardly shows.
double ClickDb(SignalView signal);
