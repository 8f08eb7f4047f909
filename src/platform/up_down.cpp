/*
 * Both arrow buttons lead to step(), which first takes over the start value when a callback is
 * set, then adds 1 or -1 and emits changed() only if the clamped value differs.
 */
#include "platform/up_down.h"

#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

UpDown::UpDown(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const auto arrow = [this, layout](Qt::ArrowType type, int by) {
        auto* b = new QToolButton(this);
        b->setArrowType(type);
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, by] { step(by); });
        return b;
    };
    up_ = arrow(Qt::UpArrow, 1);
    down_ = arrow(Qt::DownArrow, -1);
}

void UpDown::setValue(int value)
{
    value_ = std::clamp(value, minimum_, maximum_);
}

void UpDown::setRange(int minimum, int maximum)
{
    minimum_ = minimum;
    // std::clamp needs ordered bounds, so a range of 5 to 3 becomes 5 to 5.
    maximum_ = std::max(minimum, maximum);
    setValue(value_);
}

void UpDown::step(int by)
{
    if (start_)
        setValue(start_());
    // Taken after the start value, so 100 stepped up at a maximum of 100 emits nothing.
    const int before = value_;
    setValue(value_ + by);
    if (value_ != before)
        Q_EMIT changed(value_);
}
