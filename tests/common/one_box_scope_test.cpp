#include "common/messages.h"
#include "recording_sink.h"

#include <gtest/gtest.h>

#include <stdexcept>

// After the first box, plain boxes are dropped and answered Ok; questions and
// input boxes still reach the user with the user's answer.
TEST(OneBoxScope, OnlyTheFirstPlainBoxShowsQuestionsStill)
{
    RecordingSink sink;
    setMessageSink(&sink);
    sink.answerInput(QStringLiteral("ответ"));
    {
        const OneBoxScope scope;
        EXPECT_EQ(Msg_Box(QStringLiteral("первый")), MsgAnswer::Ok);
        sink.answer(MsgAnswer::No);
        EXPECT_EQ(Msg_Box(QStringLiteral("второй")), MsgAnswer::Ok);
        EXPECT_EQ(Msg_Box(QStringLiteral("вопрос"), MsgButtons::YesNo), MsgAnswer::No);
        EXPECT_EQ(messages().input(QString(), QStringLiteral("ввод"), QString()), QStringLiteral("ответ"));
        Msg_Box(QStringLiteral("третий"), MsgButtons::Ok, MsgIcon::Critical);
    }
    Msg_Box(QStringLiteral("после"));
    setMessageSink(nullptr);
    EXPECT_EQ(sink.texts(), QStringList({QStringLiteral("первый"), QStringLiteral("вопрос"), QStringLiteral("ввод"), QStringLiteral("после")}));
}

// A scope ends on an exception too, and a nested one gives back the outer
// scope's sink, which has told its box already.
TEST(OneBoxScope, TheSinkInUseComesBackAtTheEnd)
{
    RecordingSink sink;
    setMessageSink(&sink);
    try {
        const OneBoxScope outer;
        {
            const OneBoxScope inner;
            Msg_Box(QStringLiteral("внутри"));
            Msg_Box(QStringLiteral("внутри ещё"));
        }
        Msg_Box(QStringLiteral("снаружи"));
        throw std::runtime_error("stop");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(&messages(), &sink);
    Msg_Box(QStringLiteral("после"));
    setMessageSink(nullptr);
    EXPECT_EQ(sink.texts(), QStringList({QStringLiteral("внутри"), QStringLiteral("после")}));
}
