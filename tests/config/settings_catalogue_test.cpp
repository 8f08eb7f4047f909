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
        const char* stored; // nullptr: nothing stored
        std::optional<int> showGroups, column;
        std::optional<double> vat;
    } cases[] = {
        {nullptr, 1, 1, 18},
        {"0", 0, std::nullopt, 0},
        {"2", 2, 2, 2},
        {" -2 ", -2, std::nullopt, -2},
        {"1E2", 100, 100, 100},
        {"2,5", std::nullopt, std::nullopt, 2.5},
        {"2.5", std::nullopt, std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt, std::nullopt},
        {"много", std::nullopt, std::nullopt, std::nullopt},
        {"16384", 16384, 16384, 16384},
        {"16385", 16385, std::nullopt, 16385},
        {"2147483647", 2147483647, std::nullopt, 2147483647.0},
        {"-2147483648", std::nullopt, std::nullopt, -2147483648.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(nothing)");
        for (const char* key : {"bShowGroupMenu", "lNum", "dNDS"}) {
            if (c.stored)
                Save_Reg(Reg::Calc, QString::fromLatin1(key), QString::fromUtf8(c.stored));
            else if (hasSetting(QStringLiteral("Calc"), QString::fromLatin1(key)))
                Del_Reg(Reg::Calc, QString::fromLatin1(key));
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
        const char* stored;
        bool exact;      // boolProcUseInBase: exactly "True"
        bool anyBoolean; // OfficeXpStyle, default on
    } cases[] = {
        {"True", true, true},  {"true", false, true}, {"FALSE", false, false}, {"False", false, false},
        {"1", false, true},    {"0", false, false},   {"-2", false, true},     {"да", false, true},
        {"", false, true},
    };
    for (const Case& c : cases) {
        Save_Reg(Reg::Calc, QStringLiteral("boolProcUseInBase"), QString::fromUtf8(c.stored));
        Save_Reg(Reg::UserInterface, QStringLiteral("OfficeXpStyle"), QString::fromUtf8(c.stored));
        EXPECT_EQ(readSetting(settings::boolProcUseInBase), c.exact) << c.stored;
        EXPECT_EQ(readSetting(settings::OfficeXpStyle), c.anyBoolean) << c.stored;
    }
}

TEST_F(SettingsCatalogue, WritersStoreTheTextsOfToday)
{
    const auto stored = [](const char* key) { return Get_Reg(Reg::Calc, QString::fromLatin1(key), QString()); };
    saveCheckSetting(settings::bShowHSMenu, true);
    EXPECT_EQ(stored("bShowHSMenu"), QStringLiteral("1"));
    saveCheckSetting(settings::bShowHSMenu, false);
    EXPECT_EQ(stored("bShowHSMenu"), QStringLiteral("0"));
    saveSetting(settings::boolProcUseInBase, false);
    EXPECT_EQ(stored("boolProcUseInBase"), QStringLiteral("False"));
    saveSetting(settings::boolProcUseInBase, true);
    EXPECT_EQ(stored("boolProcUseInBase"), QStringLiteral("True"));
    saveSetting(settings::lCodeReCalc, qint64(5));
    EXPECT_EQ(stored("lCodeReCalc"), QStringLiteral("5"));
    saveSettingText(settings::dNDS, QStringLiteral("2,5"));
    EXPECT_EQ(stored("dNDS"), QStringLiteral("2,5"));
    saveSetting(settings::summ100bl, QStringLiteral("Итого"));
    EXPECT_EQ(stored("summ100bl"), QStringLiteral("Итого"));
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
