#pragma once

// The rising credits of the about box, in twips: the panel starts at the bottom
// panel's top, rises a step each tick and starts again once its foot has reached
// the foot of the top panel.
class CreditsScroll {
public:
    static constexpr int kStep = 5;

    CreditsScroll(int startTop, int height, int topPanelFoot);

    void restart();
    void tick();

    int top() const { return top_; }
    int height() const { return height_; }

private:
    int startTop_;
    int height_;
    int topPanelFoot_;
    int top_;
};
