/*
 * Lists a product's price lines from its suppliers and stores single edited fields back into them.
 * priceLines turns each record into display text, while Rec_Postav goes the other way: it checks
 * the typed text, then the line and its unit, and only then edits. typedNumber is the shared check
 * for typed numbers and shows its own message, so its callers need only pass the failure on.
 */
#include "products/price_lines.h"

#include "common/err_box.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "config/configuration.h"
#include "data/connection_layer.h"
#include "products/prod_record.h"

namespace {

const QString kModule = QStringLiteral("frmProdNew");

// A value that is no number shows as it stands.
QString formatted(const Field& f)
{
    const std::optional<double> n = f.optionalNumber();
    return n ? formatNumber(*n, u"0.00") : f.text();
}

qint64 id(const Field& f)
{
    return f.isEmpty() ? 0 : f.id();
}

void postavError(const QString& text)
{
    Err_Box(text, kModule, QStringLiteral("Rec_Postav"), 0);
}

} // namespace

std::optional<double> typedNumber(const QString& text, bool negativeAllowed)
{
    // Empty text counts as 0 and raises no box, so clearing a price or markup stores 0. A caller
    // for which empty is an error must test for it first.
    if (text.isEmpty())
        return 0.0;
    const auto n = parseNumber(text);
    if (!n || (!negativeAllowed && *n < 0)) {
        msgBox(QStringLiteral("Неверное значение: '") + text + u'\'');
        return std::nullopt;
    }
    return n;
}

std::vector<PriceLine> priceLines(const QString& code)
{
    const std::optional<qint64> key = prodCodeKey(code);
    if (!key)
        return {};
    const Config& c = config();
    Select_Base(Calc_Base);
    // A line whose supplier or unit is gone still prices dishes: it is shown,
    // without the name or abbreviation.
    execSqlOrStop(QStringLiteral(R"(SELECT p."ID", p."ID_Sel", p."EdI", p."Kol", p."Price", p."Nac", p."Date", )"
                                 R"(s."l1", u."Pref" FROM %1 p LEFT JOIN %2 s ON s."ID" = p."ID_Sel" )"
                                 R"(LEFT JOIN %3 u ON u."ID" = p."EdI" WHERE p."KodProd" = ? AND p."ID_Sel" > 0 )"
                                 R"(ORDER BY p.rowid)")
                         .arg(sqlName(c.Price_Table), sqlName(c.Seller_Table), sqlName(c.EDI_Table)),
                     {*key});
    std::vector<PriceLine> lines;
    // The query leaves the first record current, so the loop moves on only from the second.
    const qint32 count = Rec_Count();
    for (qint32 i = 0; i < count; ++i) {
        if (i > 0)
            Rec_Next();
        PriceLine l;
        l.id = id(Get_Field(QStringLiteral("ID")));
        // The query takes only lines with a supplier ID above 0, so rows without a supplier do not
        // appear here.
        l.supplier = id(Get_Field(QStringLiteral("ID_Sel")));
        l.unit = id(Get_Field(QStringLiteral("EdI")));
        l.supplierName = Get_Field(QStringLiteral("l1")).text();
        l.kol = Get_Field(QStringLiteral("Kol")).text();
        l.price = formatted(Get_Field(QStringLiteral("Price")));
        l.nac = formatted(Get_Field(QStringLiteral("Nac")));
        l.date = Get_Field(QStringLiteral("Date")).text();
        l.pref = Get_Field(QStringLiteral("Pref")).text();
        lines.push_back(l);
    }
    return lines;
}

Postav Rec_Postav(qint64 lineId, PriceField field, const QString& text, std::optional<qint64> unit)
{
    std::optional<double> number;
    // A price or markup comes from the text, and only the markup may be negative. For a unit the
    // text is ignored and the chosen ID is required. These checks come before the first query, so
    // bad input never reaches the table.
    if (field != PriceField::Unit) {
        number = typedNumber(text, field == PriceField::Nac);
        if (!number)
            return Postav::BadValue;
    } else if (!unit) {
        postavError(QStringLiteral("Ошибка поиска ключа системы коэффициентов"));
        return Postav::NotFound;
    }
    const Config& c = config();
    Select_Base(Calc_Base);
    // The line with its own unit, or with the chosen one.
    execSqlOrStop(QStringLiteral(R"(SELECT u."ID" FROM %1 p, %2 u WHERE p."ID" = ? AND u."ID" = )")
                             .arg(sqlName(c.Price_Table), sqlName(c.EDI_Table))
                         + (unit ? QStringLiteral("?") : QStringLiteral(R"(p."EdI")")),
                     unit ? QVariantList{lineId, *unit} : QVariantList{lineId});
    // No row means that the line is gone or that the unit is: the chosen one if given, else the
    // line's own. A unit passed along with a price or markup is only checked here, not stored.
    if (Rec_Count() == 0) {
        postavError(QStringLiteral("Ошибка поиска ключа системы коэффициентов"));
        return Postav::NotFound;
    }
    // The check above returned only a unit's ID, so the line itself is selected again to become
    // the record that Rec_Edit changes.
    execSqlOrStop(QStringLiteral(R"(SELECT * FROM %1 WHERE "ID" = ?)").arg(sqlName(c.Price_Table)), {lineId});
    if (Rec_Count() == 0) {
        postavError(QStringLiteral("Не удалось найти запись"));
        return Postav::NotFound;
    }
    Rec_Edit();
    // Both dereferences hold because of the checks at the top: number is set for a price or
    // markup, and unit for a unit.
    switch (field) {
    case PriceField::Price:
        Set_Field(QStringLiteral("Price"), *number);
        break;
    case PriceField::Nac:
        Set_Field(QStringLiteral("Nac"), *number);
        break;
    case PriceField::Unit:
        Set_Field(QStringLiteral("EdI"), *unit);
        break;
    }
    Rec_Update();
    return Postav::Stored;
}
