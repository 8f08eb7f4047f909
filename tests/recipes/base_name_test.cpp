#include "config/configuration.h"
#include "data/connection_layer.h"
#include "empty_bases_test.h"
#include "recipes/base_name.h"
#include "tools/sample_db.h"

class BaseName : public EmptyBasesTest {
protected:
    static QString blPath() { return connectionLayer().Conn_Table[2].path; }
};

TEST_F(BaseName, FirstRowWithExactlyThatTable)
{
    makeRecipeBase({{QStringLiteral("Сборник 1996"), QStringLiteral("Base1")},
                    {QStringLiteral("Другой регистр"), QStringLiteral("base1")},
                    {QString(), QStringLiteral("Base2")}, // BD_Name Null
                    {QStringLiteral("Второй с той же таблицей"), QStringLiteral("Base1")},
                    {QStringLiteral("С пробелом"), QStringLiteral("Base3 ")},
                    {QStringLiteral("Без таблицы"), QString()}},
                   {});
    struct Case {
        QStringView table;
        QStringView name;
    } cases[] = {
        {u"Base1", u"Сборник 1996"}, {u"base1", u"Другой регистр"}, {u"Base2", u""},
        {u"Base3", u""},             {u"", u""},                    {u"Нет", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table.toString().toStdString());
        Select_Base(Prod_Base);
        EXPECT_EQ(Get_Base_Name(c.table.toString()), c.name.toString());
        EXPECT_EQ(connectionLayer().Cur_Base, blPath());
    }
    EXPECT_TRUE(sink_.records().empty());
}

TEST_F(BaseName, CatalogueNamedBySettingsIsQuoted)
{
    makeRecipeBase({{QStringLiteral("Сборник"), QStringLiteral("Base1")}}, {});
    {
        SampleDb db(basePath(config().Bl_Base_File));
        db.exec(QStringLiteral(R"(ALTER TABLE "Base_ID" RENAME TO "Базы рецептур")"));
    }
    config().Bases_Table = QStringLiteral("Базы рецептур");
    EXPECT_EQ(Get_Base_Name(QStringLiteral("Base1")), QStringLiteral("Сборник"));
    EXPECT_TRUE(sink_.records().empty());
}

TEST_F(BaseName, EmptyCatalogueGivesTheEmptyTextAndAMissingOneStops)
{
    makeRecipeBase({}, {});
    EXPECT_EQ(Get_Base_Name(QStringLiteral("Base1")), QString());
    EXPECT_TRUE(sink_.records().empty());

    // A catalogue that cannot be read is not a catalogue without the table.
    config().Bases_Table = QStringLiteral("Нет_такой");
    EXPECT_THROW(Get_Base_Name(QStringLiteral("Base1")), ShownFailure);
    EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("no such table: Нет_такой")});
}
