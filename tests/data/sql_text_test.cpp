// Names written into query texts stand for themselves, whatever they hold.
#include "data/sql_text.h"

#include <gtest/gtest.h>

// Two quotes become six: each is doubled, which makes four, and the enclosing pair is added. An
// empty name gives just the enclosing pair, and spaces or Cyrillic letters pass through unchanged.
TEST(SqlText, ANameIsQuotedWithItsQuotesDoubled)
{
    const struct {
        QString name;
        QString quoted;
    } cases[] = {
        {QStringLiteral("Код"), QStringLiteral(R"("Код")")},
        {QStringLiteral(""), QStringLiteral(R"("")")},
        {QStringLiteral(R"(a"b)"), QStringLiteral(R"("a""b")")},
        {QStringLiteral(R"("")"), QStringLiteral(R"("""""")")},
        {QStringLiteral("Реестр Калькуляций"), QStringLiteral(R"("Реестр Калькуляций")")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(sqlName(c.name), c.quoted);
    }
}
