#include "common/errors.h"
#include "config/settings_catalogue.h"
#include "tarvil_test.h"

#include <QSet>

class SettingsCatalogue : public TarvilTest {};

template <class V>
concept SavableByReg = requires(V v) { Save_Reg(Reg::Calc, QString(), v); };
static_assert(!SavableByReg<bool>, "a Boolean would not be stored as 1/0");
static_assert(!SavableByReg<Qt::CheckState>, "a check state would be stored as 2");
static_assert(SavableByReg<int> && SavableByReg<QString>);

TEST_F(SettingsCatalogue, OneRowPerKeyInCalcAndUser)
{
    QSet<QString> seen;
    for (const CatalogueKey& row : settingsCatalogue()) {
        const QString key = QString::fromUtf16(row.key);
        SCOPED_TRACE(key.toStdString());
        EXPECT_TRUE(row.section == Reg::Calc || row.section == Reg::User);
        EXPECT_FALSE(seen.contains(key)) << "two defaults for one key";
        seen.insert(key);
    }
}

TEST_F(SettingsCatalogue, FreshStoreGivesTheDefaultStoredTextWins)
{
    EXPECT_EQ(readSetting(Reg::Calc, u"dNDS"), QStringLiteral("18"));
    EXPECT_EQ(readSetting(Reg::Calc, u"bShowGroupMenu"), QStringLiteral("1"));
    EXPECT_EQ(readSetting(Reg::Calc, u"sTitle"), QStringLiteral("КАЛЬКУЛЯЦИОННАЯ КАРТОЧКА № "));
    EXPECT_EQ(readSetting(Reg::User, u"Name_Org"), QString());

    Save_Reg(Reg::Calc, QStringLiteral("dNDS"), QString());
    Save_Reg(Reg::Calc, QStringLiteral("summ100bl"), QStringLiteral("Итого"));
    EXPECT_EQ(readSetting(Reg::Calc, u"dNDS"), QString());
    EXPECT_EQ(readSetting(Reg::Calc, u"summ100bl"), QStringLiteral("Итого"));
}

TEST_F(SettingsCatalogue, KeysOutsideTheCatalogueAreRefused)
{
    struct Case {
        int section;
        const char16_t* key;
        bool catalogued;
    } cases[] = {
        {Reg::Calc, u"Menu1", true},     {Reg::Calc, u"Menu100", true},
        {Reg::Calc, u"Menu", false},     {Reg::Calc, u"Menu0", false},
        {Reg::Calc, u"Menu101", false},  {Reg::Calc, u"Menu01", false},
        {Reg::Calc, u"Menu1x", false},   {Reg::Calc, u"bnds", false},
        {Reg::User, u"bNDS", false},     {Reg::Calc, u"Name_Org", false},
        {Reg::Data, u"Dir_book", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.key).toStdString());
        EXPECT_EQ(catalogueDefault(c.section, c.key) != nullptr, c.catalogued);
        if (c.catalogued) {
            EXPECT_EQ(readSetting(c.section, c.key), QString());
            continue;
        }
        try {
            readSetting(c.section, c.key);
            ADD_FAILURE() << "read";
        } catch (const AppError& e) {
            EXPECT_EQ(e.number(), 5);
            EXPECT_TRUE(e.description().contains(QString::fromUtf16(c.key)));
        }
        EXPECT_THROW(saveCheckSetting(c.section, c.key, true), AppError);
        EXPECT_FALSE(Has_Setting(*Reg_Section(c.section), QString::fromUtf16(c.key)));
    }
}

TEST_F(SettingsCatalogue, CheckBoxesAreStoredAsOneAndZero)
{
    saveCheckSetting(Reg::Calc, u"bShowHSMenu", true);
    EXPECT_EQ(Get_Reg(Reg::Calc, QStringLiteral("bShowHSMenu"), QString()), QStringLiteral("1"));
    saveCheckSetting(Reg::Calc, u"bShowHSMenu", false);
    EXPECT_EQ(Get_Reg(Reg::Calc, QStringLiteral("bShowHSMenu"), QString()), QStringLiteral("0"));
}
