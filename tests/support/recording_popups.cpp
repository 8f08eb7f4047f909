/*
 * Logs every popup and replays the scripted choices in order, with next_ marking the first unused
 * one; clear resets the log, script and position together.
 */
#include "recording_popups.h"

int RecordingPopups::show(const PopupShowing& menu)
{
    shown_.push_back(menu);
    if (next_ >= script_.size())
        return 0;
    const Choice choice = script_[next_++];
    return choice.key.isEmpty() ? choice.number : menu.items.number(choice.key);
}

const PopupShowing& RecordingPopups::last() const
{
    static const PopupShowing none;
    return shown_.empty() ? none : shown_.back();
}

void RecordingPopups::clear()
{
    shown_.clear();
    script_.clear();
    next_ = 0;
}
