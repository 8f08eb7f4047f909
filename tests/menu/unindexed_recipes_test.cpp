#include "menu/add_bludo_to_menu.h"

#include "common/recipe_codec.h"
#include "config/configuration.h"
#include "data/connection_layer.h"
#include "data/program_bases.h"
#include "empty_bases_test.h"
#include "menu/working_menu.h"
#include "tools/sample_db.h"
#include "tools/sample_recipe_rows.h"

#include <QFile>
#include <QStringList>

#include <functional>

namespace {

const QString kFirst = QStringLiteral("bl01");
const QString kSecond = QStringLiteral("bl02");

StoredRecipeRow dishRow(const QString& dish)
{
    return {{{1, dish}, {2, QStringLiteral("100")}, {13, QStringLiteral("0")}, {15, QStringLiteral("bld1")},
             {21, dish}},
            {}};
}

StoredRecipeRow rawRow(const QString& dish, int product, int n)
{
    return {{{1, dish}, {13, QStringLiteral("bld1")}, {14, QString::number(product)},
             {15, QStringLiteral("pro%1").arg(n)}, {17, QStringLiteral("10")}, {18, QStringLiteral("10")},
             {21, QStringLiteral("Продукт %1").arg(product)}},
            {}};
}

// Two recipe tables of one base without an index on l1, both with a dish
// "Рагу" of their own and the first with "Суп" as well.
class UnindexedRecipesTest : public EmptyBasesTest {
protected:
    void SetUp() override
    {
        EmptyBasesTest::SetUp();
        addUnit(1, QStringLiteral("кг"), 0.001);
        addPoint(1, QStringLiteral("Столовая"));
        for (int code = 1; code <= 4; ++code) {
            addProduct(code, QStringLiteral("Продукт %1").arg(code), false);
            addPriceLine(code, 1, 100 * code, QVariant(), 1);
        }
        makeBases();
    }

    void makeBases()
    {
        const QString ragu = QStringLiteral("Рагу");
        const QString soup = QStringLiteral("Суп");
        makeRecipeBase({{QStringLiteral("Первый сборник"), kFirst}, {QStringLiteral("Второй сборник"), kSecond}},
                       {{kFirst, {dishRow(ragu), rawRow(ragu, 1, 1), rawRow(ragu, 2, 2), dishRow(soup),
                                  rawRow(soup, 3, 1)}},
                        {kSecond, {dishRow(ragu), rawRow(ragu, 4, 1)}}});
        for (const QString& table : {kFirst, kSecond})
            write(bl(), QStringLiteral("DROP INDEX ") + sqlName(table + QStringLiteral("_l1")));
        workingMenu().setVariants({QStringLiteral("Основное меню")});
        sink_.clear();
    }

    static QString bl() { return config().Bl_Base_File; }

    // A copy of the recipe base whose "Рагу" of the first table lacks product
    // `dropped` and has product 3 instead.
    static QString copyWithout(int dropped)
    {
        const QString copy = basePath(bl()) + QStringLiteral(".new");
        QFile::remove(copy);
        if (!QFile::copy(basePath(bl()), copy))
            return {};
        SampleDb other(copy);
        other.exec(QStringLiteral("DELETE FROM bl01 WHERE l14 = ?"), {Get_Str(QString::number(dropped))});
        insertRecipeRow(other, kFirst, rawRow(QStringLiteral("Рагу"), 3, 3));
        return copy;
    }

    // The products of the dish as the adding costs it; empty when it was not added.
    QStringList added(const QString& table, const QString& dish)
    {
        QString output = QStringLiteral("0");
        if (!Add_Bludo_To_Menu(dish, table, output, 1, 1, true))
            return {};
        QStringList names;
        for (const auto& line : workingMenu().arrBludo_[workingMenu().arrBludo_.upper()])
            names << line->clsProds().FullName;
        return names;
    }
};

} // namespace

// Each case first adds both dishes "Рагу" (the tables' names then read),
// changes the base from another connection and adds again.
TEST_F(UnindexedRecipesTest, TheNextAddingReadsTheTableAsItIsNow)
{
    const auto p = [](int n) { return QStringLiteral("Продукт %1").arg(n); };
    struct Case {
        const char* name;
        std::function<void()> change;
        QString dish;
        QString table;
        QStringList products; // empty: not added
    };
    const Case cases[] = {
        {"nothing changed", [] {}, QStringLiteral("Рагу"), kFirst, {p(1), p(2)}},
        {"the other table keeps its own dish", [] {}, QStringLiteral("Рагу"), kSecond, {p(4)}},
        {"a row added",
         [this] { addRecipeRow(kFirst, rawRow(QStringLiteral("Рагу"), 3, 3)); },
         QStringLiteral("Рагу"), kFirst, {p(1), p(2), p(3)}},
        {"a row added to the other table",
         [this] { addRecipeRow(kSecond, rawRow(QStringLiteral("Рагу"), 1, 2)); },
         QStringLiteral("Рагу"), kSecond, {p(4), p(1)}},
        {"a row deleted",
         [this] {
             write(bl(), QStringLiteral("DELETE FROM bl01 WHERE l14 = ?"), {Get_Str(QStringLiteral("1"))});
         },
         QStringLiteral("Рагу"), kFirst, {p(2)}},
        {"a dish renamed: the old name is gone",
         [this] {
             write(bl(), QStringLiteral("UPDATE bl01 SET l1 = ? WHERE l1 = ?"),
                     {Get_Str(QStringLiteral("Жаркое")), Get_Str(QStringLiteral("Рагу"))});
         },
         QStringLiteral("Рагу"), kFirst, {}},
        {"a dish renamed: the new name has its rows",
         [this] {
             write(bl(), QStringLiteral("UPDATE bl01 SET l1 = ? WHERE l1 = ?"),
                     {Get_Str(QStringLiteral("Рагу")), Get_Str(QStringLiteral("Суп"))});
         },
         QStringLiteral("Рагу"), kFirst, {p(1), p(2), p(3)}},
        {"the file replaced in place by a copy with other rows",
         [this] {
             QFile source(copyWithout(2));
             QFile target(basePath(bl()));
             ASSERT_TRUE(source.open(QIODevice::ReadOnly));
             ASSERT_TRUE(target.open(QIODevice::ReadWrite | QIODevice::Truncate));
             target.write(source.readAll());
         },
         QStringLiteral("Рагу"), kFirst, {p(1), p(3)}},
        {"the file replaced by another and the bases connected anew",
         [this] {
             const QString copy = copyWithout(1);
             ASSERT_TRUE(QFile::remove(basePath(bl())));
             ASSERT_TRUE(QFile::rename(copy, basePath(bl())));
             connectBases();
             sink_.clear();
         },
         QStringLiteral("Рагу"), kFirst, {p(2), p(3)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeBases();
        ASSERT_EQ(added(kFirst, QStringLiteral("Рагу")), (QStringList{p(1), p(2)}));
        ASSERT_EQ(added(kSecond, QStringLiteral("Рагу")), QStringList{p(4)});
        c.change();
        EXPECT_EQ(added(c.table, c.dish), c.products);
        EXPECT_EQ(sink_.texts().size(), c.products.isEmpty() ? 1 : 0) << sink_.texts().join(u'|').toStdString();
    }
}

// The adding only reads the recipe base: the file stays as it was, without an index.
TEST_F(UnindexedRecipesTest, TheRecipeBaseIsNotWritten)
{
    QFile file(basePath(bl()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    ASSERT_EQ(added(kFirst, QStringLiteral("Рагу")).size(), 2);
    ASSERT_EQ(added(kFirst, QStringLiteral("Суп")).size(), 1);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}
