/*
 * Works out where the controls of the products window go for a given window size, as a list of
 * assignments; no control is touched here. The design table supplies the fixed lefts and tops, and
 * the sizes grow with the window. Steps pass through a collector that stops at the first negative
 * size, so their order decides what a too small window still gets.
 */
#include "products/prod_layout.h"

#include <utility>

namespace {

using Prop = ProdLayoutStep::Prop;

class Layout {
public:
    // Once a size has been refused, later steps are dropped.
    void set(QStringView control, Prop prop, double value)
    {
        // Only sizes are checked; a negative left or top is let through, and so is a size of 0.
        // Once false, ok_ is never set again.
        if (value < 0 && (prop == Prop::Width || prop == Prop::Height))
            ok_ = false;
        if (ok_)
            result_.steps.push_back({control.toString(), prop, value});
    }
    ProdLayout done()
    {
        result_.complete = ok_;
        // Moves the steps out, so done() may be called only once, after the last set().
        return std::move(result_);
    }

private:
    ProdLayout result_;
    bool ok_ = true;
};

// The name must be in the design table: Q_UNREACHABLE() makes any other one undefined behaviour,
// not an error that can be caught.
const ProdControlPlace& place(QStringView name)
{
    for (const ProdControlPlace& p : prodDesignPlaces())
        if (p.name == name)
            return p;
    Q_UNREACHABLE();
}

} // namespace

const std::vector<ProdControlPlace>& prodDesignPlaces()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The numbers are left, top, width and height.
    static const std::vector<ProdControlPlace> places = {
        {u"cmdSpis", 120, 120, 375, 375},      {u"cmdFirst", 480, 120, 375, 375},
        {u"cmdBack", 840, 120, 375, 375},      {u"cmdForw", 1200, 120, 375, 375},
        {u"cmdEnd", 1560, 120, 375, 375},      {u"cmdAdd", 2040, 120, 375, 375},
        {u"cmdDel", 2400, 120, 375, 375},      {u"cmdUpdate", 2880, 120, 375, 375},
        {u"lblCodeActProd", 5640, 120, 1935, 255},
        {u"lblFN", 120, 600, 0, 0},            {u"lblSN", 2640, 600, 0, 0},
        {u"txtFN", 120, 840, 2415, 285},       {u"txtSN", 2640, 840, 2415, 285},
        {u"lblPrice", 120, 1200, 0, 0},        {u"chkSez", 3600, 1200, 1815, 375},
        {u"sgrPrice", 120, 1440, 3375, 1095},  {u"lblMeh", 3600, 1560, 0, 0},
        {u"sgrMeh", 3600, 1800, 1815, 2295},   {u"lblNac", 120, 2520, 0, 0},
        {u"sgrNac", 120, 2760, 3375, 1335},    {u"cboEDI", 840, 1680, 855, 315},
        {u"txtEditPrice", 2520, 1680, 855, 285}, {u"txtEdit2", 4560, 2160, 735, 285},
        {u"txtEdit", 2400, 2880, 975, 285},    {u"cboEdit", 240, 2880, 1815, 315},
    };
    return places;
}

void layOutProdWindow(ProdLayout& layout, double w, double h, double lblNacHeight)
{
    const ProdControlPlace& txtFN = place(u"txtFN");
    const ProdControlPlace& price = place(u"sgrPrice");
    Layout l;

    // The 480 is four times 120: the left margin, the gap between the fields and 240 at the right.
    // For w = 7680 each field is 3600 wide, txtSN starts at 3840 and ends at 7440.
    const double nameWidth = (w - 480) / 2;
    const double snLeft = txtFN.left + nameWidth + 120;
    l.set(u"txtFN", Prop::Width, nameWidth);
    l.set(u"txtSN", Prop::Width, nameWidth);
    l.set(u"txtSN", Prop::Left, snLeft);
    l.set(u"lblSN", Prop::Left, snLeft);

    // The price grid takes two thirds and the processing grid about one third: w = 7680 gives
    // 4880, then a left of 5120 for sgrMeh.
    const double priceWidth = (w - 360) / 3 * 2;
    // Two grids of this height stand one under the other. For h = 6230 it is 2000, and lblNac goes
    // to 3440. Below h = 2230 it is negative, so the steps end with the price grid's width.
    const double priceHeight = (h - price.top - 790) / 2;
    l.set(u"sgrPrice", Prop::Width, priceWidth);
    l.set(u"sgrPrice", Prop::Height, priceHeight);

    const double mehLeft = price.left + priceWidth + 120;
    l.set(u"sgrMeh", Prop::Left, mehLeft);
    l.set(u"sgrMeh", Prop::Height, h - price.top - 900);
    l.set(u"sgrMeh", Prop::Width, (w - 580) / 3);
    l.set(u"lblMeh", Prop::Left, mehLeft);
    l.set(u"chkSez", Prop::Left, mehLeft);

    const double nacTop = price.top + priceHeight;
    l.set(u"lblNac", Prop::Left, price.left);
    l.set(u"sgrNac", Prop::Left, price.left);
    l.set(u"sgrNac", Prop::Height, priceHeight);
    l.set(u"lblNac", Prop::Top, nacTop);
    l.set(u"sgrNac", Prop::Top, nacTop + lblNacHeight);
    l.set(u"sgrNac", Prop::Width, priceWidth);
    layout = l.done();
}
