// Timings of the connection layer on a generated products table:
// tarvil-bench-data [rows] [finds]
#include "common/messages.h"
#include "config/configuration.h"
#include "data/connection_layer.h"
#include "tools/sample_db.h"
#include "tools/tool_seams.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <random>

namespace {

// Number of column pairs per product. The loops over columns, names and values all use it, which
// keeps the three lists the same length.
constexpr int kSlots = 12;

// Creates dt010 with 5 + 2 * 12 = 29 columns and fills it with one statement. Names and values are
// matched by position, so a new column must go to the same place in both lists.
void makeProducts(const QString& path, int rows)
{
    SampleDb db(path);
    QStringList columns = {QStringLiteral(R"("Код" INTEGER)"), QStringLiteral(R"("имя" TEXT)"),
                           QStringLiteral(R"("имя2" TEXT)"), QStringLiteral(R"("Out" DOUBLE)"),
                           QStringLiteral(R"("l72" SMALLINT)")};
    QStringList names = {QStringLiteral(R"("Код")"), QStringLiteral(R"("имя")"),
                         QStringLiteral(R"("имя2")"), QStringLiteral(R"("Out")"),
                         QStringLiteral(R"("l72")")};
    for (int i = 1; i <= kSlots; ++i) {
        columns << QStringLiteral(R"("Список%1" TEXT)").arg(i) << QStringLiteral(R"("Потери%1" DOUBLE)").arg(i);
        names << QStringLiteral(R"("Список%1")").arg(i) << QStringLiteral(R"("Потери%1")").arg(i);
    }
    db.exec(QStringLiteral("CREATE TABLE dt010 (%1)").arg(columns.join(QStringLiteral(", "))));
    // Made before the rows, so the time to generate includes keeping the index up to date.
    db.exec(QStringLiteral(R"(CREATE UNIQUE INDEX dt010_Код ON dt010 ("Код"))"));
    QStringList values = {QStringLiteral("x"), QStringLiteral("'Продукт ' || x"),
                          QStringLiteral("'Продукт номер ' || x || ', полное наименование'"),
                          QStringLiteral("100.0"), QStringLiteral("x % 10 = 0")};
    // Only the first two slots hold a text, the others NULL, while the number beside each is 60 +
    // i, from 61 to 72.
    for (int i = 1; i <= kSlots; ++i)
        values << (i <= 2 ? QStringLiteral("'обработка %1'").arg(i) : QStringLiteral("NULL"))
               << QString::number(60 + i);
    db.begin();
    // The recursive query counts x from 1 up to the bound row count, and each x becomes one
    // product. Its first row carries no condition, so a count of 0 still makes one product.
    db.exec(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                           "INSERT INTO dt010 (%1) SELECT %2 FROM n")
                .arg(names.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))),
            {rows});
    db.commit();
}

double ms(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int rows = args.size() > 1 ? args.at(1).toInt() : 100000;
    const int finds = args.size() > 2 ? args.at(2).toInt() : 10000;
    ToolSink sink;
    setMessageSink(&sink);

    QTemporaryDir dir;
    // The paths are set straight in the configuration, before basePath is used, and the DB folder
    // is made before the database file goes into it.
    config().Base_Folder = dir.path();
    config().DB_Folder = QStringLiteral("DB");
    QDir().mkpath(dir.path() + QStringLiteral("/DB"));
    QElapsedTimer t;
    t.start();
    makeProducts(basePath(QStringLiteral("db011.MDB")), rows);
    std::printf("generate %d products:           %9.1f ms\n", rows, ms(t));

    t.restart();
    Init_Bases();
    Open_Base(QStringLiteral("db011.MDB"), QStringLiteral("dt010"));
    std::printf("Open_Base on the whole table:       %9.1f ms (%d records)\n", ms(t), Rec_Count());

    t.restart();
    execSqlOrStop(QStringLiteral("SELECT * FROM dt010"));
    std::printf("Exec_SQL SELECT *:                  %9.1f ms (%d records)\n", ms(t), Rec_Count());

    std::mt19937 random(1038);
    // Needs rows to be at least 1. Each code drawn lies in 1 to rows and so exists in the table,
    // which means the found count should equal finds.
    std::uniform_int_distribution<int> code(1, rows);
    int found = 0;
    t.restart();
    for (int i = 0; i < finds; ++i)
        found += Rec_Find(QStringLiteral("Код = %1").arg(code(random))) ? 1 : 0;
    // Read before printing, so that output isn't timed. As an example, 50 ms over 10000 finds
    // prints as 5.00 us each.
    const double findText = ms(t);
    std::printf("%d Rec_Find \"Код = n\":          %9.1f ms (%.2f us each, %d found)\n", finds, findText,
                findText * 1000 / finds, found);

    // The generator isn't reseeded, so this loop looks up other codes than the one before it,
    // drawn from the same range.
    found = 0;
    t.restart();
    for (int i = 0; i < finds; ++i)
        found += Rec_Find(QStringLiteral("Код = ?"), {code(random)}) ? 1 : 0;
    const double findBound = ms(t);
    std::printf("%d Rec_Find \"Код = ?\" bound:    %9.1f ms (%.2f us each, %d found)\n", finds, findBound,
                findBound * 1000 / finds, found);

    double sum = 0;
    t.restart();
    Rec_First();
    // Taken once, so the walk makes a fixed number of steps and needs no test for the end. Потери1
    // is 61 in every row, so 100000 records should sum to 6100000.
    const int count = Rec_Count();
    for (int i = 0; i < count; ++i) {
        sum += Get_Field(QStringLiteral("Потери1")).number();
        Rec_Next();
    }
    std::printf("walk all records with Get_Field:    %9.1f ms (sum %.0f)\n", ms(t), sum);

    // Called while the sink is still set, so a message raised here is caught too and counts
    // towards the exit status of 1.
    Init_Bases();
    setMessageSink(nullptr);
    return sink.boxes().empty() ? 0 : 1;
}
