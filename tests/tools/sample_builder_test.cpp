#include "tarvil_test.h"
#include "tools/sample_builder.h"

#include <QFile>
#include <QFileInfo>

class SampleBuilder : public TarvilTest {};

TEST_F(SampleBuilder, CreatesTheThreeDatabases)
{
    const QString base = dataFolder(QStringLiteral("VL_Bases"));
    Build_Sample_Bases(base, Default_Sample_Data());
    for (const char* file : {"db101.mdb", "db011.MDB", "bl_base.mdb"}) {
        SCOPED_TRACE(file);
        QFile f(base + QStringLiteral("/DB/") + QString::fromLatin1(file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.read(16).startsWith("SQLite format 3"));
    }
}

TEST_F(SampleBuilder, MissingSampleDataIsReported)
{
    EXPECT_THROW(Build_Sample_Bases(dataFolder(QStringLiteral("x")), QStringLiteral("/nonexistent.json")),
                 SampleError);
}
