#include "common/errors.h"
#include "common/recipe_codec.h"
#include "config/configuration.h"
#include "config/settings_store.h"
#include "tarvil_test.h"

#include <QDir>
#include <QFile>

class Configuration : public TarvilTest {
protected:
    void SetUp() override
    {
        TarvilTest::SetUp();
        config().programFolder = QStringLiteral("/opt/app");
    }
};

TEST_F(Configuration, DefaultsWithoutSettings)
{
    Read_Paths();
    const Config& c = config();
    EXPECT_EQ(c.Base_Folder, QStringLiteral("/opt/app/VL_Bases"));
    EXPECT_EQ(c.DB_Folder, QStringLiteral("DB"));
    EXPECT_EQ(c.Bl_Base_File, QStringLiteral("bl_base.mdb"));
    EXPECT_EQ(c.Templates_Folder, QStringLiteral("Шаблоны"));
    EXPECT_EQ(c.Bases_Table, QStringLiteral("Base_ID"));
    EXPECT_EQ(c.Calc_Base_File, QStringLiteral("db101.mdb"));
    EXPECT_EQ(c.Seller_Table, QStringLiteral("dt101"));
    EXPECT_EQ(c.Prod_Base_File, QStringLiteral("db011.MDB"));
    EXPECT_EQ(c.Prod_Table, QStringLiteral("dt010"));
    EXPECT_EQ(c.Price_Table, QStringLiteral("dt102"));
    EXPECT_EQ(c.Real_Table, QStringLiteral("dt103"));
    EXPECT_EQ(c.Nakl_Table, QStringLiteral("dt104"));
    EXPECT_EQ(c.Menu_Table, QStringLiteral("Menu"));
    EXPECT_EQ(c.EDI_Table, QStringLiteral("dt105"));
    EXPECT_EQ(Codec_Offset(), 100);

    config().programFolder = QStringLiteral("/");
    Read_Paths();
    EXPECT_EQ(config().Base_Folder, QStringLiteral("/VL_Bases"));
}

TEST_F(Configuration, SettingsAreTakenAsStored)
{
    saveSettingByName(QStringLiteral("Data"), QStringLiteral("Dir_book"), QStringLiteral(" /srv/Базы "));
    saveSettingByName(QStringLiteral("Prod"), QStringLiteral("tbProd"), QStringLiteral("Продукты"));
    saveSettingByName(QStringLiteral("Bl"), QStringLiteral("Codec_Offset"), QStringLiteral("37"));
    Read_Paths();
    EXPECT_EQ(config().Base_Folder, QStringLiteral(" /srv/Базы "));
    EXPECT_EQ(config().Prod_Table, QStringLiteral("Продукты"));
    EXPECT_EQ(Codec_Offset(), 37);
}

