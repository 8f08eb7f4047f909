#include "common/messages.h"

namespace {

RecordingSink& fallbackSink()
{
    static RecordingSink sink;
    return sink;
}

MessageSink* currentSink = nullptr;

MsgAnswer firstButton(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel:
        return MsgAnswer::Ok;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
        return MsgAnswer::Yes;
    case MsgButtons::RetryCancel:
        return MsgAnswer::Retry;
    }
    return MsgAnswer::Ok;
}

} // namespace

MessageSink& messages()
{
    return currentSink ? *currentSink : fallbackSink();
}

void setMessageSink(MessageSink* sink)
{
    currentSink = sink;
}

MsgAnswer Msg_Box(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title)
{
    return messages().show(title, text, icon, buttons);
}

class OneBoxScope::Sink : public MessageSink {
public:
    explicit Sink(MessageSink& next) : next_(next) {}

    MsgAnswer show(const QString& title, const QString& text, MsgIcon icon, MsgButtons buttons) override
    {
        if (shown_ && buttons == MsgButtons::Ok)
            return MsgAnswer::Ok;
        shown_ = true;
        return next_.show(title, text, icon, buttons);
    }
    std::optional<QString> input(const QString& title, const QString& prompt,
                                 const QString& initial) override
    {
        return next_.input(title, prompt, initial);
    }

private:
    MessageSink& next_;
    bool shown_ = false;
};

OneBoxScope::OneBoxScope() : previous_(currentSink), sink_(std::make_unique<Sink>(messages()))
{
    currentSink = sink_.get();
}

OneBoxScope::~OneBoxScope()
{
    currentSink = previous_;
}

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
    if (inputs_.empty())
        return initial;
    const auto [typed, text] = inputs_.front();
    inputs_.pop_front();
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

void RecordingSink::clear()
{
    records_.clear();
    answers_.clear();
    inputs_.clear();
}
