#pragma once

// A control's place designed in twips: left, top, width and height.
struct TwipsPlace {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};
