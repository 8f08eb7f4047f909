/*
 * Checks the placing of the product window's controls as plain arithmetic, without a window or
 * settings. The layout function appends one step for each property it sets, and the tests read
 * those steps by name: the first compares the final values, the second the order and the point
 * where the work stops.
 */
#include "products/prod_layout.h"

#include <gtest/gtest.h>

#include <QMap>

namespace {

// "sgrNac.Top"
QString stepName(const ProdLayoutStep& s)
{
    // Indexed by the enum's value, so the names must stay in the order of its members.
    static const QStringView props[] = {u"Left", u"Top", u"Width", u"Height"};
    return s.control + u'.' + props[int(s.prop)].toString();
}

QMap<QString, double> byName(const ProdLayout& layout)
{
    QMap<QString, double> values;
    // A later step for the same property replaces the earlier value, so the map holds the final
    // state and says nothing about order.
    for (const ProdLayoutStep& s : layout.steps)
        values.insert(stepName(s), s.value);
    return values;
}

TEST(ProdLayout, WideWindowPlacesNameBoxesAndGrids)
{
    ProdLayout layout;
    layOutProdWindow(layout, 10080, 7000, 195);
    EXPECT_TRUE(layout.complete);
    const QMap<QString, double> expected = {
        {QStringLiteral("txtFN.Width"), 4800},   {QStringLiteral("txtSN.Width"), 4800},    {QStringLiteral("txtSN.Left"), 5040},
        {QStringLiteral("lblSN.Left"), 5040},    {QStringLiteral("sgrPrice.Width"), 6480}, {QStringLiteral("sgrPrice.Height"), 2385},
        {QStringLiteral("sgrMeh.Left"), 6720},   {QStringLiteral("sgrMeh.Height"), 4660},  {QStringLiteral("sgrMeh.Width"), (10080 - 580) / 3.0},
        {QStringLiteral("lblMeh.Left"), 6720},   {QStringLiteral("chkSez.Left"), 6720},    {QStringLiteral("lblNac.Left"), 120},
        {QStringLiteral("sgrNac.Left"), 120},    {QStringLiteral("sgrNac.Height"), 2385},  {QStringLiteral("lblNac.Top"), 3825},
        {QStringLiteral("sgrNac.Top"), 3825 + 195}, {QStringLiteral("sgrNac.Width"), 6480}};
    // The map compares doubles exactly, which is why the expected width is written as a division
    // by 3 and not as a rounded number.
    EXPECT_EQ(byName(layout), expected);
}

// A size that would become negative ends the layout at that step.
TEST(ProdLayout, TooSmallStopsAtTheFirstNegativeSize)
{
    const struct {
        double w, h;
        int steps;          // made before the stop
        QStringView lastMade;
    } cases[] = {
        {400, 7000, 0, u""},                  // name boxes
        {500, 7000, 8, u"sgrMeh.Height"},     // processing grid's width
        {6000, 2000, 5, u"sgrPrice.Width"},   // price grid's height
        {6000, 2300, 7, u"sgrMeh.Left"},      // processing grid's height
    };
    for (const auto& c : cases) {
        ProdLayout layout;
        // Steps made before the stop are kept. At width 500 the processing grid would get (500 -
        // 580) / 3, about -26.7, so the layout ends after 8 steps.
        layOutProdWindow(layout, c.w, c.h, 195);
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        EXPECT_FALSE(layout.complete);
        ASSERT_EQ(int(layout.steps.size()), c.steps);
        // With no steps made, back() would have nothing to return.
        if (c.steps > 0) {
            EXPECT_EQ(stepName(layout.steps.back()), c.lastMade.toString());
        }
    }
}

} // namespace
