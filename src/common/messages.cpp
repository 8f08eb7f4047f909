#include "common/messages.h"

#include <cstdio>

namespace {

QString buttonNames(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
        return QStringLiteral("Ok");
    case MsgButtons::OkCancel:
        return QStringLiteral("Ok/Cancel");
    case MsgButtons::YesNo:
        return QStringLiteral("Yes/No");
    case MsgButtons::YesNoCancel:
        return QStringLiteral("Yes/No/Cancel");
    case MsgButtons::RetryCancel:
        return QStringLiteral("Retry/Cancel");
    }
    return QString();
}

QString answerName(MsgAnswer answer)
{
    switch (answer) {
    case MsgAnswer::Ok:
        return QStringLiteral("Ok");
    case MsgAnswer::Cancel:
        return QStringLiteral("Cancel");
    case MsgAnswer::Yes:
        return QStringLiteral("Yes");
    case MsgAnswer::No:
        return QStringLiteral("No");
    case MsgAnswer::Retry:
        return QStringLiteral("Retry");
    }
    return QString();
}

void writeToStderr(const QString& line)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
    std::fflush(stderr);
}

// The sink while no window can show a box: nobody is there to answer, so
// the box goes to stderr and nothing is agreed to.
class StderrSink : public MessageSink {
public:
    MsgAnswer show(const QString& title, const QString& text, MsgIcon, MsgButtons buttons) override
    {
        const MsgAnswer answer = safeAnswer(buttons);
        writeToStderr(QStringLiteral("box \"%1\" [%2]: %3 -> %4")
                          .arg(title, buttonNames(buttons), text, answerName(answer)));
        return answer;
    }
    std::optional<QString> input(const QString& title, const QString& prompt,
                                 const QString& initial) override
    {
        writeToStderr(QStringLiteral("input box \"%1\": %2 [%3] -> cancelled").arg(title, prompt, initial));
        return std::nullopt;
    }
};

StderrSink& fallbackSink()
{
    static StderrSink sink;
    return sink;
}

MessageSink* currentSink = nullptr;

} // namespace

MsgAnswer safeAnswer(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
        return MsgAnswer::Ok;
    case MsgButtons::YesNo:
        return MsgAnswer::No;
    case MsgButtons::OkCancel:
    case MsgButtons::YesNoCancel:
    case MsgButtons::RetryCancel:
        return MsgAnswer::Cancel;
    }
    return MsgAnswer::Cancel;
}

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

MessageSink& messages()
{
    return currentSink ? *currentSink : fallbackSink();
}

void setMessageSink(MessageSink* sink)
{
    currentSink = sink;
}

MsgAnswer msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title)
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
