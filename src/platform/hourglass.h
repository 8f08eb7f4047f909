#pragma once

// The hourglass pointer for as long as the object lives: every return of the
// work that created it brings the normal pointer back. Without a GUI it does nothing.
class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    bool set_ = false;
};
