/*
 * Describes the columns of the price, processing and markup grids of the products window, and
 * reads and writes their widths in the window's settings section. Each layout function hands a
 * fixed table to columns(), which replaces the default width by the stored one where that is a
 * usable number. saveProdColWidth() writes the same keys, so both sides must number the columns
 * alike, from 1.
 */
#include "products/prod_columns.h"

#include "common/numbers.h"
#include "config/settings_catalogue.h"
#include "config/settings_store.h"

#include <cmath>

namespace {

struct ColumnRow {
    QStringView key;
    QString caption;
    int width;
    bool visible;
};

constexpr int kRight = 2;

// The key number is the row's place in the table and hidden rows count too: in the price grid
// idd01 is col7 and edi01 is col8. A row put in the middle would hand every later column its
// neighbour's stored width.
std::vector<GridColumnSpec> columns(const QString& keyStem, const std::vector<ColumnRow>& rows)
{
    std::vector<GridColumnSpec> specs;
    int n = 0;
    for (const ColumnRow& row : rows) {
        GridColumnSpec c;
        c.key = row.key.toString();
        c.caption = row.caption;
        c.alignment = kRight;
        c.iconIndex = -1;
        c.width = prodSettingWhole(keyStem + QString::number(++n), row.width);
        c.visible = row.visible;
        c.fixedWidth = false;
        specs.push_back(c);
    }
    return specs;
}

bool lookFlag(const QString& key)
{
    return getSetting(kProdSection, key, QStringLiteral("False")).compare(QStringLiteral("True"),
                                                                         Qt::CaseInsensitive)
           == 0;
}

} // namespace

int prodSettingWhole(const QString& key, int defaultValue)
{
    const auto n = parseNumber(getSetting(kProdSection, key, QString::number(defaultValue)));
    // The range is checked before toWhole() so that the result fits an int. Written as a negation,
    // the test also turns NaN, for which every comparison is false, into the default.
    if (!n || !(std::abs(*n) < 2147483647.5))
        return defaultValue;
    return toWhole(*n);
}

ProdPopupLook prodPopupLook()
{
    return {lookFlag(QStringLiteral("Popup_Meh_XP")), lookFlag(QStringLiteral("Popup_Meh_GradientHighlight"))};
}

std::vector<GridColumnSpec> priceColumns()
{
    return columns(kPriceWidthKey, {{u"pro01", QStringLiteral("Поставщик"), 200, true},
                                    {u"kol01", QStringLiteral("Количество"), 50, true},
                                    {u"prc01", QStringLiteral("Цена за 1 ед."), 50, true},
                                    {u"nac01", QStringLiteral("Наценка, %"), 50, true},
                                    {u"dat01", QStringLiteral("Дата поступления"), 50, true},
                                    {u"kod01", QStringLiteral("Код продукта"), 50, false},
                                    {u"idd01", QStringLiteral("Код строки"), 50, false},
                                    {u"edi01", QStringLiteral("Ед.изм."), 50, true}});
}

std::vector<GridColumnSpec> mehColumns()
{
    // Read on each call, so the caption follows the setting when the layout is next built. The
    // column's key pot01 and its width key pcl2 are the same under both captions.
    const bool keptShare = readSetting(settings::boolProcUseInBase);
    return columns(kMehWidthKey,
                   {{u"nam01", QStringLiteral("Обработка"), 150, true},
                    {u"pot01", keptShare ? QStringLiteral("Сохранность") : QStringLiteral("Выход, г"), 50, true}});
}

std::vector<GridColumnSpec> nacColumns()
{
    return columns(kNacWidthKey, {{u"nam01", QStringLiteral("Место реализации"), 150, true},
                                  {u"nac01", QStringLiteral("Наценка, %"), 50, true},
                                  {u"prc01", QStringLiteral("Цена"), 50, true}});
}

void saveProdColWidth(const QString& keyStem, int column, int width)
{
    // The column counts from 1, as in columns(): the second markup column is kept under ncl2.
    saveSettingByName(kProdSection, keyStem + QString::number(column), QString::number(width));
}
