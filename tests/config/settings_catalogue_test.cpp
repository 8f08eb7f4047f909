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

// A key is named by its constant: a key given as text does not build.
template <class K>
concept ReadableByText = requires(K k) { readSetting(Reg::Calc, k); };
static_assert(!ReadableByText<const char16_t*> && !ReadableByText<QString>);
template <class V>
concept SavableAsCheck = requires(V v) { saveCheckSetting(v, true); };
static_assert(SavableAsCheck<Setting<int>> && !SavableAsCheck<Setting<QString>>);

TEST_F(SettingsCatalogue, OneRowPerKeyInItsSection)
{
    QSet<QString> seen;
    for (const CatalogueKey& row : settingsCatalogue()) {
        const QString key = settingPath(row.section, QString::fromUtf16(row.key));
        SCOPED_TRACE(key.toStdString());
        EXPECT_FALSE(seen.contains(key)) << "two defaults for one key";
        seen.insert(key);
    }
    EXPECT_TRUE(seen.contains(QStringLiteral("Calc\\bNDS")));
    EXPECT_TRUE(seen.contains(QStringLiteral("Calc\\Menu")));
    EXPECT_TRUE(seen.contains(QStringLiteral("ШаблонМеню\\ПерваяСтрока")));
}

TEST_F(SettingsCatalogue, FreshStoreGivesTheDefaultStoredTextWins)
{
    EXPECT_EQ(settingText(settings::dNDS), QStringLiteral("18"));
    EXPECT_EQ(settingText(settings::bShowGroupMenu), QStringLiteral("1"));
    EXPECT_EQ(settingText(settings::boolProcUseInBase), QStringLiteral("True"));
    EXPECT_EQ(readSetting(settings::sTitle), QStringLiteral("КАЛЬКУЛЯЦИОННАЯ КАРТОЧКА № "));
    EXPECT_EQ(readSetting(settings::Name_Org), QString());
    EXPECT_EQ(storedSetting(settings::Dir_book), std::nullopt);

    Save_Reg(Reg::Calc, QStringLiteral("dNDS"), QString());
    Save_Reg(Reg::Calc, QStringLiteral("summ100bl"), QStringLiteral("Итого"));
    EXPECT_EQ(settingText(settings::dNDS), QString());
    EXPECT_EQ(storedSetting(settings::dNDS), QString());
    EXPECT_EQ(readSetting(settings::summ100bl), QStringLiteral("Итого"));
}

TEST_F(SettingsCatalogue, TypedReadsTakeOnlyExactValues)
{
    struct Case {
        QStringView stored; // null: nothing stored
        std::optional<int> showGroups, column;
        std::optional<double> vat;
    } cases[] = {
        {nullptr, 1, 1, 18},
        {u"0", 0, std::nullopt, 0},
        {u"2", 2, 2, 2},
        {u" -2 ", -2, std::nullopt, -2},
        {u"1E2", 100, 100, 100},
        {u"2,5", std::nullopt, std::nullopt, 2.5},
        {u"2.5", std::nullopt, std::nullopt, std::nullopt},
        {u"", std::nullopt, std::nullopt, std::nullopt},
        {u"много", std::nullopt, std::nullopt, std::nullopt},
        {u"16384", 16384, 16384, 16384},
        {u"16385", 16385, std::nullopt, 16385},
        {u"2147483647", 2147483647, std::nullopt, 2147483647.0},
        {u"-2147483648", std::nullopt, std::nullopt, -2147483648.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.isNull() ? std::string("(nothing)") : c.stored.toString().toStdString());
        for (QStringView key : {u"bShowGroupMenu", u"lNum", u"dNDS"}) {
            if (!c.stored.isNull())
                Save_Reg(Reg::Calc, key.toString(), c.stored.toString());
            else if (hasSetting(QStringLiteral("Calc"), key.toString()))
                Del_Reg(Reg::Calc, key.toString());
        }
        EXPECT_EQ(readSetting(settings::bShowGroupMenu), c.showGroups);
        EXPECT_EQ(readSetting(settings::lNum), c.column);
        EXPECT_EQ(readSetting(settings::dNDS), c.vat);
    }
}

