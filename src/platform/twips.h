#pragma once

#include "common/twips_place.h"

#include <QPoint>
#include <QRect>

#include <cmath>

// Positions and sizes designed in twips, on screen at 15 twips per pixel,
// horizontally and vertically alike.
constexpr int kTwipsPerPixel = 15;

// Rounded to the nearest pixel, halves away from zero.
inline int Twips_To_Pixels(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

constexpr int Pixels_To_Twips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

// A control's place designed as left, top, width and height in twips.
inline QRect Twips_Rect(double left, double top, double width, double height)
{
    return {Twips_To_Pixels(left), Twips_To_Pixels(top), Twips_To_Pixels(width),
            Twips_To_Pixels(height)};
}

inline QRect Twips_Rect(const TwipsPlace& place)
{
    return Twips_Rect(place.left, place.top, place.width, place.height);
}

// The place of a rectangle of pixels, in twips.
inline TwipsPlace Twips_Place(const QRect& pixels)
{
    return {double(Pixels_To_Twips(pixels.x())), double(Pixels_To_Twips(pixels.y())),
            double(Pixels_To_Twips(pixels.width())), double(Pixels_To_Twips(pixels.height()))};
}

inline QPoint Twips_Point(double left, double top)
{
    return {Twips_To_Pixels(left), Twips_To_Pixels(top)};
}
