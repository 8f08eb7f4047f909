// The sample recipe base: the catalogue and one table per recipe base, every
// text written through the program's codec as the suite's recipe module does.
#include "common/numbers.h"
#include "recipes/recipe_format.h"
#include "tools/sample_builder.h"
#include "tools/sample_db.h"
#include "tools/sample_parts.h"
#include "tools/sample_recipe_rows.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <cmath>

namespace {

// A constant instead of the current day, so repeated builds write the same value.
const QString kRecipeDate = QStringLiteral("01.12.2026");
const QString kAuthor = QStringLiteral("Технолог");

QString text(const QJsonObject& o, QStringView key)
{
    return o.value(key).toString();
}

// The number rounded to four decimals; "." as the decimal mark when asked.
QString decimal(double value, bool dot = false)
{
    // Scaling by 10000 keeps four places: 12.34567 becomes 123456.7, rounds to 123457 and gives
    // 12.3457.
    QString s = numberText(std::round(value * 10000) / 10000);
    if (dot)
        s.replace(u',', u'.');
    return s;
}

// An output as the program reads it: the data set writes its decimals with ".".
QString output(const QJsonObject& o)
{
    // The data must hold the output as a string, since toString gives an empty text for a JSON
    // number. "150.5" is stored as "150,5".
    QString s = text(o, u"output");
    s.replace(u'.', u',');
    return s;
}

// Inverts HS_Index by trying every position. An unknown key throws, so a misspelt nutrient stops
// the build instead of vanishing from the list.
int positionOf(const QString& key)
{
    for (int p = 0; p < kNutrientPositions; ++p)
        if (HS_Index(p) == key)
            return p;
    throw SampleError("no place in the nutrient list for " + key.toStdString());
}

// A nutrient list: each value at its property's position, the other entries empty,
// and never fewer than the 26 entries that carry the positions from 24 on.
QString nutrientList(const QJsonObject& values, double factor)
{
    // The list grows only for a position beyond 25: position 27 extends it to 28 entries. Entries
    // without a value stay empty but keep their separator, because a value is recognised by its
    // place.
    QStringList entries(26);
    for (auto it = values.begin(); it != values.end(); ++it) {
        const int p = positionOf(it.key());
        while (entries.size() <= p)
            entries.append(QString());
        entries[p] = decimal(it.value().toDouble() * factor, true);
    }
    return entries.join(kStrListSeparator);
}

// Writes recipes as table rows, looking up products by code and treatments by name in what the
// constructor collected. One writer serves all the tables of a build. It keeps a reference to the
// database, which must outlive it.
class RecipeWriter {
public:
    RecipeWriter(SampleDb& db, const QJsonObject& data) : db_(db)
    {
        // With a repeated code the later product replaces the earlier one.
        for (const QJsonValue& p : data.value(QStringLiteral("products")).toArray())
            products_.insert(p.toObject().value(QStringLiteral("code")).toInt(), p.toObject());
        retention_ = data.value(QStringLiteral("retention")).toObject();
    }

    // Stores the dish row first and then its ingredients in data order. All of them carry the
    // dish's name in l1, the indexed column, which is what ties the rows of a recipe together.
    void write(const QString& table, const QJsonObject& recipe)
    {
        const QString name = text(recipe, u"name");
        StoredRecipeRow dish = common(name, recipe);
        dish.texts[3] = text(recipe, u"code");
        // l13 holds the parent and l15 the row's own id, so the rows form a tree with the dish at
        // its root. A row whose "parent" equals the "id" of a semi-finished row hangs below that
        // row.
        dish.texts[13] = kDishParent;
        dish.texts[15] = RowKind::Dish;
        dish.texts[20] = name;
        dish.texts[21] = name;
        dish.texts[26] = kRecipeDate;
        dish.texts[27] = kAuthor;
        insertRecipeRow(db_, table, dish);

        for (const QJsonValue& v : recipe.value(QStringLiteral("rows")).toArray()) {
            const QJsonObject r = v.toObject();
            // Every kind except raw goes through common and therefore needs a known treatment.
            StoredRecipeRow row = text(r, u"kind") == RowKind::Raw ? rawRow(name, r) : common(name, r);
            row.texts[13] = text(r, u"parent");
            row.texts[15] = text(r, u"id");
            // Semi-finished rows take their name from the recipe; raw rows already got theirs from
            // the product in rawRow.
            if (text(r, u"kind") == RowKind::Semi) {
                row.texts[20] = text(r, u"name");
                row.texts[21] = text(r, u"name");
            }
            insertRecipeRow(db_, table, row);
        }
    }

private:
    // What every row holds: the dish's name, its own output and the fixed fields.
    static StoredRecipeRow baseRow(const QString& dishName, const QJsonObject& o)
    {
        StoredRecipeRow row;
        row.texts[1] = dishName;
        row.texts[2] = output(o);
        row.texts[4] = QStringLiteral("0");
        row.texts[22] = QStringLiteral("1");
        row.plain[25] = 0;
        return row;
    }

