#pragma once

// Raises a control's quiet count for as long as it lives; while the count is
// above zero, changes made by the program raise no notification.
class QuietScope {
public:
    explicit QuietScope(int& count) : count_(count) { ++count_; }
    ~QuietScope() { --count_; }
    QuietScope(const QuietScope&) = delete;
    QuietScope& operator=(const QuietScope&) = delete;

private:
    int& count_;
};
