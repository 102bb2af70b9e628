#pragma once

#include "engine/dsp/PointTable.h"

// clang-format off

// The tapers: from a setting in dB to the ohms of the pot's half "a". Half "b" gets the rest of the total.

constexpr float BassPotOhms   = 100e3f;
constexpr float MidPotOhms    = 100e3f;
constexpr float TreblePotOhms = 500e3f;

inline constexpr TablePoint BassTaper[] = {
    { -16,  99e3f }, { -12,  90e3f }, { -8.4f, 80e3f }, { -5.3f, 70e3f }, { -2.6f, 60e3f }, { 0, 50e3f },
    { 2.6f, 40e3f }, { 5.3f, 30e3f }, {  8.4f, 20e3f }, {  12,   10e3f }, {  16,    1e3f },
};

inline constexpr TablePoint MidTaper[] = {
    { -16.5f, 99e3f }, { -9.5f, 90e3f }, { -6, 80e3f }, { -3.5f, 70e3f }, { -1.7f, 60e3f }, { 0, 50e3f },
    {   1.7f, 40e3f }, {  3.5f, 30e3f }, {  6, 20e3f }, {  9.5f, 10e3f }, { 16.5f,  1e3f },
};

inline constexpr TablePoint TrebleTaper[] = {
    { -17,   499e3f }, { -10, 490e3f }, { -6.8f, 480e3f }, { -5, 470e3f }, { -4,   460e3f }, { -3.2f, 450e3f },
    { -1.7f, 400e3f }, {  -1, 350e3f }, {  0,    250e3f }, {  1, 150e3f }, { 1.7f, 100e3f }, {  3.2f,  50e3f },
    {  4,     40e3f }, {   5,  30e3f }, {  6.8f,  20e3f }, { 10,  10e3f }, { 17,     1e3f },
};

// The make-up tables: from the drive level to the amplifier's gain, both in dB. The output gain takes that gain away
// again. Each entry is the RMS gain for a 1 kHz sine whose peak is 0.5 V times the drive level.

inline constexpr TablePoint DriveMakeupTable[] = {
    { -60, 63.799f }, { -54, 63.799f }, { -48, 63.798f }, { -42, 63.796f }, { -36, 63.789f },
    { -30, 63.764f }, { -24, 63.671f }, { -18, 62.623f }, { -12, 58.801f }, {  -6, 53.493f },
    {   0, 47.917f }, {   6, 42.319f }, {  12, 36.828f }, {  18, 31.569f }, {  24, 26.323f },
};

inline constexpr TablePoint DriveMakeupTableFat[] = {
    { -60, 69.344f }, { -54, 69.343f }, { -48, 69.341f }, { -42, 69.335f }, { -36, 69.311f },
    { -30, 69.227f }, { -24, 68.343f }, { -18, 64.718f }, { -12, 59.458f }, {  -6, 53.897f },
    {   0, 48.309f }, {   6, 42.822f }, {  12, 37.544f }, {  18, 32.257f }, {  24, 26.562f },
};

// clang-format on
