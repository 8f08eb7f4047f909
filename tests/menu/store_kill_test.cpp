/*
 * Starts a second process that keeps storing menus A and B over each other, kills it after a
 * random delay and reads the table back here. storedRows() puts the stored variant into one text,
 * so a mix of old and new rows equals neither reference. Every round starts from what the last
 * kill left behind.
 */
#include "menu/stored_menus.h"

#include "config/configuration.h"
#include "data/connection_layer.h"
#include "menu/working_menu.h"
#include "sample_bases_test.h"
#include "tools/generated_menu.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <random>

namespace {

// Must match the date the probe stores under, as must point 1 and the variant name; otherwise the
// kills would hit other rows.
const QDate kDate(2027, 1, 15);

class StoreKillTest : public SampleBasesTest {
protected:
    // The variant's rows in stored order, as one text.
    static QString storedRows()
    {
        Select_Base(Calc_Base);
        // The inner query sorts by ID before the rows are joined, and the count stands in front:
        // 300 dishes of 15 lines give 4500.
        EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT count(*) || ':' || group_concat(r, ';') AS rows FROM "
                                            "(SELECT NameBl || '|' || FN || '|' || Price || '|' || sOut AS r FROM Menu "
                                            "WHERE Date = ? AND ID_Real = 1 ORDER BY ID)"),
                             {menuDateText(kDate)}));
        return Get_Field(QStringLiteral("rows")).text();
    }

    static QString integrity()
    {
        Select_Base(Calc_Base);
        EXPECT_TRUE(Exec_SQL(QStringLiteral("PRAGMA integrity_check")));
        return Get_Field(QStringLiteral("integrity_check")).text();
    }
};

} // namespace

// The store is killed at random moments, 100 times: the variant always holds
// exactly its old rows or exactly its new ones, and the file stays sound.
TEST_F(StoreKillTest, AKilledStoreLeavesTheOldRowsOrTheNew)
{
    WorkingMenu a;
    WorkingMenu b;
    const QStringList variant = {QStringLiteral("Основное меню")};
    fillGeneratedMenu(a, variant, 300, 15, QStringLiteral("A"));
    fillGeneratedMenu(b, variant, 300, 15, QStringLiteral("B"));
    ASSERT_EQ(SaveMenuToBase(b, kDate, 1, 1), StoreResult::Stored);
    const QString rowsB = storedRows();
    QElapsedTimer timer;
    // Times a store that replaces rows, as every store of the probe does.
    timer.start();
    ASSERT_EQ(SaveMenuToBase(a, kDate, 1, 1), StoreResult::Stored);
    const int storeMs = int(timer.elapsed());
    const QString rowsA = storedRows();
    ASSERT_TRUE(rowsA.startsWith(QStringLiteral("4500:")));
    ASSERT_NE(rowsA, rowsB);

    std::mt19937 random(20270115);
    // Mostly inside the first store, which replaces what is stored now.
    std::uniform_int_distribution<int> delay(0, storeMs + storeMs / 4 + 5);
    int seenA = 0;
    int seenB = 0;
    QString rows = rowsA;
    for (int i = 0; i < 100; ++i) {
        QProcess probe;
        // The probe starts with the menu that is not stored now, so its first commit changes the
        // text.
        probe.start(QStringLiteral(TARVIL_STORE_PROBE),
                    {config().Base_Folder, settingsDir_.path(), rows == rowsA ? QStringLiteral("B") : QStringLiteral("A")});
        // The delay counts from here, so it isn't spent on the probe's start-up.
        ASSERT_TRUE(probe.waitForReadyRead(10000)) << probe.readAllStandardError().toStdString();
        ASSERT_EQ(probe.readLine().trimmed(), QByteArray("ready"));
        QThread::msleep(static_cast<unsigned long>(delay(random)));
        // A probe that ended by itself had a store fail, and killing it would prove nothing.
        ASSERT_EQ(probe.state(), QProcess::Running) << probe.readAllStandardError().toStdString();
        probe.kill();
        ASSERT_TRUE(probe.waitForFinished(10000));

        rows = storedRows();
        ASSERT_TRUE(rows == rowsA || rows == rowsB) << "kill " << i << ": " << rows.left(200).toStdString();
        (rows == rowsA ? seenA : seenB)++;
        ASSERT_EQ(integrity(), QStringLiteral("ok")) << "kill " << i;
    }
    // The kills fell before and after commits.
    EXPECT_GT(seenA, 0);
    EXPECT_GT(seenB, 0);
}
