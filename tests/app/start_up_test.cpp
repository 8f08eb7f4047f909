/*
 * Runs the program's start-up, Main, against sample databases built anew for each test and checks
 * what it leaves behind: the main window, the settings, three open connections, the upgraded
 * calculation database, and the message boxes caught by sink_. Faults are set up before the call:
 * a missing, foreign, damaged, locked or read-only file, or a bad setting. Some end the start-up
 * with false and exit code 1, others give one box and the start-up goes on. A test that starts the
 * program again after a successful start calls shutDown first.
 */
#include "app/main_window.h"
#include "app/start_up.h"
#include "config/configuration.h"
#include "config/settings_store.h"
#include "menu/stored_menus.h"
#include "menu/working_menu.h"
#include "data/connection_layer.h"
#include "data/schema_upgrade.h"
#include "fault_fixture.h"
#include "tarvil_test.h"
#include "tools/sample_builder.h"
#include "tools/sample_db.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <optional>

class StartUp : public TarvilTest {
protected:
    void SetUp() override
    {
        TarvilTest::SetUp();
        bases_ = dataFolder(QStringLiteral("VL_Bases"));
        buildSampleBases(bases_, defaultSampleData());
        options_.programFolder = dataFolder(QStringLiteral("bin"));
        options_.arguments = {QStringLiteral("/DIR:") + bases_};
        options_.lockPath = dataFolder() + QStringLiteral("/tarvil.lock");
    }
    void TearDown() override
    {
        // Also runs after tests that have already shut down and after those where Main failed, so
        // shutDown has to bear being called with nothing open.
        shutDown();
        TarvilTest::TearDown();
    }

    QString bases_;
    StartOptions options_;
};

