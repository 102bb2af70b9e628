#pragma once

#include "engine/framework/FxUIFormat.h"

/// Display formats for any product's parameters, each with an example.
enum class LibraryFormat
{
    Time,              ///< 2.5 ms
    BypassState,       ///< Off, Bypass, On
    Frequency,         ///< 1.25 kHz
    Seconds,           ///< 1.5 sec
    FractionAsPercent, ///< 0.5 shows as 50 %
    Rate,              ///< 2.50 Hz
    Attenuation,       ///< -6.0 dB, also when typed as 6
    Multiplier,        ///< x1.50
    FineSeconds,       ///< 1.500 sec
    Integer,           ///< 3
    Decimal,           ///< 3.142
    ExpansionRatio,    ///< 1:2.0
    Octaves,           ///< 0.333 oct
    Cents,             ///< 12.5 cents
    FilterType,        ///< Lo Shelf
    CompressionRatio,  ///< 4.0:1
    SecondsAsMillis,   ///< 0.25 shows as 250 ms
    Percent,           ///< 50 %
    WholeMilliseconds, ///< 250 ms
    StereoWidth,       ///< mono, 50%, stereo, max
    Degrees,           ///< 90 deg
    FineRate,          ///< 2.5000 Hz
    Count
};

const FxUIFormat& GetLibraryFormat(LibraryFormat which);
