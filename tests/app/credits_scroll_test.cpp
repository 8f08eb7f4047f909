#include "app/credits_scroll.h"

#include <gtest/gtest.h>

namespace {

constexpr int kBottomTop = 2640;
constexpr int kTopFoot = 1200;

} // namespace

// The panel rises 5 twips a tick from the bottom panel's top and starts again at the
// tick after its foot has reached or passed the top panel's foot.
TEST(CreditsScroll, RisesAndStartsAgainOnceItsFootReachesTheTopPanel)
{
    const struct {
        int height;
        int restartTick;
        int highestTop;
    } cases[] = {
        {2535, 796, -1335}, // the design: the foot lands exactly on the top panel's foot
        {2537, 797, -1340}, // the foot steps past it
        {100, 309, 1100},   // a short text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        CreditsScroll credits(kBottomTop, c.height, kTopFoot);
        EXPECT_EQ(credits.top(), kBottomTop);
        int previous = credits.top();
        int tick = 0;
        while (++tick < 5000) {
            credits.tick();
            if (credits.top() > previous)
                break;
            ASSERT_EQ(credits.top(), previous - CreditsScroll::kStep);
            previous = credits.top();
        }
        EXPECT_EQ(tick, c.restartTick);
        EXPECT_EQ(previous, c.highestTop);
        EXPECT_EQ(credits.top(), kBottomTop - CreditsScroll::kStep);
    }
}

TEST(CreditsScroll, RestartGoesBackToTheBottomPanel)
{
    CreditsScroll credits(kBottomTop, 2535, kTopFoot);
    for (int i = 0; i < 10; ++i)
        credits.tick();
    EXPECT_EQ(credits.top(), kBottomTop - 50);
    credits.restart();
    EXPECT_EQ(credits.top(), kBottomTop);
}
