/*
 * Answers message and input boxes without a user: each call is recorded first, then served from
 * the front of its own queue. The script therefore fixes the order among boxes and among inputs,
 * but not between the two.
 */
#include "recording_sink.h"

MsgAnswer RecordingSink::show(const QString& title, const QString& text, MsgIcon icon,
                              MsgButtons buttons)
{
    records_.push_back({Record::Kind::Box, title, text, icon, buttons, {}});
    if (answers_.empty())
        return firstButton(buttons);
    const MsgAnswer a = answers_.front();
    answers_.pop_front();
    return a;
}

std::optional<QString> RecordingSink::input(const QString& title, const QString& prompt,
                                            const QString& initial)
{
    records_.push_back({Record::Kind::Input, title, prompt, MsgIcon::None, MsgButtons::OkCancel,
                        initial});
    // With nothing scripted the initial text comes back, as if accepted unchanged.
    if (inputs_.empty())
        return initial;
    const auto [typed, text] = inputs_.front();
    inputs_.pop_front();
    // A cancel gives nullopt, which differs from an empty text that was typed.
    if (!typed)
        return std::nullopt;
    return text;
}

QStringList RecordingSink::texts() const
{
    QStringList out;
    for (const auto& r : records_)
        out << r.text;
    return out;
}

// Unused answers go too, so they cannot reach a later box.
void RecordingSink::clear()
{
    records_.clear();
    answers_.clear();
    inputs_.clear();
}
