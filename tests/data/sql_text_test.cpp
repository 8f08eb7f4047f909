// Names written into query texts stand for themselves, whatever they hold.
#include "data/sql_text.h"

#include <gtest/gtest.h>

TEST(SqlText, ANameIsQuotedWithItsQuotesDoubled)
{
    const struct {
        QString name;
        QString quoted;
    } cases[] = {
        {"Код", R"("Код")"},
        {"", R"("")"},
        {R"(a"b)", R"("a""b")"},
        {R"("")", R"("""""")"},
        {"Реестр Калькуляций", R"("Реестр Калькуляций")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(Sql_Name(c.name), c.quoted);
    }
}