    // A dish row or a semi-finished row: the retention of its treatment.
    StoredRecipeRow common(const QString& dishName, const QJsonObject& o) const
    {
        StoredRecipeRow row = baseRow(dishName, o);
        const QString treatment = text(o, u"treatment");
        // Checked explicitly, because value() would return an empty object for an unknown name and
        // the row would silently get an empty nutrient list.
        if (!retention_.contains(treatment))
            throw SampleError("unknown treatment " + treatment.toStdString());
        row.texts[23] = nutrientList(retention_.value(treatment).toObject(), 1);
        return row;
    }

    // A raw row takes only its amounts, output and product code from the recipe; names and
    // nutrients come from the product. A missing code reads as 0 and throws unless a product has
    // that code.
    StoredRecipeRow rawRow(const QString& dishName, const QJsonObject& r) const
    {
        const int code = r.value(QStringLiteral("product")).toInt();
        if (!products_.contains(code))
            throw SampleError("no product " + std::to_string(code));
        const QJsonObject product = products_.value(code);
        const double net = r.value(QStringLiteral("net")).toDouble();
        StoredRecipeRow row = baseRow(dishName, r);
        row.texts[14] = QString::number(code);
        row.texts[17] = decimal(r.value(QStringLiteral("gross")).toDouble());
        row.texts[18] = decimal(net);
        row.texts[20] = text(product, u"short");
        row.texts[21] = text(product, u"name");
        // The product's values are per 100 g and the row needs them for its net weight: 3.2 at a
        // net of 50 is multiplied by 0.5 and stored as 1.6.
        row.texts[23] = nutrientList(product.value(QStringLiteral("per100g")).toObject(), net / 100);
        return row;
    }

    SampleDb& db_;
    QHash<int, QJsonObject> products_;
    QJsonObject retention_;
};

} // namespace

void buildRecipeBase(SampleDb& db, const QJsonObject& data)
{
    db.begin();
    db.exec(QStringLiteral(R"(CREATE TABLE "Base_ID" ("BD_Name" TEXT, "BD_Table" TEXT))"));
    RecipeWriter writer(db, data);
    const QJsonArray bases = data.value(QStringLiteral("bases")).toArray();
    for (qsizetype i = 0; i < bases.size(); ++i) {
        const QJsonObject base = bases.at(i).toObject();
        // Tables are numbered from 1 in data order with four digits, BL_0001 for the first and
        // BL_0010 for the tenth, so reordering the bases changes which table each one gets.
        const QString table = QStringLiteral("BL_%1").arg(i + 1, 4, 10, QChar(u'0'));
        // The catalogue's two texts are bound as they are; only the recipe rows pass through
        // Get_Str.
        db.exec(QStringLiteral(R"(INSERT INTO "Base_ID" ("BD_Name", "BD_Table") VALUES (?, ?))"),
                {text(base, u"name"), table});
        createRecipeTable(db, table);
        for (const QJsonValue& recipe : base.value(QStringLiteral("recipes")).toArray())
            writer.write(table, recipe.toObject());
    }
    db.commit();
}
