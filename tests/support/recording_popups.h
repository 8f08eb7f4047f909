#pragma once

#include "platform/popup_items.h"

#include <QString>

#include <cstddef>
#include <vector>

// Records each menu shown and answers from a script: the next scripted choice,
// by number or by key (0 when no item has the key); nothing chosen when the
// script is used up. The menu itself drops a choice that cannot be chosen, as
// on screen.
class RecordingPopups : public PopupShower {
public:
    int show(const PopupShowing& menu) override;

    void choose(int number) { script_.push_back({number, {}}); }
    void choose(const QString& key) { script_.push_back({0, key}); }
    void chooseNothing() { script_.push_back({0, {}}); }

    const std::vector<PopupShowing>& shown() const { return shown_; }
    // The menu shown last; an empty one when none was shown.
    const PopupShowing& last() const;
    void clear();

private:
    struct Choice {
        int number;
        QString key;
    };
    std::vector<PopupShowing> shown_;
    std::vector<Choice> script_;
    size_t next_ = 0;
};
