#pragma once

#include "common/twips_place.h"

#include <QPoint>
#include <QRect>

#include <cmath>

// Positions and sizes designed in twips, on screen at 15 twips per pixel,
// horizontally and vertically alike.
constexpr int kTwipsPerPixel = 15;

// Rounded to the nearest pixel, halves away from zero.
inline int twipsToPixels(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

constexpr int pixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

// A control's place designed as left, top, width and height in twips.
inline QRect twipsRect(double left, double top, double width, double height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
            twipsToPixels(height)};
}

inline QRect twipsRect(const TwipsPlace& place)
{
    return twipsRect(place.left, place.top, place.width, place.height);
}

// The place of a rectangle of pixels, in twips.
inline TwipsPlace twipsPlace(const QRect& pixels)
{
    return {double(pixelsToTwips(pixels.x())), double(pixelsToTwips(pixels.y())),
            double(pixelsToTwips(pixels.width())), double(pixelsToTwips(pixels.height()))};
}

inline QPoint twipsPoint(double left, double top)
{
    return {twipsToPixels(left), twipsToPixels(top)};
}
