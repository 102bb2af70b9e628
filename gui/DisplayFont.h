#pragma once

#include "gui/widgets/ImageFont.h"
#include "plugin/FileLocations.h"

// clang-format off
inline constexpr int DisplayFontWidths[] = {
    6, 3, 5, 9, 7, 8, 8, 3, 5, 5, 7, 7, 4, 6, 3, 8,                               // From the blank to /
    6, 6, 6, 6, 6, 6, 6, 6, 6, 6,                                                 // 0 to 9
    3, 4, 8, 6, 8, 7, 10,                                                         // : to @
    6, 6, 6, 6, 6, 6, 6, 6, 5, 7, 6, 6, 7, 7, 6, 6, 6, 6, 6, 5, 6, 7, 7, 7, 7, 6, // A to Z
    4, 8, 4, 7, 6, 4,                                                             // [ to `
    6, 6, 6, 6, 6, 6, 6, 6, 3, 4, 6, 3, 7, 6, 6, 6, 6, 4, 6, 5, 6, 7, 7, 7, 6, 6, // a to z
    6, 3, 6, 9,                                                                   // { to ~
};
// clang-format on

/// The pixel font of the preset display.
inline ImageFont loadDisplayFont()
{
    return { getGuiImageFile("Halvorn_STANDARDS_displayfont_blue.png"), ' ', DisplayFontWidths };
}
