/*
 * Steps a panel's top upwards; a tick that finds the foot at topPanelFoot_ or above goes back to
 * startTop_ and takes its step at once.
 */
#include "app/credits_scroll.h"

CreditsScroll::CreditsScroll(int startTop, int height, int topPanelFoot)
    : startTop_(startTop), height_(height), topPanelFoot_(topPanelFoot), top_(startTop)
{
}

void CreditsScroll::restart()
{
    top_ = startTop_;
}

void CreditsScroll::tick()
{
    if (top_ + height_ <= topPanelFoot_)
        restart();
    top_ -= kStep;
}