TEST_F(StartUp, ShowsTheMainWindowMaximised)
{
    // Something left over from before the start: the checks at the end want it gone, with the
    // upper bound back at 1 and that element empty.
    workingMenu().arrBludo_[3].Add();
    int code = -1;
    ASSERT_TRUE(Main(options_, &code));
    EXPECT_TRUE(sink_.records().empty());
    ASSERT_NE(Main_Form(), nullptr);
    EXPECT_EQ(Main_Form()->windowTitle(), QStringLiteral("Тарвиль"));
    EXPECT_TRUE(Main_Form()->isVisible());
    EXPECT_TRUE(Main_Form()->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(config().Build_Num, TARVIL_BUILD_NUM);
    EXPECT_EQ(config().Base_Folder, bases_);
    EXPECT_EQ(config().Bl_Fields.size(), 28);
    EXPECT_TRUE(config().Show_Bl_Prods);
    EXPECT_EQ(config().Menu_Types.size(), 3);
    // The working menu starts at its one empty element.
    EXPECT_EQ(workingMenu().arrBludo_.upper(), 1);
    EXPECT_EQ(workingMenu().arrBludo_[1].Count(), 0);
}

TEST_F(StartUp, MissingBaseEndsWithTheErrorBox)
{
    for (QStringView file : {u"db101.mdb", u"db011.MDB", u"bl_base.mdb"}) {
        SCOPED_TRACE(file.toString().toStdString());
        // Built again in each turn, so that one file alone is missing.
        buildSampleBases(bases_, defaultSampleData());
        ASSERT_TRUE(QFile::remove(bases_ + QStringLiteral("/DB/") + file.toString()));
        sink_.clear();
        int code = 0;
        EXPECT_FALSE(Main(options_, &code));
        EXPECT_EQ(code, 1);
        EXPECT_EQ(Main_Form(), nullptr);
        ASSERT_EQ(sink_.records().size(), 1u);
        EXPECT_EQ(sink_.records()[0].title, QStringLiteral("Велунта"));
        EXPECT_EQ(sink_.records()[0].text,
                  QStringLiteral("Нет полного комплекта баз\nStart_UP\nMain\nКод: 0"));
        EXPECT_EQ(sink_.records()[0].icon, MsgIcon::Critical);
    }
}

TEST_F(StartUp, SecondCopyAsksAndNoEndsBeforeAnySetting)
{
    // Stands for the first copy. The lock is held to the end of the test, so the second Main below
    // meets it as well, and there the answer is Yes.
    QLockFile other(options_.lockPath);
    ASSERT_TRUE(other.tryLock(0));
    // Gives the settings something to load, so that the empty DB_Folder below shows that No
    // returned before they were read.
    saveSettingByName(QStringLiteral("Data"), QStringLiteral("Dir_of_Base"), QStringLiteral("DB"));

    sink_.answer(MsgAnswer::No);
    int code = -1;
    EXPECT_FALSE(Main(options_, &code));
    EXPECT_EQ(code, 0);
    ASSERT_EQ(sink_.records().size(), 1u);
    const auto& q = sink_.records()[0];
    EXPECT_EQ(q.text, QStringLiteral("Программа уже запущена! Продолжить загрузку дополнительнй копии?"));
    EXPECT_EQ(q.title, QStringLiteral("Ошибка"));
    EXPECT_EQ(q.buttons, MsgButtons::YesNo);
    EXPECT_EQ(q.icon, MsgIcon::Critical);
    EXPECT_TRUE(config().DB_Folder.isEmpty());
    EXPECT_EQ(Main_Form(), nullptr);

    sink_.clear();
    sink_.answer(MsgAnswer::Yes);
    EXPECT_TRUE(Main(options_));
    EXPECT_EQ(sink_.records().size(), 1u);
    EXPECT_NE(Main_Form(), nullptr);
}

// A layout setting that does not convert: one box naming it, its default, and
// the start-up goes on.
TEST_F(StartUp, ALayoutSettingThatDoesNotConvertGivesOneBoxAndItsDefault)
{
    struct Case {
        QStringView key;
        QStringView stored;
        QStringView defaultText;
        int MenuTemplate::*value; // nullptr: ВыделятьЖГруппы
    };
    // 1E10 and -3000000000 lie outside a 32-bit int, whose lowest value is -2147483648. 9.5 cut to
    // a whole number would be 9, the same as the default, so for that row it is the box that shows
    // the value was refused.
    const Case cases[] = {
        {u"ПерваяСтрока", u"1E10", u"10", &MenuTemplate::firstRow},
        {u"ПерваяСтрока", u"-3000000000", u"10", &MenuTemplate::firstRow},
        {u"ПерваяКолонка", u"", u"1", &MenuTemplate::firstColumn},
        {u"КолонкаИмя", u"вторая", u"2", &MenuTemplate::nameColumn},
        {u"КолонкаВыход", u"9.5", u"9", &MenuTemplate::outColumn},
        {u"КолонкаЦена", u"nan", u"10", &MenuTemplate::priceColumn},
        {u"ВыделятьЖГруппы", u"может быть", u"True", nullptr},
        {u"ВыделятьЖГруппы", u"", u"True", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toString().toStdString() + " = " + c.stored.toString().toStdString());
        const QString key = c.key.toString();
        saveSettingByName(QStringLiteral("ШаблонМеню"), key, c.stored.toString());
        // None of these is a default, so the values found afterwards, such as 10 for firstRow,
        // were set by Main.
        config().Menu_Template = MenuTemplate{0, 0, 0, 0, 0, false};
        sink_.clear();
        ASSERT_TRUE(Main(options_));
        EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("Настройка ШаблонМеню\\%1 указана неверно: '%2'\n"
                                                            "Используется значение по умолчанию %3\n"
                                                            "Start_UP\nRead_Menu_Template\nКод: 0")
                                                .arg(key, c.stored.toString(), c.defaultText.toString())});
        const MenuTemplate& t = config().Menu_Template;
        // A null member pointer marks the rows for ВыделятьЖГруппы; its default True is checked in
        // the other rows too, where that setting is not the bad one.
        if (c.value) {
            EXPECT_EQ(t.*c.value, c.defaultText.toInt());
        }
        EXPECT_TRUE(t.boldGroups);
        shutDown();
        // Otherwise the next row with another key would get two boxes.
        delSetting(QStringLiteral("ШаблонМеню"), key);
    }
}

