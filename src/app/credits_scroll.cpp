#include "app/credits_scroll.h"

Credits_Scroll::Credits_Scroll(int startTop, int height, int topPanelFoot)
    : startTop_(startTop), height_(height), topPanelFoot_(topPanelFoot), top_(startTop)
{
}

void Credits_Scroll::Restart()
{
    top_ = startTop_;
}

void Credits_Scroll::Tick()
{
    if (top_ + height_ <= topPanelFoot_)
        Restart();
    top_ -= kStep;
}
