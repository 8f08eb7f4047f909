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
        EXPECT_EQ(msgBox(QStringLiteral("первый")), MsgAnswer::Ok);
        sink.answer(MsgAnswer::No);
        EXPECT_EQ(msgBox(QStringLiteral("второй")), MsgAnswer::Ok);
        EXPECT_EQ(msgBox(QStringLiteral("вопрос"), MsgButtons::YesNo), MsgAnswer::No);
        EXPECT_EQ(messages().input(QString(), QStringLiteral("ввод"), QString()), QStringLiteral("ответ"));
        msgBox(QStringLiteral("третий"), MsgButtons::Ok, MsgIcon::Critical);
    }
    msgBox(QStringLiteral("после"));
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
            msgBox(QStringLiteral("внутри"));
            msgBox(QStringLiteral("внутри ещё"));
        }
        msgBox(QStringLiteral("снаружи"));
        throw std::runtime_error("stop");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(&messages(), &sink);
    msgBox(QStringLiteral("после"));
    setMessageSink(nullptr);
    EXPECT_EQ(sink.texts(), QStringList({QStringLiteral("внутри"), QStringLiteral("после")}));
}