namespace {

QString basePath(const QString& bases, QStringView file)
{
    return bases + QStringLiteral("/DB/") + file.toString();
}

// What the upgrade adds is there: the eight fields of Menu and the register.
bool calcBaseIsUpgraded()
{
    // Needs the connections that Main opens, and leaves Calc_Base current, so a caller reads what
    // it wants from another base first.
    Select_Base(Calc_Base);
    EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT * FROM Menu")));
    for (QStringView field : {u"Code_Dish", u"Реестр_Код", u"Код_Карты", u"Код_Калькуляции", u"Дата_Утв",
                              u"Дата_Сост", u"sOut", u"Хим_состав"}) {
        // Returns the answer instead of failing, because one test expects false while the upgrade
        // is held back.
        if (!flExist(field.toString()))
            return false;
    }
    return tbExist(kRegisterTable);
}

} // namespace

TEST_F(StartUp, OpensTheThreeConnectionsInOrderAndUpgrades)
{
    ASSERT_TRUE(Main(options_));
    EXPECT_TRUE(sink_.records().empty());
    const auto& table = connectionLayer().Conn_Table;
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].path, basePath(bases_, u"db101.mdb"));
    EXPECT_EQ(table[1].path, basePath(bases_, u"db011.MDB"));
    EXPECT_EQ(table[2].path, basePath(bases_, u"bl_base.mdb"));
    // The upgrade leaves connection "1" current on the points of sale.
    EXPECT_EQ(connectionLayer().Cur_Base, table[0].path);
    // Read before any Select_Base, so these values come from the connection and the records that
    // Main left current.
    EXPECT_EQ(Rec_Count(), 3);
    EXPECT_EQ(Get_Field(QStringLiteral("l1")).text(), QStringLiteral("Столовая №1"));
    Select_Base(Prod_Base);
    Rec_First();
    EXPECT_EQ(Rec_Count(), 90);
    EXPECT_TRUE(calcBaseIsUpgraded());

    // The second start finds the upgrade done; three connections and not six show that the table
    // was emptied in between.
    shutDown();
    ASSERT_TRUE(Main(options_));
    EXPECT_TRUE(sink_.records().empty());
    EXPECT_EQ(connectionLayer().Conn_Table.size(), 3u);
}

