/*
 * Checks how stored settings become the texts, check states and numbers shown for editing, and how
 * a picked unit is stored. Missing settings give defaults, while stored texts that are not numbers
 * are shown unchanged. The tests write with Save_Reg and then read through the functions under
 * test, so later steps build on what earlier ones stored.
 */
#include "reference/feat_settings.h"

#include "config/configuration.h"
#include "config/settings_catalogue.h"
#include "empty_bases_test.h"

namespace {

class FeatSettingsTest : public EmptyBasesTest {};

} // namespace

TEST_F(FeatSettingsTest, TextsShownOnLoadingFromAFreshAndAFilledStore)
{
    // This read has to come before any Save_Reg, since the defaults show only while nothing is
    // stored.
    const FeatTexts fresh = readFeatTexts();
    EXPECT_FALSE(fresh.brutto);
    EXPECT_EQ(fresh.summ100bl, QStringLiteral("Общая стоимость сырьевого набора на 100 блюд"));
    EXPECT_EQ(fresh.DirTit, QStringLiteral("УТВЕРЖДАЮ: Директор"));
    EXPECT_EQ(fresh.globalNac, QStringLiteral("0,00"));
    EXPECT_EQ(fresh.dNDS, QStringLiteral("18,00"));
    EXPECT_EQ(fresh.nameOrg, QStringLiteral(""));

    // The flag is the reverse of the stored text: lower-case true is no exact match for True, so
    // brutto becomes true.
    Save_Reg(Reg::Calc, QStringLiteral("boolProcUseInBase"), QStringLiteral("true"));
    // An empty stored markup reads as 0,00, just as a missing one does.
    Save_Reg(Reg::Calc, QStringLiteral("GlobalNac"), QStringLiteral(""));
    Save_Reg(Reg::Calc, QStringLiteral("dNDS"), QStringLiteral("20"));
    Save_Reg(Reg::User, QStringLiteral("Name_Org"), QStringLiteral("ООО \"Ромашка\""));
    const FeatTexts filled = readFeatTexts();
    EXPECT_TRUE(filled.brutto) << "only exactly True leaves the box unticked";
    EXPECT_EQ(filled.globalNac, QStringLiteral("0,00"));
    EXPECT_EQ(filled.dNDS, QStringLiteral("20,00"));
    EXPECT_EQ(filled.nameOrg, QStringLiteral("ООО \"Ромашка\""));

    Save_Reg(Reg::Calc, QStringLiteral("GlobalNac"), QStringLiteral("1,,2"));
    Save_Reg(Reg::Calc, QStringLiteral("dNDS"), QStringLiteral("много"));
    const FeatTexts bad = readFeatTexts();
    EXPECT_EQ(bad.globalNac, QStringLiteral("1,,2")) << "a stored non-number is shown as stored";
    EXPECT_EQ(bad.dNDS, QStringLiteral("много"));
}

TEST_F(FeatSettingsTest, StoredCheckValues)
{
    // The number 0 or 1 decides the state, also when written 1,0, and other numbers give no state.
    // Texts that are not numbers count as unticked, even True.
    const struct {
        QStringView stored;
        std::optional<bool> state;
    } cases[] = {{u"0", false}, {u"1", true}, {u"1,0", true}, {u"True", false},
                 {u"да", false}, {u"2", std::nullopt}, {u"-1", std::nullopt}};
    for (const auto& c : cases) {
        Save_Reg(Reg::Calc, QStringLiteral("bShowRUB"), c.stored.toString());
        EXPECT_EQ(storedCheck(settings::bShowRUB), c.state) << c.stored.toString().toStdString();
    }
    EXPECT_EQ(storedCheck(settings::bShowGroupMenu), true) << "its default is 1";
}

TEST_F(FeatSettingsTest, NumbersOfTheMarkupAndVatBoxes)
{
    // The shown text is rounded to two decimals, but the up-down start takes whole units and is
    // held within 0 to 999: 7,456 shows 7,46 and starts at 7, 1500 starts at 999, -3 at 0. An
    // empty text may be stored; a non-number may not, and starts at 0.
    const struct {
        QStringView text;
        QStringView shown;
        bool storable;
        int upDown;
    } cases[] = {
        {u"7", u"7,00", true, 7},         {u"7,456", u"7,46", true, 7}, {u"", u"", true, 0},
        {u"1,,2", u"1,,2", false, 0},     {u"abc", u"abc", false, 0},   {u"1500", u"1500,00", true, 999},
        {u"-3", u"-3,00", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toString().toStdString());
        const QString text = c.text.toString();
        EXPECT_EQ(featNumberText(text), c.shown.toString());
        EXPECT_EQ(globalNacStorable(text), c.storable);
        EXPECT_EQ(upDownStart(text), c.upDown);
    }
}

TEST_F(FeatSettingsTest, APickedUnitIsStoredOnlyWhileTheTableIsAsListed)
{
    EXPECT_EQ(pickUnit(1, 0), UnitPick::NoUnits);
    EXPECT_TRUE(sink_.records().empty());

    addUnit(3, QStringLiteral("кг"), 1000);
    addUnit(5, QStringLiteral("л"), 1000);
    // The second argument is the number of units the caller had listed; it matches the two rows
    // just added.
    EXPECT_EQ(pickUnit(5, 2), UnitPick::Stored);
    EXPECT_EQ(Get_Reg(Reg::Calc, QStringLiteral("lCodeReCalc"), {}), QStringLiteral("5"));
    EXPECT_TRUE(sink_.records().empty());

    // Either mismatch is enough. Unit 3 exists, but 1 was listed against 2 in the table; for unit
    // 9 the counts agree, but the row is missing. Both leave the stored 5 alone, and the message
    // gives the table's count before the listed one.
    const struct {
        const char* name;
        qint32 id;
        int items;
    } changed[] = {{"a unit added", 3, 1}, {"the picked unit left the table", 9, 2}};
    for (const auto& c : changed) {
        SCOPED_TRACE(c.name);
        sink_.clear();
        EXPECT_EQ(pickUnit(c.id, c.items), UnitPick::Changed);
        EXPECT_EQ(sink_.texts(),
                  QStringList{QStringLiteral("База ед. измерений была модифицирована!\n"
                                             "Повторите действие\n2-%1\n\n\nКод: 0")
                                  .arg(c.items)});
        EXPECT_EQ(Get_Reg(Reg::Calc, QStringLiteral("lCodeReCalc"), {}), QStringLiteral("5"));
    }
}
