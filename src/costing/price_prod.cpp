#include "costing/price_prod.h"

#include "config/configuration.h"
#include "costing/global_nac.h"
#include "costing/koef_edi.h"
#include "data/connection_layer.h"

#include <optional>

namespace {

double raised(double price, double percent)
{
    return (100 + percent) * price / 100;
}

// The price queries on the price table the settings name, written once per name.
struct PriceSql {
    QString table;
    QString bySupplier;
    QString anySupplier;
    QString pointRule;
};

const PriceSql& priceSql()
{
    static PriceSql sql;
    const QString& table = config().Price_Table;
    if (sql.bySupplier.isEmpty() || sql.table != table) {
        const QString name = sqlName(table);
        sql.table = table;
        sql.bySupplier = QStringLiteral(R"(SELECT "Price", "Nac", "EdI" FROM %1 WHERE "ID_Sel" = ? AND "KodProd" = ?)").arg(name);
        sql.anySupplier = QStringLiteral(R"(SELECT "Price", "Nac", "EdI" FROM %1 WHERE "KodProd" = ? AND "ID_Sel" > 0)").arg(name);
        sql.pointRule = QStringLiteral(R"(SELECT "Nac" FROM %1 WHERE "ID_Real" = ? AND "KodProd" = ?)").arg(name);
    }
    return sql;
}

// The price before the global markup; nullopt when not exactly one line matches.
std::optional<double> pointPrice(qint64 supplier, qint32& code, bool lineMarkup, qint64 point,
                                 bool unitKoef, PriceGap& gap)
{
    if (code == 0)
        code = 1;
    const PriceSql& sql = priceSql();
    Select_Base(Calc_Base);
    if (supplier != 0)
        execSqlOrStop(sql.bySupplier, {supplier, code});
    else
        execSqlOrStop(sql.anySupplier, {code});
    const qint32 lines = Rec_Count();
    if (lines != 1) {
        gap = lines == 0 ? PriceGap::NoLine : PriceGap::SeveralLines;
        return std::nullopt;
    }
    gap = PriceGap::None;

    const Field stored = Get_Field(QStringLiteral("Price"));
    double price = stored.isEmpty() ? 0 : stored.number();
    const Field nac = Get_Field(QStringLiteral("Nac"));
    if (lineMarkup && !nac.isEmpty())
        price = raised(price, nac.number());
    const Field unit = Get_Field(QStringLiteral("EdI"));
    const double koef = unit.isEmpty() ? 1 : Get_Koef_EDI(unit.id());

    if (point != 0) {
        execSqlOrStop(sql.pointRule, {point, code});
        if (Rec_Count() == 1) {
            const Field rule = Get_Field(QStringLiteral("Nac"));
            if (!rule.isEmpty())
                price = raised(price, rule.number());
        }
    }
    return unitKoef ? koef * price : price;
}

} // namespace

double Get_Price_Prod(qint64 supplier, qint32& code, bool lineMarkup, qint64 point, bool unitKoef)
{
    PriceGap gap;
    const std::optional<double> price = pointPrice(supplier, code, lineMarkup, point, unitKoef, gap);
    return price ? raised(*price, Get_Global_Nac()) : 0;
}

double Get_Price_Prod(qint64 supplier, qint32& code, bool lineMarkup, qint64 point, bool unitKoef,
                      double globalNac)
{
    PriceGap gap;
    return Get_Price_Prod(supplier, code, lineMarkup, point, unitKoef, globalNac, gap);
}

double Get_Price_Prod(qint64 supplier, qint32& code, bool lineMarkup, qint64 point, bool unitKoef,
                      double globalNac, PriceGap& gap)
{
    const std::optional<double> price = pointPrice(supplier, code, lineMarkup, point, unitKoef, gap);
    return price ? raised(*price, globalNac) : 0;
}