TEST_F(SettingsCatalogue, SwitchesReadAsTheirReadingSays)
{
    EXPECT_TRUE(readSetting(settings::boolProcUseInBase)) << "the default";
    EXPECT_TRUE(readSetting(settings::OfficeXpStyle)) << "the default";
    struct Case {
        QStringView stored;
        bool exact;      // boolProcUseInBase: exactly "True"
        bool anyBoolean; // OfficeXpStyle, default on
    } cases[] = {
        {u"True", true, true},  {u"true", false, true}, {u"FALSE", false, false}, {u"False", false, false},
        {u"1", false, true},    {u"0", false, false},   {u"-2", false, true},     {u"да", false, true},
        {u"", false, true},
    };
    for (const Case& c : cases) {
        Save_Reg(Reg::Calc, QStringLiteral("boolProcUseInBase"), c.stored.toString());
        Save_Reg(Reg::UserInterface, QStringLiteral("OfficeXpStyle"), c.stored.toString());
        EXPECT_EQ(readSetting(settings::boolProcUseInBase), c.exact) << c.stored.toString().toStdString();
        EXPECT_EQ(readSetting(settings::OfficeXpStyle), c.anyBoolean) << c.stored.toString().toStdString();
    }
}

TEST_F(SettingsCatalogue, WritersStoreTheTextsOfToday)
{
    const auto stored = [](QStringView key) { return Get_Reg(Reg::Calc, key.toString(), QString()); };
    saveCheckSetting(settings::bShowHSMenu, true);
    EXPECT_EQ(stored(u"bShowHSMenu"), QStringLiteral("1"));
    saveCheckSetting(settings::bShowHSMenu, false);
    EXPECT_EQ(stored(u"bShowHSMenu"), QStringLiteral("0"));
    saveSetting(settings::boolProcUseInBase, false);
    EXPECT_EQ(stored(u"boolProcUseInBase"), QStringLiteral("False"));
    saveSetting(settings::boolProcUseInBase, true);
    EXPECT_EQ(stored(u"boolProcUseInBase"), QStringLiteral("True"));
    saveSetting(settings::lCodeReCalc, qint64(5));
    EXPECT_EQ(stored(u"lCodeReCalc"), QStringLiteral("5"));
    saveSettingText(settings::dNDS, QStringLiteral("2,5"));
    EXPECT_EQ(stored(u"dNDS"), QStringLiteral("2,5"));
    saveSetting(settings::summ100bl, QStringLiteral("Итого"));
    EXPECT_EQ(stored(u"summ100bl"), QStringLiteral("Итого"));
}

TEST_F(SettingsCatalogue, NumberedKeysOutsideTheirCountAreRefused)
{
    for (int n : {1, 100}) {
        saveSetting(settings::Menu, n, QStringLiteral("Обед"));
        EXPECT_EQ(readSetting(settings::Menu, n), QStringLiteral("Обед"));
        EXPECT_EQ(Get_Reg(Reg::Calc, QStringLiteral("Menu%1").arg(n), QString()), QStringLiteral("Обед"));
        deleteSetting(settings::Menu, n);
        EXPECT_EQ(readSetting(settings::Menu, n), QString());
    }
    for (int n : {0, 101, -1}) {
        SCOPED_TRACE(n);
        try {
            saveSetting(settings::Menu, n, QStringLiteral("Обед"));
            ADD_FAILURE() << "written";
        } catch (const AppError& e) {
            EXPECT_EQ(e.number(), 5);
            EXPECT_TRUE(e.description().contains(QStringLiteral("Menu%1").arg(n)));
        }
        EXPECT_THROW(readSetting(settings::Menu, n), AppError);
        EXPECT_FALSE(hasSetting(QStringLiteral("Calc"), QStringLiteral("Menu%1").arg(n)));
    }
}
