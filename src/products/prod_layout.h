#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// Where the controls of the products window stand, in twips, and how a size
// change of the window moves them.

struct ProdControlPlace {
    QStringView name;
    int left;
    int top;
    int width;  // 0: sized to its caption
    int height; // 0: sized to its caption
};

// Every control of the window at its design place.
const std::vector<ProdControlPlace>& prodDesignPlaces();

// One assignment of the layout: a control's left, top, width or height.
struct ProdLayoutStep {
    enum class Prop { Left, Top, Width, Height };
    QString control;
    Prop prop;
    double value; // twips
};

struct ProdLayout {
    std::vector<ProdLayoutStep> steps; // in the order they are made
    bool complete = false; // false: a size would have become negative, and the
                           // steps stop before it; the placement is not stored
};

// Fills layout with the steps for the window's outer width and height in twips;
// lblNac's height is the one its caption gave it.
void layOutProdWindow(ProdLayout& layout, double width, double height, double lblNacHeight);
