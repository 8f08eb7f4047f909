/*
 * Checks that Err_Box shows one critical box made of its three texts and the code, a line for
 * each.
 */
#include "common/err_box.h"
#include "common/messages.h"
#include "recording_sink.h"

#include <gtest/gtest.h>

TEST(ErrBox, FourLinesCriticalSuiteTitle)
{
    RecordingSink sink;
    setMessageSink(&sink);
    Err_Box(QStringLiteral("Нет полного комплекта баз"), QStringLiteral("Start_UP"),
            QStringLiteral("Main"), 0);
    // Empty texts keep their lines, so the code stays on the fourth.
    Err_Box(QStringLiteral("Текст"), QString(), QString(), 3009);
    // Removed before the checks: a failing ASSERT leaves the test at once, and the local sink
    // would stay installed.
    setMessageSink(nullptr);

    ASSERT_EQ(sink.records().size(), 2u);
    const auto& r = sink.records()[0];
    EXPECT_EQ(r.title, QStringLiteral("Велунта"));
    EXPECT_EQ(r.text, QStringLiteral("Нет полного комплекта баз\nStart_UP\nMain\nКод: 0"));
    EXPECT_EQ(r.icon, MsgIcon::Critical);
    EXPECT_EQ(r.buttons, MsgButtons::Ok);
    EXPECT_EQ(sink.records()[1].text, QStringLiteral("Текст\n\n\nКод: 3009"));
}
