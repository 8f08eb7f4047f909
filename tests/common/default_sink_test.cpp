/*
 * Exercises the message sink that is in force when none is installed, by capturing what it writes
 * to stderr and comparing the answer it returns. Passing nullptr to setMessageSink selects it, and
 * each test does so itself rather than rely on what ran before.
 */
#include "common/messages.h"

#include <gtest/gtest.h>

#include <string>

// With no sink installed nobody can answer a box: it goes to stderr and gets
// the answer that changes nothing.
TEST(DefaultSink, WritesEachBoxToStderrAndAnswersTheSafeButton)
{
    // Where a box offers Cancel, that is the answer; No is given only when there is no Cancel, and
    // Ok when it is the only button.
    const struct {
        MsgButtons buttons;
        MsgAnswer answer;
    } cases[] = {
        {MsgButtons::YesNo, MsgAnswer::No},
        {MsgButtons::YesNoCancel, MsgAnswer::Cancel},
        {MsgButtons::OkCancel, MsgAnswer::Cancel},
        {MsgButtons::RetryCancel, MsgAnswer::Cancel},
        {MsgButtons::Ok, MsgAnswer::Ok},
    };
    setMessageSink(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.buttons));
        // The capture starts anew for each box, so a text found below was written by this box.
        // GoogleTest allows one stderr capture at a time, so each start needs its matching read.
        testing::internal::CaptureStderr();
        const MsgAnswer answer = msgBox(QStringLiteral("Удалить - 'Суп' ?"), c.buttons, MsgIcon::Question,
                                        QStringLiteral("Точки реализации"));
        const QString written = QString::fromStdString(testing::internal::GetCapturedStderr());
        EXPECT_EQ(answer, c.answer);
        EXPECT_TRUE(written.contains(QStringLiteral("Точки реализации"))) << written.toStdString();
        EXPECT_TRUE(written.contains(QStringLiteral("Удалить - 'Суп' ?"))) << written.toStdString();
    }
}

TEST(DefaultSink, CancelsAnInputBoxAndWritesItsPrompt)
{
    setMessageSink(nullptr);
    testing::internal::CaptureStderr();
    const std::optional<QString> typed =
        messages().input(QStringLiteral("Меню"), QStringLiteral("Введите наименование:"),
                         QStringLiteral("(наименование меню)"));
    const QString written = QString::fromStdString(testing::internal::GetCapturedStderr());
    // No value means cancelled; the initial text must not come back as if the user had accepted
    // it.
    EXPECT_FALSE(typed.has_value());
    EXPECT_TRUE(written.contains(QStringLiteral("Введите наименование:"))) << written.toStdString();
}

// A sink taken away leaves the default in place again.
TEST(DefaultSink, ComesBackWhenTheInstalledSinkIsRemoved)
{
    // Answers Yes, which the default never gives to a YesNo box, so the answer tells which sink
    // was asked.
    class YesSink : public MessageSink {
    public:
        MsgAnswer show(const QString&, const QString&, MsgIcon, MsgButtons) override { return MsgAnswer::Yes; }
        std::optional<QString> input(const QString&, const QString&, const QString& initial) override
        {
            return initial;
        }
    } yes;
    setMessageSink(&yes);
    EXPECT_EQ(msgBox(QStringLiteral("Выйти?"), MsgButtons::YesNo), MsgAnswer::Yes);
    // Also needed because the sink is a local object that must not stay installed after the test.
    setMessageSink(nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(msgBox(QStringLiteral("Выйти?"), MsgButtons::YesNo), MsgAnswer::No);
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
}