// An offset that would not keep every code in four digits, or that is not a
// whole number, gives one box naming it and the default.
TEST_F(Configuration, CodecOffsetOutOfRangeGivesOneBoxAndTheDefault)
{
    struct Case {
        QStringView stored;
        int offset;
    };
    const Case cases[] = {{u"0", 0},         {u"9744", 9744},        {u"9745", 100}, {u"-1", 100},
                          {u"2147483647", 100}, {u"-2147483648", 100}, {u"1,5", 100},  {u" 37", 100},
                          {u"abc", 100},       {u"", 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        saveSettingByName(QStringLiteral("Bl"), QStringLiteral("Codec_Offset"), c.stored.toString());
        setCodecOffset(1);
        sink_.clear();
        Read_Paths();
        EXPECT_EQ(Codec_Offset(), c.offset);
        if (c.offset == 100)
            EXPECT_EQ(sink_.texts(),
                      QStringList{QStringLiteral("Настройка Bl\\Codec_Offset указана неверно: '%1'\n"
                                                 "Используется значение по умолчанию 100\nStart_UP\n"
                                                 "Read_Paths\nКод: 0")
                                      .arg(c.stored)});
        else
            EXPECT_TRUE(sink_.records().empty());
    }
}

TEST_F(Configuration, CommandLineCompletion)
{
    struct Case {
        QStringList tokens;
        QStringView folder;
    } cases[] = {
        {{}, u"/opt/app/VL_Bases"},
        {{QStringLiteral("/dir:/Data/Bases/")}, u"/Data/Bases"},
        {{QStringLiteral("/DIR:")}, u"/opt/app/VL_Bases"},
        {{QStringLiteral("/DIR:data")}, u"/opt/app/data"},
        {{QStringLiteral("/DIR:/data")}, u"/data"},
        {{QStringLiteral("/Dir:Базы/Мои")}, u"/opt/app/Базы/Мои"},
        {{QStringLiteral("/DIR:D:")}, u"/opt/app/D:"},
        {{QStringLiteral("/DIR:/one"), QStringLiteral("/FUNC"), QStringLiteral("/DIR:/two")}, u"/two"},
        {{QStringLiteral("/FUNC"), QStringLiteral("x/DIR:/a"), QStringLiteral("DIR:/b")}, u"/opt/app/VL_Bases"},
        {{QStringLiteral("/DIR:data//")}, u"/opt/app/data/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tokens.join(u' ').toStdString());
        config().programFolder = QStringLiteral("/opt/app");
        Read_Paths();
        Read_Command(c.tokens);
        EXPECT_EQ(config().Base_Folder, c.folder.toString());
    }
    // The program in the root folder.
    config().programFolder = QStringLiteral("/");
    Read_Command({QStringLiteral("/DIR:data")});
    EXPECT_EQ(config().Base_Folder, QStringLiteral("/data"));
}

TEST_F(Configuration, InitCells)
{
    Init_Cells();
    ASSERT_EQ(config().Bl_Fields.size(), 28);
    EXPECT_EQ(config().Bl_Fields.first(), QStringLiteral("l1"));
    EXPECT_EQ(config().Bl_Fields.last(), QStringLiteral("l28"));
}

TEST_F(Configuration, CheckBasesCountsOnlyPlainFiles)
{
    const QString base = dataFolder(QStringLiteral("VL_Bases"));
    config().programFolder = base;
    Read_Paths();
    Read_Command({QStringLiteral("/DIR:") + base});
    QDir().mkpath(base + QStringLiteral("/DB"));
    const auto touch = [&](const QString& name) {
        QFile f(base + QStringLiteral("/DB/") + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    EXPECT_FALSE(Check_Bases());
    touch(QStringLiteral("db101.mdb"));
    touch(QStringLiteral("db011.MDB"));
    EXPECT_FALSE(Check_Bases());
    QDir().mkpath(base + QStringLiteral("/DB/bl_base.mdb"));
    EXPECT_FALSE(Check_Bases()); // a folder of that name
    QDir(base + QStringLiteral("/DB")).rmdir(QStringLiteral("bl_base.mdb"));
    touch(QStringLiteral("bl_base.mdb"));
    EXPECT_TRUE(Check_Bases());

    // A hidden file counts as missing.
    saveSettingByName(QStringLiteral("Bl"), QStringLiteral("NameBlBase"), QStringLiteral(".bl_base.mdb"));
    Read_Paths();
    Read_Command({QStringLiteral("/DIR:") + base});
    touch(QStringLiteral(".bl_base.mdb"));
    EXPECT_FALSE(Check_Bases());
}

TEST_F(Configuration, MenuTemplate)
{
    Read_Menu_Template();
    const MenuTemplate& t = config().Menu_Template;
    EXPECT_EQ(t.firstRow, 10);
    EXPECT_EQ(t.firstColumn, 1);
    EXPECT_EQ(t.nameColumn, 2);
    EXPECT_EQ(t.outColumn, 9);
    EXPECT_EQ(t.priceColumn, 10);
    EXPECT_TRUE(t.boldGroups);

    saveSettingByName(QStringLiteral("ШаблонМеню"), QStringLiteral("ВыделятьЖГруппы"), QStringLiteral("False"));
    saveSettingByName(QStringLiteral("ШаблонМеню"), QStringLiteral("КолонкаЦена"), QStringLiteral("12"));
    Read_Menu_Template();
    EXPECT_FALSE(config().Menu_Template.boldGroups);
    EXPECT_EQ(config().Menu_Template.priceColumn, 12);
}

TEST_F(Configuration, MenuTypes)
{
    struct Case {
        std::vector<std::pair<int, QStringView>> keys;
        QStringList expected;
    } cases[] = {
        {{}, {QStringLiteral("Основное меню"), QStringLiteral("Диетическое меню"), QStringLiteral("Банкетное меню")}},
        {{{2, u"Другое"}, {4, u"Детское"}},
         {QStringLiteral("Основное меню"), QStringLiteral("Диетическое меню"), QStringLiteral("Банкетное меню"),
          QStringLiteral("Детское")}},
        {{{1, u"Первое"}, {3, u"Третье"}}, {QStringLiteral("Первое"), QStringLiteral("Третье")}},
        {{{1, u"Одно"}, {100, u"Сотое"}, {101, u"Лишнее"}}, {QStringLiteral("Одно"), QStringLiteral("Сотое")}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n++);
        for (int i = 1; i <= 101; ++i)
            if (hasSetting(QStringLiteral("Calc"), QStringLiteral("Menu%1").arg(i)))
                Del_Reg(Reg::Calc, QStringLiteral("Menu%1").arg(i));
        for (const auto& [i, name] : c.keys)
            Save_Reg(Reg::Calc, QStringLiteral("Menu%1").arg(i), name.toString());
        Load_Menu_Types();
        EXPECT_EQ(config().Menu_Types, c.expected);
    }
    // The defaults were written to the store.
    Del_Reg(Reg::Calc, QStringLiteral("Menu1"));
    Load_Menu_Types();
    EXPECT_EQ(Get_Reg(Reg::Calc, QStringLiteral("Menu1"), QString()), QStringLiteral("Основное меню"));
}
