#include "menu/type_ahead.h"

#include <gtest/gtest.h>

TEST(TypeAheadTest, TheSearchTextFollowsTheTypedCharacters)
{
    struct Case {
        QString before;
        int code;
        QString after;
    };
    const Case cases[] = {
        {QStringLiteral("к"), u'а', QStringLiteral("ка")}, {QStringLiteral("ка"), 8, QStringLiteral("к")}, {QStringLiteral(""), 8, QStringLiteral("")}, {QStringLiteral("ка"), 27, QStringLiteral("")},
        {QStringLiteral("ка"), 13, QStringLiteral("ка")},  {QStringLiteral("ка"), 3, QStringLiteral("ка")}, {QStringLiteral("ка"), ' ', QStringLiteral("ка ")}, {QStringLiteral(""), u'Ё', QStringLiteral("Ё")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(nextSearchBuffer(c.before, c.code), c.after);
    }
}

TEST(TypeAheadTest, TheScopeFollowsTheKindAndStateOfTheSelectedNode)
{
    struct Case {
        QStringView key;
        bool children, expanded;
        SearchScope scope;
    };
    const Case cases[] = {
        {u"mbl0001", true, true, SearchScope::Children},
        {u"mbl0001", true, false, SearchScope::Children},
        {u"bbl00010002", true, true, SearchScope::Children},
        {u"bbl00010002", true, false, SearchScope::Siblings},
        {u"bbl00010002", false, false, SearchScope::Siblings},
        {u"blu00020003", true, true, SearchScope::Children},
        {u"blu00020003", true, false, SearchScope::Siblings},
        {u"blu00020003", false, true, SearchScope::Siblings},
        {u"pro000200030001", false, false, SearchScope::Siblings},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toString().toStdString() + (c.children ? " children" : "") + (c.expanded ? " expanded" : ""));
        EXPECT_EQ(typeAheadScope(c.key.toString(), c.children, c.expanded), c.scope);
    }
}

TEST(TypeAheadTest, MatchesContainTheTextInAnyLetterCase)
{
    const QStringList texts = {QStringLiteral("Суп КАРТОФЕЛЬНЫЙ"), QStringLiteral("Борщ"), QStringLiteral("Каша"), QStringLiteral("Рагу"), QStringLiteral("Какао"), QStringLiteral("Щи")};
    EXPECT_EQ(firstMatch(texts, 1, QStringLiteral("ка")), 1);
    EXPECT_EQ(firstMatch(texts, 2, QStringLiteral("ка")), 3);
    EXPECT_EQ(firstMatch(texts, 4, QStringLiteral("Ка")), 5);
    EXPECT_EQ(firstMatch(texts, 6, QStringLiteral("ка")), 0);
    EXPECT_EQ(firstMatch(texts, 4, QStringLiteral("")), 4);
    EXPECT_EQ(nextMatch(texts, 3, QStringLiteral("ка")), 5);
    EXPECT_EQ(nextMatch(texts, 5, QStringLiteral("ка")), 0);
    EXPECT_EQ(previousMatch(texts, 5, QStringLiteral("ка")), 3);
    EXPECT_EQ(previousMatch(texts, 1, QStringLiteral("ка")), 0);
    EXPECT_EQ(previousMatch(texts, 3, QStringLiteral("щ")), 2);
}
