/*
 * Checks how settings are written, read, listed by section and deleted in the suite's INI file,
 * going through numeric section codes as well as section names. Values pass out through Save_Reg
 * or saveSettingByName and back through Get_Reg, and two tests open the same file with a plain
 * QSettings to see or plant the raw text. Reading and writing use one code table and deleting uses
 * another, so a code may be good for one and refused for the other.
 */
#include "common/errors.h"
#include "config/settings_store.h"
#include "tarvil_test.h"

#include <QFile>
#include <QSettings>

class SettingsStore : public TarvilTest {};

TEST_F(SettingsStore, EmptyKeyGivesEmptyTextMissingKeyGivesDefault)
{
    Save_Reg(Reg::Calc, QStringLiteral("GlobalNac"), QString());
    // The stored empty text wins over the default "0"; a store that treated empty as missing would
    // return "0" here.
    EXPECT_EQ(Get_Reg(Reg::Calc, QStringLiteral("GlobalNac"), QStringLiteral("0")), QString());
    EXPECT_EQ(Get_Reg(Reg::Calc, QStringLiteral("Nac"), QStringLiteral("Наценка")),
              QStringLiteral("Наценка"));
    EXPECT_EQ(Get_Reg(Reg::User, QStringLiteral("Name_Org"), QStringLiteral("d")), QStringLiteral("d"));
}

TEST_F(SettingsStore, ValuesAreStoredAsText)
{
    // The number comes back with a decimal comma, so readers must parse "2,5", not "2.5".
    Save_Reg(Reg::Calc, QStringLiteral("dNDS"), 2.5);
    Save_Reg(Reg::Calc, QStringLiteral("bNDS"), 1);
    Save_Reg(Reg::Calc, QStringLiteral("sTitle"), QStringLiteral("Цена, руб."));
    EXPECT_EQ(Get_Reg(Reg::Calc, QStringLiteral("dNDS"), QString()), QStringLiteral("2,5"));
    EXPECT_EQ(Get_Reg(Reg::Calc, QStringLiteral("bNDS"), QString()), QStringLiteral("1"));
    EXPECT_EQ(Get_Reg(Reg::Calc, QStringLiteral("sTitle"), QString()), QStringLiteral("Цена, руб."));

    // The file is the suite's INI file, with the value under section Calc.
    QSettings raw(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Велунта"));
    EXPECT_TRUE(raw.fileName().endsWith(QStringLiteral("/Велунта.ini")));
    // An unquoted comma in an INI value makes QSettings read a list, whose toString() is empty.
    // Getting "2,5" back shows the value was written as one text.
    EXPECT_EQ(raw.value(QStringLiteral("Calc/dNDS")).toString(), QStringLiteral("2,5"));
}

TEST_F(SettingsStore, SectionTables)
{
    // Two tables side by side: code 4 can delete in MB but has no section to read or write, while
    // code 5 is the reverse. Code 17 lies past the end of both and gives nothing.
    struct Case {
        int code;
        QStringView reg; // null: none
        QStringView del;
    } cases[] = {
        {0, u"Data", u"Data"},       {1, u"Documents", u"Documents"}, {2, u"Bl", u"Bl"},
        {3, u"Prod", u"Prod"},       {4, nullptr, u"MB"},            {5, u"MB", nullptr},
        {6, u"Language", u"Language"}, {7, u"Losses", u"Losses"},     {8, u"HelpSystem", u"HelpSystem"},
        {9, u"User", u"User"},       {10, u"UserInterface", u"UserInterface"},
        {11, nullptr, u"Documents\\TTK"}, {12, nullptr, u"Documents\\TTKk"},
        {13, nullptr, u"Documents\\TK"},  {14, nullptr, u"Documents\\TTKk_prom"},
        {15, u"Calc", u"Calc"},      {16, u"ШаблонМеню", nullptr},  {17, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const auto opt = [](QStringView s) {
            return s.isNull() ? std::nullopt : std::optional<QString>(s.toString());
        };
        EXPECT_EQ(regSection(c.code), opt(c.reg));
        EXPECT_EQ(delRegSection(c.code), opt(c.del));
    }
}

TEST_F(SettingsStore, CodesAddressTheirSections)
{
    saveSettingByName(QStringLiteral("ШаблонМеню"), QStringLiteral("ПерваяСтрока"), QStringLiteral("12"));
    EXPECT_EQ(Get_Reg(16, QStringLiteral("ПерваяСтрока"), QString()), QStringLiteral("12"));

    // Written through 5 and deleted through 4, since neither code covers both actions for MB.
    Save_Reg(5, QStringLiteral("Key"), QStringLiteral("v"));
    EXPECT_EQ(getSetting(QStringLiteral("MB"), QStringLiteral("Key"), QString()), QStringLiteral("v"));
    Del_Reg(4, QStringLiteral("Key"));
    EXPECT_FALSE(hasSetting(QStringLiteral("MB"), QStringLiteral("Key")));

    saveSettingByName(QStringLiteral("Documents\\TTK"), QStringLiteral("K"), QStringLiteral("1"));
    EXPECT_TRUE(hasSetting(QStringLiteral("Documents\\TTK"), QStringLiteral("K")));
    Del_Reg(11, QStringLiteral("K"));
    EXPECT_FALSE(hasSetting(QStringLiteral("Documents\\TTK"), QStringLiteral("K")));
}

TEST_F(SettingsStore, DeleteRemovesFromCalcAndMissingKeyFails)
{
    Save_Reg(Reg::Calc, QStringLiteral("Menu4"), QStringLiteral("Детское меню"));
    Del_Reg(Reg::Calc, QStringLiteral("Menu4"));
    EXPECT_EQ(Get_Reg(Reg::Calc, QStringLiteral("Menu4"), QStringLiteral("нет")), QStringLiteral("нет"));
    // The key went with the first delete, so a second one throws instead of passing silently.
    EXPECT_THROW(Del_Reg(Reg::Calc, QStringLiteral("Menu4")), AppError);
    // Code 4 has no section for writing, which is an error and not a skipped save.
    EXPECT_THROW(Save_Reg(4, QStringLiteral("K"), QStringLiteral("v")), AppError);
}

TEST_F(SettingsStore, HandEditedValueWithCommaReadsWhole)
{
    QSettings raw(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Велунта"));
    const QString file = raw.fileName();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Without quotes QSettings parses this as the list "5", "5", so Get_Reg has to join the parts
    // again to give "5,5".
    f.write("[Calc]\nGlobalNac=5,5\n");
    f.close();
    EXPECT_EQ(Get_Reg(Reg::Calc, QStringLiteral("GlobalNac"), QString()), QStringLiteral("5,5"));
}
