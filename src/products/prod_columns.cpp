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
        c.width = Prod_Setting_Whole(keyStem + QString::number(++n), row.width);
        c.visible = row.visible;
        c.fixedWidth = false;
        specs.push_back(c);
    }
    return specs;
}

bool lookFlag(const QString& key)
{
    return Get_Setting(kProdSection, key, QStringLiteral("False")).compare(QStringLiteral("True"),
                                                                         Qt::CaseInsensitive)
           == 0;
}

} // namespace

int Prod_Setting_Whole(const QString& key, int defaultValue)
{
    const auto n = parseNumber(Get_Setting(kProdSection, key, QString::number(defaultValue)));
    if (!n || !(std::abs(*n) < 2147483647.5))
        return defaultValue;
    return toWhole(*n);
}

ProdPopupLook Prod_Popup_Look()
{
    return {lookFlag(QStringLiteral("Popup_Meh_XP")), lookFlag(QStringLiteral("Popup_Meh_GradientHighlight"))};
}

std::vector<GridColumnSpec> Price_Columns()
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

std::vector<GridColumnSpec> Meh_Columns()
{
    const bool keptShare = readSetting(settings::boolProcUseInBase);
    return columns(kMehWidthKey,
                   {{u"nam01", QStringLiteral("Обработка"), 150, true},
                    {u"pot01", keptShare ? QStringLiteral("Сохранность") : QStringLiteral("Выход, г"), 50, true}});
}

std::vector<GridColumnSpec> Nac_Columns()
{
    return columns(kNacWidthKey, {{u"nam01", QStringLiteral("Место реализации"), 150, true},
                                  {u"nac01", QStringLiteral("Наценка, %"), 50, true},
                                  {u"prc01", QStringLiteral("Цена"), 50, true}});
}

void Save_Prod_Col_Width(const QString& keyStem, int column, int width)
{
    Save_Setting(kProdSection, keyStem + QString::number(column), QString::number(width));
}
