#include "products/prod_layout.h"

#include <utility>

namespace {

using Prop = ProdLayoutStep::Prop;

class Layout {
public:
    // Once a size has been refused, later steps are dropped.
    void set(const char* control, Prop prop, double value)
    {
        if (value < 0 && (prop == Prop::Width || prop == Prop::Height))
            ok_ = false;
        if (ok_)
            result_.steps.push_back({QString::fromLatin1(control), prop, value});
    }
    ProdLayout done()
    {
        result_.complete = ok_;
        return std::move(result_);
    }

private:
    ProdLayout result_;
    bool ok_ = true;
};

const ProdControlPlace& place(const char* name)
{
    for (const ProdControlPlace& p : Prod_Design_Places())
        if (qstrcmp(p.name, name) == 0)
            return p;
    Q_UNREACHABLE();
}

} // namespace

const std::vector<ProdControlPlace>& Prod_Design_Places()
{
    static const std::vector<ProdControlPlace> places = {
        {"cmdSpis", 120, 120, 375, 375},      {"cmdFirst", 480, 120, 375, 375},
        {"cmdBack", 840, 120, 375, 375},      {"cmdForw", 1200, 120, 375, 375},
        {"cmdEnd", 1560, 120, 375, 375},      {"cmdAdd", 2040, 120, 375, 375},
        {"cmdDel", 2400, 120, 375, 375},      {"cmdUpdate", 2880, 120, 375, 375},
        {"lblCodeActProd", 5640, 120, 1935, 255},
        {"lblFN", 120, 600, 0, 0},            {"lblSN", 2640, 600, 0, 0},
        {"txtFN", 120, 840, 2415, 285},       {"txtSN", 2640, 840, 2415, 285},
        {"lblPrice", 120, 1200, 0, 0},        {"chkSez", 3600, 1200, 1815, 375},
        {"sgrPrice", 120, 1440, 3375, 1095},  {"lblMeh", 3600, 1560, 0, 0},
        {"sgrMeh", 3600, 1800, 1815, 2295},   {"lblNac", 120, 2520, 0, 0},
        {"sgrNac", 120, 2760, 3375, 1335},    {"cboEDI", 840, 1680, 855, 315},
        {"txtEditPrice", 2520, 1680, 855, 285}, {"txtEdit2", 4560, 2160, 735, 285},
        {"txtEdit", 2400, 2880, 975, 285},    {"cboEdit", 240, 2880, 1815, 315},
    };
    return places;
}

void layOutProdWindow(ProdLayout& layout, double w, double h, double lblNacHeight)
{
    const ProdControlPlace& txtFN = place("txtFN");
    const ProdControlPlace& price = place("sgrPrice");
    Layout l;

    const double nameWidth = (w - 480) / 2;
    const double snLeft = txtFN.left + nameWidth + 120;
    l.set("txtFN", Prop::Width, nameWidth);
    l.set("txtSN", Prop::Width, nameWidth);
    l.set("txtSN", Prop::Left, snLeft);
    l.set("lblSN", Prop::Left, snLeft);

    const double priceWidth = (w - 360) / 3 * 2;
    const double priceHeight = (h - price.top - 790) / 2;
    l.set("sgrPrice", Prop::Width, priceWidth);
    l.set("sgrPrice", Prop::Height, priceHeight);

    const double mehLeft = price.left + priceWidth + 120;
    l.set("sgrMeh", Prop::Left, mehLeft);
    l.set("sgrMeh", Prop::Height, h - price.top - 900);
    l.set("sgrMeh", Prop::Width, (w - 580) / 3);
    l.set("lblMeh", Prop::Left, mehLeft);
    l.set("chkSez", Prop::Left, mehLeft);

    const double nacTop = price.top + priceHeight;
    l.set("lblNac", Prop::Left, price.left);
    l.set("sgrNac", Prop::Left, price.left);
    l.set("sgrNac", Prop::Height, priceHeight);
    l.set("lblNac", Prop::Top, nacTop);
    l.set("sgrNac", Prop::Top, nacTop + lblNacHeight);
    l.set("sgrNac", Prop::Width, priceWidth);
    layout = l.done();
}
