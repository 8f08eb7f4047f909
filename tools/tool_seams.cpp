/*
 * Records each box or path first, then answers at once, so a tool runs on without a user.
 */
#include "tools/tool_seams.h"

MsgAnswer ToolSink::show(const QString& title, const QString& text, MsgIcon, MsgButtons buttons)
{
    boxes_.push_back({title, text});
    if (answers_ == Answers::Safe)
        return safeAnswer(buttons);
    return firstButton(buttons);
}

std::optional<QString> ToolSink::input(const QString& title, const QString& prompt, const QString& initial)
{
    boxes_.push_back({title, prompt});
    // No value means cancelled, distinct from an accepted empty text.
    if (answers_ == Answers::Safe)
        return std::nullopt;
    return initial;
}

QStringList ToolSink::texts() const
{
    QStringList out;
    for (const Box& box : boxes_)
        out << box.text;
    return out;
}

// Succeeds for any path, even a missing file, so the reason stays unset.
bool KeepingOpener::open(const QString& path, QString&)
{
    paths_ << path;
    return true;
}
