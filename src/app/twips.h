#pragma once

#include <cmath>

// Positions and sizes designed in twips, on screen at 15 twips per pixel.
constexpr int kTwipsPerPixel = 15;

inline int Twips_To_Pixels(int twips)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

constexpr int Pixels_To_Twips(int pixels)
{
    return pixels * kTwipsPerPixel;
}
