#pragma once

#include <QWidget>

#include <functional>

class QToolButton;

// An up-down control: two arrow buttons stepping a whole value by 1 within a
// range. changed() follows each step the user makes, not setValue().
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    int value() const { return value_; }
    void setValue(int value);
    void setRange(int minimum, int maximum);
    // Before a step: the value to step from (the buddy box's value, say).
    void setStartFrom(std::function<int()> start) { start_ = std::move(start); }

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

Q_SIGNALS:
    void changed(int value);

private:
    void step(int by);

    QToolButton* up_;
    QToolButton* down_;
    int value_ = 0;
    int minimum_ = 0;
    int maximum_ = 100;
    std::function<int()> start_;
};
