#pragma once

#include <QString>

#include <optional>
#include <vector>

// The markup rules of a product by point of sale (rows of the price table with
// a point), each shown with the price it gives from a base price, and their
// adding, moving, setting and deleting. All on connection "1"; a rule is
// addressed by its ID and its point by the point's ID.

// The price of the product's one line from the supplier (0: the only line with
// any supplier) with the line's markup and the global markup; 0 without exactly
// one such line. A global markup that is not a number: its box, and nullopt.
std::optional<double> basePrice(qint64 supplier, const QString& code);

struct NacRule {
    qint64 id = 0;    // the rule's ID
    qint64 point = 0; // ID_Real
    QString pointName;
    QString nac;   // "0.00", empty without a markup
    QString price; // "0.00" from the base; empty without a base
};
// The rules whose point exists, in the order of their IDs. A price past the
// range is left empty after one overflow box for all rules.
std::vector<NacRule> nacRules(const QString& code, std::optional<double> base);

struct PointItem {
    qint64 id = 0;
    QString name;
};
// The points of sale without a rule of the product, in table order.
std::vector<PointItem> freePoints(const QString& code);
// The number of points of sale.
qint32 pointCount();
// The point of sale is still there.
bool pointExists(qint64 point);

// The markup that gives the price from the base; nullopt after the box when the
// base is 0 or the price is no number.
std::optional<double> markupForPrice(const QString& price, double base);

// Stores the rule being edited. Without a markup it stores the point: a new
// rule (ruleId 0) with KodProd, ID_Real and today's Date, or the rule moved to
// that point. With a markup it stores the markup and today's Date into the rule
// (the point is not used). False after "Ошибка определения точки реализации"
// when the rule or the point has gone.
[[nodiscard]] bool Nac_Name_Rec(const QString& code, qint64 ruleId, qint64 point, std::optional<double> markup);
// Deletes the rule, when it is still there.
void nacRuleDelete(const QString& code, qint64 ruleId);
