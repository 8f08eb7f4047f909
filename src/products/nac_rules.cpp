/*
 * Lists, adds, changes and deletes the markup rules that tie a product to points of sale, and
 * computes prices from markups and back. The record calls work on the result of the last query:
 * findRule leaves the wanted rule current, and the edit or delete must follow before another query
 * replaces it. An ID of 0 stands for no rule or no point throughout. A caller gets the base price
 * from basePrice and hands it to nacRules or markupForPrice.
 */
#include "products/nac_rules.h"

#include "common/clock.h"
#include "common/errors.h"
#include "common/guard.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "config/configuration.h"
#include "costing/global_nac.h"
#include "costing/price_prod.h"
#include "data/connection_layer.h"
#include "products/price_lines.h"
#include "products/prod_record.h"


#include <cmath>

namespace {

qint64 id(const Field& f)
{
    return f.isEmpty() ? 0 : f.id();
}

QString today()
{
    return clockToday().toString(QStringLiteral("dd.MM.yyyy"));
}

void noPoint()
{
    msgBox(QStringLiteral("Ошибка определения точки реализации"));
}

// Makes the rule of the product current; false when it or its point has gone
// (or, with `point`, when that point has gone).
bool findRule(const QString& code, qint64 ruleId, qint64 point)
{
    // Checked first because pointExists runs a query of its own, which would replace the rule
    // selected below as the current record.
    if (point != 0 && !pointExists(point))
        return false;
    const std::optional<qint64> key = prodCodeKey(code);
    if (!key)
        return false;
    // A new rule has no record to select: true means here only that the code has a key and the
    // point, if given, exists. The caller must open a record itself.
    if (ruleId == 0)
        return true;
    const Config& c = config();
    Select_Base(Calc_Base);
    // The product key is matched as well as the ID, so an ID belonging to another product finds
    // nothing. A rule whose point row is gone is not found either, in line with the join in
    // nacRules.
    execSqlOrStop(QStringLiteral(R"(SELECT * FROM %1 r WHERE r."ID" = ? AND r."KodProd" = ? AND EXISTS )"
                                 R"((SELECT 1 FROM %2 t WHERE t."ID" = r."ID_Real"))")
                         .arg(sqlName(c.Price_Table), sqlName(c.Real_Table)),
                     {ruleId, *key});
    return Rec_Count() > 0;
}

bool storePoint(const QString& code, qint64 ruleId, qint64 point)
{
    if (!findRule(code, ruleId, point)) {
        noPoint();
        return false;
    }
    if (ruleId == 0) {
        // Selects no rows but opens the price table, so that Rec_AddNew has a table to add to.
        execSqlOrStop(QStringLiteral(R"(SELECT * FROM %1 WHERE 0)").arg(sqlName(config().Price_Table)));
        Rec_AddNew();
        // The key can be dereferenced because findRule has already returned false for a code
        // without one.
        Set_Field(QStringLiteral("KodProd"), *prodCodeKey(code));
    } else {
        Rec_Edit();
    }
    Set_Field(QStringLiteral("ID_Real"), point);
    Set_Field(QStringLiteral("Date"), today());
    Rec_Update();
    return true;
}

bool storeMarkup(const QString& code, qint64 ruleId, double markup)
{
    // A markup can only go into a rule that exists, so ID 0 is refused here, while storePoint
    // takes it as a new rule.
    if (ruleId == 0 || !findRule(code, ruleId, 0)) {
        noPoint();
        return false;
    }
    Rec_Edit();
    Set_Field(QStringLiteral("Nac"), markup);
    Set_Field(QStringLiteral("Date"), today());
    Rec_Update();
    return true;
}

} // namespace

std::optional<double> basePrice(qint64 supplier, const QString& code)
{
    bool whole = false;
    // The conversion fails for text that is not a whole number and for numbers beyond 32 bits,
    // such as 3000000000.
    qint32 product = code.toInt(&whole);
    if (!whole)
        return 0.0; // a code stored as no 32-bit number has no price line of its own
    double globalNac = 0;
    // Read in a try block of its own, so the box can tell a bad global markup from a bad value in
    // the price line.
    try {
        globalNac = Get_Global_Nac();
    } catch (const ConversionError& e) {
        msgBox(QStringLiteral("Глобальная наценка (GlobalNac) указана неверно: '") + e.text() + u'\'');
        return std::nullopt;
    }
    try {
        return Get_Price_Prod(supplier, product, true, 0, false, globalNac);
    } catch (const ConversionError& e) {
        msgBox(QStringLiteral("Цена или наценка в строке цены указана неверно: '") + e.text() + u'\'');
        return std::nullopt;
    }
}

