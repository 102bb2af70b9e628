#pragma once

/// The output peaks since the previous read.
struct MeterLevels
{
    float level[2]; ///< dB, one for each channel.
    int valid;      ///< 1 when any samples were metered, else 0.
};

/// The engine command that fills the MeterLevels whose address is its third argument word.
constexpr int MeterLevelsCommand = 121;
