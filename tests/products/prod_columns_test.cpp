/*
 * Checks the column definitions of the price, processing and markup grids and the popup look, all
 * of which depend on stored settings. Each test saves settings and then asks for the columns or
 * the look again, since a saved value must take effect on the very next call. Widths are saved
 * under one key per grid with a column number counted from 1, while the returned vectors are
 * indexed from 0.
 */
#include "products/prod_columns.h"

#include "config/settings_store.h"
#include "tarvil_test.h"

namespace {

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class ProdColumnsTest : public TarvilTest {};

// Writes a column as key, caption and width, then marks what departs from the usual: " hidden" for
// an invisible one and " ?" for another alignment, an icon or a fixed width. Expected texts
// without " ?" therefore check those three fields too.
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
    // Written past saveProdColWidth() to get values it would not produce. Text that is no number
    // falls back to the default 50, and "80,6" is read with its comma and rounded to 81.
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
        QStringView stored;
        QStringView caption;
    } cases[] = {{u"True", u"Сохранность"}, {u"true", u"Выход, г"}, {u"False", u"Выход, г"}};
    for (const auto& c : cases) {
        // The comparison is case-sensitive: "true" counts as not set and switches the caption to a
        // yield in grams.
        Save_Reg(Reg::Calc, QStringLiteral("boolProcUseInBase"), c.stored.toString());
        EXPECT_EQ(mehColumns()[1].caption, c.caption.toString()) << c.stored.toString().toStdString();
    }
}

TEST_F(ProdColumnsTest, PopupLookReadsTrueInAnyCase)
{
    const struct {
        QStringView xp;
        QStringView gradient;
        // Other words for yes, such as "да" or "1", count as false, and so does an empty value.
        bool xpOn, gradientOn;
    } cases[] = {{nullptr, nullptr, false, false},
                 {u"TRUE", u"False", true, false},
                 {u"да", u"true", false, true},
                 {u"1", u"", false, false}};
    for (const auto& c : cases) {
        // The first case saves nothing, so it reads the look with no setting stored by this test.
        // It has to stay first, because settings saved by one case remain for the next.
        if (!c.xp.isNull()) {
            saveSettingByName(kProdSection, QStringLiteral("Popup_Meh_XP"), c.xp.toString());
            saveSettingByName(kProdSection, QStringLiteral("Popup_Meh_GradientHighlight"), c.gradient.toString());
        }
        const ProdPopupLook look = prodPopupLook();
        EXPECT_EQ(look.officeXpStyle, c.xpOn) << (c.xp.isNull() ? std::string("none") : c.xp.toString().toStdString());
        EXPECT_EQ(look.gradientHighlight, c.gradientOn) << (c.xp.isNull() ? std::string("none") : c.xp.toString().toStdString());
    }
}

} // namespace
