/*
 * Runs the sample recipe bases through the catalogue, query and recipe-reading calls and compares
 * the results with the JSON sample data and with fixed figures. The checks go from the lists of
 * bases and dishes, through the rows of the recipe tables and the products they refer to, to one
 * recipe read and scaled in full. The query calls pass no handle: Exec_SQL, Rec_Count, Rec_First,
 * Rec_Next and Get_Field share current state, so they must run in that order, and another query
 * replaces what they see.
 */
#include "common/recipe_codec.h"
#include "common/tree_keys.h"
#include "config/configuration.h"
#include "data/connection_layer.h"
#include "model/bl_rec.h"
#include "recipes/recipe_catalogue.h"
#include "recipes/recipe_format.h"
#include "recipes/recipe_reader.h"
#include "sample_bases_test.h"
#include "tools/sample_builder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

// The sample recipe base, opened through the connection layer as the start-up opens it.
class SampleRecipeBase : public SampleBasesTest {
protected:
    void SetUp() override
    {
        // The base fixture has to finish first, and without any message, because tests below
        // expect an empty sink. A failed ASSERT in SetUp makes gtest skip the test body.
        SampleBasesTest::SetUp();
        ASSERT_TRUE(sink_.records().empty());

        QFile f(defaultSampleData());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        data_ = QJsonDocument::fromJson(f.readAll()).object();
    }

    // Searches the JSON products in order. An unknown code gives an empty object, whose numbers
    // read as 0 and whose texts read as empty, so a comparison with it fails rather than crashes.
    QJsonObject product(int code) const
    {
        for (const QJsonValue& p : data_.value(QStringLiteral("products")).toArray())
            if (p.toObject().value(QStringLiteral("code")).toInt() == code)
                return p.toObject();
        return {};
    }

    QJsonObject data_;
};

TEST_F(SampleRecipeBase, ListsItsBasesAndTheirDishes)
{
    const QStringList names = baseNames();
    ASSERT_EQ(names.size(), 3);
    const QJsonArray bases = data_.value(QStringLiteral("bases")).toArray();
    size_t dishes = 0;
    // Bases are numbered from 1 for baseTable, while the name list and the JSON array start at 0,
    // hence n - 1 below.
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(names.at(n - 1), bases.at(n - 1).toObject().value(QStringLiteral("name")).toString());
        dishes += Base_Dishes(baseTable(n)).size();
    }
    EXPECT_GE(dishes, 40u);
    const std::vector<DishEntry> first = Base_Dishes(baseTable(1));
    ASSERT_EQ(first.size(), 35u);
    // The node text is the dish name, five spaces and the output in brackets.
    EXPECT_EQ(dishNodeText(first.at(1)), QStringLiteral("Борщ с капустой и картофелем     [250]"));
    EXPECT_TRUE(sink_.records().empty());

    // Latin, then capital Yo, then the capitals, the small letters last; a name before its longer forms.
    QStringList signature;
    for (const DishEntry& dish : Base_Dishes(baseTable(3)))
        signature << dish.name;
    EXPECT_EQ(signature.first(), QStringLiteral("Cappuccino"));
    EXPECT_EQ(signature.at(1), QStringLiteral("Ёжики мясные в томатном соусе"));
    EXPECT_EQ(signature.last(), QStringLiteral("апельсиновый фреш"));
    // A missing name cannot pass unnoticed: indexOf gives -1, so with both absent the check
    // compares 0 with -1.
    EXPECT_EQ(signature.indexOf(QStringLiteral("Суп грибной")) + 1,
              signature.indexOf(QStringLiteral("Суп грибной с перловой крупой")));
}