std::vector<NacRule> nacRules(const QString& code, std::optional<double> base)
{
    const std::optional<qint64> key = prodCodeKey(code);
    if (!key)
        return {};
    const Config& c = config();
    Select_Base(Calc_Base);
    execSqlOrStop(QStringLiteral(R"(SELECT r."ID", r."ID_Real", r."Nac", t."l1" FROM %1 r )"
                                 R"(JOIN %2 t ON t."ID" = r."ID_Real" WHERE r."KodProd" = ? ORDER BY r."ID")")
                         .arg(sqlName(c.Price_Table), sqlName(c.Real_Table)),
                     {*key});
    std::vector<NacRule> rules;
    bool overflow = false;
    // The count is taken once, and the loop steps forward before each record but the first, which
    // the query has already made current.
    const qint32 count = Rec_Count();
    for (qint32 i = 0; i < count; ++i) {
        if (i > 0)
            Rec_Next();
        NacRule r;
        r.id = id(Get_Field(QStringLiteral("ID")));
        r.point = id(Get_Field(QStringLiteral("ID_Real")));
        r.pointName = Get_Field(QStringLiteral("l1")).text();
        const Field nac = Get_Field(QStringLiteral("Nac"));
        const std::optional<double> markup = nac.optionalNumber();
        if (markup)
            r.nac = formatNumber(*markup, u"0.00");
        else
            r.nac = nac.text(); // empty, or a markup that is no number: shown as it stands, without a price
        // With a base of 200, a markup of 15 gives 200 * 115 / 100 = 230.00 and an empty markup
        // gives 200.00. A markup that is text gives no price, and neither does a missing base. The
        // catch sits inside the loop, so one overflowing rule does not end the list.
        try {
            if (base && (markup || nac.isEmpty()))
                r.price = formatNumber(markup ? *base * (*markup + 100) / 100 : *base, u"0.00");
        } catch (const OverflowError&) {
            overflow = true; // the rule shows still, without a price
        }
        rules.push_back(r);
    }
    // Reported after the loop, so several overflowing rules raise a single box.
    if (overflow)
        showUnhandledError(OverflowError().number(), OverflowError().description());
    return rules;
}

std::vector<PointItem> freePoints(const QString& code)
{
    const std::optional<qint64> key = prodCodeKey(code);
    if (!key)
        return {};
    const Config& c = config();
    Select_Base(Calc_Base);
    // Points that already have a rule of this product are left out, including the point of a rule
    // that is being edited.
    execSqlOrStop(QStringLiteral(R"(SELECT t."ID", t."l1" FROM %1 t WHERE NOT EXISTS )"
                                 R"((SELECT 1 FROM %2 r WHERE r."KodProd" = ? AND r."ID_Real" = t."ID") ORDER BY t.rowid)")
                         .arg(sqlName(c.Real_Table), sqlName(c.Price_Table)),
                     {*key});
    std::vector<PointItem> points;
    const qint32 count = Rec_Count();
    for (qint32 i = 0; i < count; ++i) {
        if (i > 0)
            Rec_Next();
        points.push_back({id(Get_Field(QStringLiteral("ID"))), Get_Field(QStringLiteral("l1")).text()});
    }
    return points;
}

qint32 pointCount()
{
    Select_Base(Calc_Base);
    // The count gets the alias n so that it can be read as a field by name.
    execSqlOrStop(QStringLiteral("SELECT COUNT(*) AS n FROM %1").arg(sqlName(config().Real_Table)));
    return Get_Field(QStringLiteral("n")).whole();
}

bool pointExists(qint64 point)
{
    Select_Base(Calc_Base);
    execSqlOrStop(QStringLiteral(R"(SELECT "ID" FROM %1 WHERE "ID" = ?)").arg(sqlName(config().Real_Table)),
                  {point});
    return Rec_Count() > 0;
}

std::optional<double> markupForPrice(const QString& price, double base)
{
    // Tested here because typedNumber reads an empty text as 0, which would come out as a markup
    // of -100.
    if (price.isEmpty()) {
        msgBox(QStringLiteral("Неверное значение: ''"));
        return std::nullopt;
    }
    const std::optional<double> typed = typedNumber(price, false);
    if (!typed)
        return std::nullopt;
    if (base == 0) {
        msgBox(QStringLiteral("Базовая цена равна 0: наценку по цене вычислить нельзя"));
        return std::nullopt;
    }
    // The inverse of the price in nacRules: 230 from a base of 200 gives 30 / 200 * 100 = 15. A
    // price below the base gives a negative markup.
    const double markup = (*typed - base) / base * 100;
    // A base very close to 0 can push the quotient past the range of double.
    if (!std::isfinite(markup)) {
        msgBox(QStringLiteral("Неверное значение: '") + price + u'\'');
        return std::nullopt;
    }
    return markup;
}

bool Nac_Name_Rec(const QString& code, qint64 ruleId, qint64 point, std::optional<double> markup)
{
    // The presence of a markup decides, not its size: a markup of 0 is stored as a markup and the
    // point is ignored.
    return markup ? storeMarkup(code, ruleId, *markup) : storePoint(code, ruleId, point);
}

void nacRuleDelete(const QString& code, qint64 ruleId)
{
    // findRule has to run last, as it makes current the record that Rec_Delete removes.
    if (ruleId == 0 || !findRule(code, ruleId, 0))
        return;
    Rec_Delete();
}
