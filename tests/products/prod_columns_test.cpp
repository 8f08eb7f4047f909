#include "products/prod_columns.h"

#include "config/settings_store.h"
#include "tarvil_test.h"

namespace {

class ProdColumnsTest : public TarvilTest {};

QStringList describe(const std::vector<GridColumnSpec>& columns)
{
    QStringList list;
    for (const GridColumnSpec& c : columns)
        list << QStringLiteral("%1 %2 %3%4%5")
                    .arg(c.key, c.caption)
                    .arg(c.width)
                    .arg(c.visible ? QStringLiteral("") : QStringLiteral(" hidden"))
                    .arg(c.alignment == 2 && c.iconIndex == -1 && !c.fixedWidth ? QStringLiteral("") : QStringLiteral(" ?"));
    return list;
}

TEST_F(ProdColumnsTest, DefaultsAndStoredWidths)
{
    EXPECT_EQ(describe(priceColumns()),
              QStringList({QStringLiteral("pro01 Поставщик 200"), QStringLiteral("kol01 Количество 50"), QStringLiteral("prc01 Цена за 1 ед. 50"),
                           QStringLiteral("nac01 Наценка, % 50"), QStringLiteral("dat01 Дата поступления 50"),
                           QStringLiteral("kod01 Код продукта 50 hidden"), QStringLiteral("idd01 Код строки 50 hidden"),
                           QStringLiteral("edi01 Ед.изм. 50")}));
    EXPECT_EQ(describe(mehColumns()), QStringList({QStringLiteral("nam01 Обработка 150"), QStringLiteral("pot01 Сохранность 50")}));
    EXPECT_EQ(describe(nacColumns()),
              QStringList({QStringLiteral("nam01 Место реализации 150"), QStringLiteral("nac01 Наценка, % 50"), QStringLiteral("prc01 Цена 50")}));

    saveProdColWidth(kPriceWidthKey, 1, 240);
    saveProdColWidth(kMehWidthKey, 2, 70);
    saveProdColWidth(kNacWidthKey, 3, 90);
    saveSettingByName(kProdSection, QStringLiteral("col2"), QStringLiteral("широкий"));
    saveSettingByName(kProdSection, QStringLiteral("col3"), QStringLiteral("80,6"));
    EXPECT_EQ(getSetting(kProdSection, QStringLiteral("col1"), {}), QStringLiteral("240"));
    EXPECT_EQ(priceColumns()[0].width, 240);
    EXPECT_EQ(priceColumns()[1].width, 50);
    EXPECT_EQ(priceColumns()[2].width, 81);
    EXPECT_EQ(mehColumns()[1].width, 70);
    EXPECT_EQ(nacColumns()[2].width, 90);
}

TEST_F(ProdColumnsTest, KeptShareCaptionNeedsExactlyTrue)
{
    const struct {
        const char* stored;
        const char* caption;
    } cases[] = {{"True", "Сохранность"}, {"true", "Выход, г"}, {"False", "Выход, г"}};
    for (const auto& c : cases) {
        Save_Reg(Reg::Calc, QStringLiteral("boolProcUseInBase"), QString::fromLatin1(c.stored));
        EXPECT_EQ(mehColumns()[1].caption, QString::fromUtf8(c.caption)) << c.stored;
    }
}

TEST_F(ProdColumnsTest, PopupLookReadsTrueInAnyCase)
{
    const struct {
        const char* xp;
        const char* gradient;
        bool xpOn, gradientOn;
    } cases[] = {{nullptr, nullptr, false, false},
                 {"TRUE", "False", true, false},
                 {"да", "true", false, true},
                 {"1", "", false, false}};
    for (const auto& c : cases) {
        if (c.xp) {
            saveSettingByName(kProdSection, QStringLiteral("Popup_Meh_XP"), QString::fromUtf8(c.xp));
            saveSettingByName(kProdSection, QStringLiteral("Popup_Meh_GradientHighlight"), QString::fromUtf8(c.gradient));
        }
        const ProdPopupLook look = prodPopupLook();
        EXPECT_EQ(look.officeXpStyle, c.xpOn) << (c.xp ? c.xp : "none");
        EXPECT_EQ(look.gradientHighlight, c.gradientOn) << (c.xp ? c.xp : "none");
    }
}

} // namespace