TEST_F(SampleRecipeBase, EveryRecipeFormsATreeUnderOneDishRow)
{
    for (int n = 1; n <= 3; ++n) {
        const QString table = baseTable(n);
        EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT l1, l13, l15, l23 FROM ") + table + kTableOrder));
        // Both hashes are keyed by dish name and filled in the same step, so entry i of the
        // parents belongs to entry i of the keys.
        QHash<QString, QStringList> codes, parents;
        const qint32 rows = Rec_Count();
        Rec_First();
        for (qint32 i = 1; i <= rows; ++i, Rec_Next()) {
            const QString name = Set_Str(Get_Field(QStringLiteral("l1")).text());
            codes[name] << Set_Str(Get_Field(QStringLiteral("l15")).text());
            parents[name] << Set_Str(Get_Field(QStringLiteral("l13")).text());
            EXPECT_GE(Set_Str(Get_Field(QStringLiteral("l23")).text()).split(kStrListSeparator).size(), 26);
        }
        for (auto it = codes.begin(); it != codes.end(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            const QStringList& own = it.value();
            // Each dish has one root row, bld, and no key twice; a repeated key would make the set
            // smaller than the list.
            EXPECT_EQ(own.count(QStringLiteral("bld")), 1);
            EXPECT_EQ(QSet<QString>(own.begin(), own.end()).size(), own.size());
            for (qsizetype i = 0; i < own.size(); ++i) {
                const QString parent = parents[it.key()].at(i);
                // The root must name 0 as its parent, any other row a key of the same dish. A row
                // under pfx2, for example, passes only if that dish also has a pfx2 row.
                EXPECT_TRUE(own.at(i) == QStringLiteral("bld") ? parent == QStringLiteral("0") : own.contains(parent)) << parent.toStdString();
            }
        }
    }
}

// Recipes and products sit in different bases, so the codes are gathered into two sets and
// compared in memory instead of being joined in SQL.
TEST_F(SampleRecipeBase, RecipesUseAtLeastEightyProductsOfTheProductsTable)
{
    QSet<qint32> used;
    for (int n = 1; n <= 3; ++n) {
        Select_Base(Bl_Base);
        EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT l14 FROM ") + baseTable(n) + QStringLiteral(" WHERE l14 IS NOT NULL")));
        const qint32 rows = Rec_Count();
        Rec_First();
        for (qint32 i = 1; i <= rows; ++i, Rec_Next())
            used.insert(Set_Str(Get_Field(QStringLiteral("l14")).text()).toInt());
    }
    Select_Base(Prod_Base);
    EXPECT_TRUE(Exec_SQL(QStringLiteral(R"(SELECT "Код" FROM dt010)")));
    QSet<qint32> products;
    const qint32 rows = Rec_Count();
    Rec_First();
    for (qint32 i = 1; i <= rows; ++i, Rec_Next())
        products.insert(Get_Field(QStringLiteral("Код")).whole());

    // QSet::intersect changes the set it is called on, so it works on a copy and leaves the used
    // codes whole for the subtraction.
    EXPECT_GE(QSet<qint32>(used).intersect(products).size(), 80);
    const QSet<qint32> unknown = used - products;
    // The streamed part is evaluated only when the check fails, that is when the set has an
    // element for begin() to point at.
    EXPECT_TRUE(unknown.isEmpty()) << *unknown.begin();
    EXPECT_TRUE(sink_.records().empty());
}

TEST_F(SampleRecipeBase, ReadsAMultiLevelRecipeScaledToTheWantedOutput)
{
    // Борщ: pfx2 "Заправка свекольная" holds pfx3 and pfx4, whose raw products hang two levels down.
    QString wanted = QStringLiteral("500");
    // This dish is listed with an output of 250, so asking for 500 must double its quantities. The
    // rows are left in Bl_Rec() and not returned.
    ASSERT_TRUE(Base_Bl_Read3(QStringLiteral("Борщ с капустой и картофелем"), baseTable(1), 1, wanted));
    EXPECT_TRUE(sink_.records().empty());
    const colBludo& rows = Bl_Rec()[1];
    ASSERT_EQ(rows.Count(), 21);

    const clsProds& dish = rows.Item(1)->clsProds();
    EXPECT_EQ(dish.Kod.toString(), QStringLiteral("bld"));
    EXPECT_EQ(dish.out, QStringLiteral("500"));
    EXPECT_EQ(dish.NameND, QStringLiteral("110"));
    EXPECT_EQ(dish.Bel, 94); // retention of boiling, as stored

    // Finds a row by its key text. On a miss it records a failure and returns a static empty row,
    // so the caller's reference stays valid and the remaining checks still run.
    const auto find = [&](const QString& kod) -> const clsProds& {
        for (const auto& item : rows)
            if (kodText(item->clsProds()) == kod)
                return item->clsProds();
        static const clsProds none;
        ADD_FAILURE() << "no row " << kod.toStdString();
        return none;
    };
    const clsProds& stewed = find(QStringLiteral("pfx3"));
    EXPECT_EQ(stewed.ID_Prod, QStringLiteral("pfx2"));
    EXPECT_EQ(find(QStringLiteral("pfx2")).ID_Prod, QStringLiteral("bld"));
    EXPECT_EQ(stewed.out, QStringLiteral("42"));
    EXPECT_EQ(stewed.Bel, 94);

    // Свёкла under pfx3: 50 g gross, 40 g net for 250, so twice that for 500.
    const clsProds& beet = find(QStringLiteral("pro5"));
    EXPECT_EQ(beet.ID_Prod, QStringLiteral("pfx3"));
    // ID is the product code used for the lookup in the JSON, whereas pro5 is only the row's key
    // within this recipe.
    EXPECT_EQ(beet.ID, QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(beet.Brutto, 100);
    EXPECT_DOUBLE_EQ(beet.Netto, 80);
    EXPECT_EQ(beet.out, QStringLiteral("80"));
    const QJsonObject per100 = product(3).value(QStringLiteral("per100g")).toObject();
    // 40 g net is 0.4 of the 100 g the JSON figures refer to, and doubling the output gives the
    // factor 0.8.
    EXPECT_NEAR(beet.Bel, per100.value(QStringLiteral("Bel")).toDouble() * 0.4 * 2, 1e-3);
    EXPECT_NEAR(beet.K, per100.value(QStringLiteral("K")).toDouble() * 0.4 * 2, 1e-3);
    EXPECT_NEAR(beet.Voda, per100.value(QStringLiteral("Voda")).toDouble() * 0.4 * 2, 1e-3);
    EXPECT_EQ(beet.FullName, product(3).value(QStringLiteral("name")).toString());

    // Every raw product is a product of the products database.
    for (const auto& item : rows) {
        const clsProds& p = item->clsProds();
        // The bld and pfx rows are passed over, since only pro rows are looked up by product code.
        if (!isProKey(kodText(p)))
            continue;
        Select_Base(Prod_Base);
        EXPECT_TRUE(Exec_SQL(QStringLiteral(R"(SELECT "Код" FROM dt010 WHERE "Код" = ?)"), {p.ID.toInt()}));
        EXPECT_EQ(Rec_Count(), 1) << p.ID.toStdString();
    }
}
