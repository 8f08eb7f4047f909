/*
 * Runs three bench programs as separate processes on a freshly built sample folder and compares
 * SHA-256 sums of its files before and after. The benches get a work folder beside the base
 * folder, and only the base folder is compared.
 */
#include "tarvil_test.h"
#include "tools/sample_builder.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>

namespace {

// Every file under the folder by its relative path, with the checksum of its bytes.
QMap<QString, QByteArray> checksums(const QString& folder)
{
    // The maps compare by path and sum together, so an added, removed, renamed or altered file
    // makes them differ.
    QMap<QString, QByteArray> sums;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        // One unreadable file empties the whole result, which then cannot match the three-file
        // snapshot.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // Cutting off the folder leaves keys such as "/DB/bl_base.mdb".
        sums.insert(path.mid(folder.size()), QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256));
    }
    return sums;
}

} // namespace

class BenchFolder : public TarvilTest {};

// A bench given a base folder works on copies of it: the folder stays as it was, byte for byte.
TEST_F(BenchFolder, IsLeftAsItWas)
{
    const QString base = dataFolder(QStringLiteral("VL_Bases"));
    buildSampleBases(base, defaultSampleData());
    const QString work = dataFolder(QStringLiteral("work"));
    const QMap<QString, QByteArray> before = checksums(base);
    // Guards the later comparisons: two empty maps would be equal and prove nothing.
    ASSERT_EQ(before.size(), 3);
    const struct {
        const char* bench;
        QStringList arguments;
    } cases[] = {
        {TARVIL_BENCH_COSTING, {QStringLiteral("--dishes"), QStringLiteral("5"), QStringLiteral("--phase"), QStringLiteral("off")}},
        {TARVIL_BENCH_LISTING, {QStringLiteral("--runs"), QStringLiteral("1"), QStringLiteral("--rounds"), QStringLiteral("1")}},
        {TARVIL_BENCH_PRODUCTS, {QStringLiteral("--runs"), QStringLiteral("2"), QStringLiteral("--rounds"), QStringLiteral("1")}},
    };
    // The sums are compared after each bench, so the trace names the one that changed the folder.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bench);
        QProcess p;
        p.start(QString::fromLocal8Bit(c.bench),
                QStringList{QStringLiteral("--base"), base, QStringLiteral("--work"), work} + c.arguments);
        // Each bench has two minutes; a timeout ends the test, as its exit code would mean
        // nothing.
        ASSERT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        EXPECT_EQ(checksums(base), before);
    }
}