TEST_F(StartUp, FileThatIsNotADatabaseEndsWithTheEnginesError)
{
    for (QStringView file : {u"db101.mdb", u"db011.MDB", u"bl_base.mdb"}) {
        SCOPED_TRACE(file.toString().toStdString());
        buildSampleBases(bases_, defaultSampleData());
        QFile f(basePath(bases_, file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // 16 characters 64 times make 1024 bytes of text, which do not begin with the header of an
        // SQLite file, so the engine refuses the format.
        f.write(QByteArray("Standard Jet DB ").repeated(64));
        f.close();
        sink_.clear();
        int code = 0;
        EXPECT_FALSE(Main(options_, &code));
        EXPECT_EQ(code, 1);
        EXPECT_EQ(Main_Form(), nullptr);
        ASSERT_EQ(sink_.records().size(), 1u);
        EXPECT_EQ(sink_.records()[0].text,
                  QStringLiteral("Ошибка выполнения 3343:\nНераспознанный формат базы данных '%1'.")
                      .arg(basePath(bases_, file)));
    }
}

// Another program holds the calculation database, or it cannot be written:
// the upgrade is refused in one box, the start-up goes on, the file stays as
// it was, and the next start completes it.
TEST_F(StartUp, CalculationDatabaseThatCannotBeChangedIsUpgradedAtTheNextStart)
{
    const QString path = basePath(bases_, u"db101.mdb");
    const QString locked = QStringLiteral(
        "Не удалось получить монопольный доступ к базе!\nЗакройте все программы, "
        "использующие базы программы и повторите попытку\n\n\nКод: 0");
    struct Case {
        const char* name;
        std::optional<LockLevel> lock; // none: the file is read-only
        QString box;
    };
    // Under SQLite's shared and reserved locks others can still read but cannot commit a change,
    // so the databases open and the upgrade alone is refused. An exclusive lock, which stops
    // reading too, has its own test below.
    const Case cases[] = {
        {"shared", LockLevel::Shared, locked},
        {"reserved", LockLevel::Reserved, locked},
        {"read-only", std::nullopt,
         QStringLiteral("Ошибка выполнения функции\nattempt to write a readonly database\n3000\n"
                        "Работа_с_БД_Новая\nUpdate_Struct\nКод: 0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        buildSampleBases(bases_, defaultSampleData());
        const QByteArray before = fileBytes(path);
        sink_.clear();
        {
            // One of the two is filled in each turn. Both end with this block, which frees the
            // file before the second start has to write to it.
            std::optional<HeldLock> lock;
            std::optional<ReadOnlyFile> readOnly;
            if (c.lock) {
                lock.emplace(path, *c.lock);
                ASSERT_TRUE(lock->held()) << lock->error().toStdString();
            } else {
                readOnly.emplace(path);
            }
            EXPECT_TRUE(Main(options_));
            EXPECT_EQ(sink_.texts(), QStringList{c.box});
            EXPECT_NE(Main_Form(), nullptr);
        }
        EXPECT_EQ(fileBytes(path), before);
        EXPECT_FALSE(calcBaseIsUpgraded());

        shutDown();
        sink_.clear();
        ASSERT_TRUE(Main(options_));
        EXPECT_TRUE(sink_.records().empty());
        EXPECT_TRUE(calcBaseIsUpgraded());
        shutDown();
    }
}

// The start-up reads the calculation database whole before the upgrade writes
// into it: a damaged page ends the start-up with one box and the file as it was.
TEST_F(StartUp, DamagedCalculationDatabaseEndsTheStartUpUntouched)
{
    const QString path = basePath(bases_, u"db101.mdb");
    const QByteArray pristine = fileBytes(path);
    // An SQLite header keeps the page size at bytes 16 and 17, high byte first: 0x10 and 0x00 give
    // 4096. The casts to uchar keep a byte of 0x80 or more from turning negative.
    const int pageSize = (uchar(pristine[16]) << 8) | uchar(pristine[17]);
    const int pages = int(pristine.size() / pageSize);
    ASSERT_GT(pages, 2);
    // Pages count from 1, so the last is pages itself. Page 1, which carries the file header, is
    // left as it is.
    for (int page = 2; page <= pages; ++page) {
        SCOPED_TRACE(page);
        {
            // Puts back the whole file, so that one page is damaged in each turn. The inner block
            // closes it, and so writes it out, before damagePage works on the path.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(pristine);
        }
        ASSERT_TRUE(damagePage(path, page));
        // The start-up is measured against the damaged bytes, not the pristine ones: it must
        // neither repair nor upgrade the file.
        const QByteArray damaged = fileBytes(path);
        sink_.clear();
        int code = 0;
        const bool running = Main(options_, &code);
        EXPECT_FALSE(running);
        EXPECT_EQ(code, 1);
        ASSERT_EQ(sink_.records().size(), 1u);
        EXPECT_TRUE(sink_.records()[0].text.startsWith(
            QStringLiteral("Ошибка выполнения 3049:\nБаза данных '%1' повреждена: ").arg(path)))
            << sink_.records()[0].text.toStdString();
        EXPECT_EQ(fileBytes(path), damaged);
        shutDown();
    }
}

// An up-to-date calculation database is not read whole at start-up: a damaged
// page of its stored menus starts the program without a box and stops the
// loading of that menu with the engine's word on the damage.
TEST_F(StartUp, DamagedStoredMenuOfAnUpToDateDatabaseIsMetWhenItIsLoaded)
{
    const QString path = basePath(bases_, u"db101.mdb");
    // The first start carries out the upgrade, so the next one finds nothing to do and skips the
    // full read. The program is shut down before the file is damaged under it.
    ASSERT_TRUE(Main(options_));
    shutDown();
    ASSERT_TRUE(damageStoredMenu(path));
    sink_.clear();
    ASSERT_TRUE(Main(options_));
    EXPECT_TRUE(sink_.records().empty());

    WorkingMenu menu;
    QStringList names;
    EXPECT_FALSE(loadStoredMenu(menu, QDate(2027, 3, 1), 1, names));
    // The row that meets the damage, then the stored names read for the window.
    ASSERT_FALSE(sink_.records().empty());
    EXPECT_TRUE(sink_.records()[0].text.startsWith(QStringLiteral("Строка ")));
    for (const QString& text : sink_.texts())
        EXPECT_TRUE(text.contains(
            QStringLiteral("База данных '%1' повреждена: database disk image is malformed").arg(path)))
            << text.toStdString();
    // A failed load leaves the menu empty, with no dishes from rows read before the damage.
    EXPECT_EQ(menu.entryCount(), 0);
}

// A settings store that cannot be written never ends the start-up: the three
// default menu names stay in memory after one box.
TEST_F(StartUp, UnwritableSettingsStoreKeepsTheDefaultMenuNames)
{
    const QString file = settingsDir_.path() + QStringLiteral("/Велунта.ini");
    // Two ways to make the store unwritable: a folder standing where the ini file should be, and
    // an ini file that is there but read-only.
    enum class Fault { Folder, ReadOnly };
    for (Fault fault : {Fault::Folder, Fault::ReadOnly}) {
        SCOPED_TRACE(int(fault));
        QFile::remove(file);
        // The last turn may have left a file or a folder of this name; remove takes the one and
        // removeRecursively the other.
        QDir(file).removeRecursively();
        if (fault == Fault::Folder) {
            ASSERT_TRUE(QDir().mkpath(file));
        } else {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("[Data]\nDir_of_Base=DB\n");
        }
        // Declared outside the branch above so that the file stays read-only until the turn ends,
        // through Main and shutDown.
        std::optional<ReadOnlyFile> readOnly;
        if (fault == Fault::ReadOnly)
            readOnly.emplace(file);
        sink_.clear();
        ASSERT_TRUE(Main(options_));
        EXPECT_EQ(sink_.texts(),
                  QStringList{QStringLiteral("Не удалось сохранить настройки: Ошибка доступа к хранилищу "
                                             "настроек: %1\nНазвания меню по умолчанию действуют до "
                                             "выхода из программы\nStart_UP\nLoad_Menu_Types\nКод: 75")
                                  .arg(file)});
        EXPECT_EQ(config().Menu_Types,
                  QStringList({QStringLiteral("Основное меню"), QStringLiteral("Диетическое меню"),
                               QStringLiteral("Банкетное меню")}));
        EXPECT_NE(Main_Form(), nullptr);
        shutDown();
    }
}

// A database that another program holds exclusively cannot be opened: the
// start-up ends with the engine's one box and writes nothing.
TEST_F(StartUp, ExclusivelyHeldDatabaseEndsTheStartUpWithOneBox)
{
    for (QStringView file : {u"db101.mdb", u"db011.MDB", u"bl_base.mdb"}) {
        SCOPED_TRACE(file.toString().toStdString());
        const QString path = basePath(bases_, file);
        const QByteArray before = fileBytes(path);
        sink_.clear();
        int code = 0;
        {
            // Held for the length of Main only; the file is read again after the lock is gone.
            HeldLock lock(path, LockLevel::Exclusive);
            ASSERT_TRUE(lock.held()) << lock.error().toStdString();
            EXPECT_FALSE(Main(options_, &code));
        }
        EXPECT_EQ(code, 1);
        EXPECT_EQ(sink_.texts(),
                  QStringList{QStringLiteral("Ошибка выполнения 3009:\nТаблица заблокирована: она используется "
                                             "другим пользователем или процессом (database is locked).")});
        EXPECT_EQ(fileBytes(path), before);
        shutDown();
    }
}
