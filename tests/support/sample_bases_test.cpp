/*
 * Base_Folder is set after Read_Paths, so the test's folder stands, and the files are built before
 * connectBases opens them.
 */
#include "sample_bases_test.h"

#include "config/configuration.h"
#include "data/program_bases.h"
#include "tools/sample_builder.h"

void SampleBasesTest::SetUp()
{
    TarvilTest::SetUp();
    Read_Paths();
    Init_Cells();
    Config& c = config();
    c.Base_Folder = dataFolder(QStringLiteral("VL_Bases"));
    buildSampleBases(c.Base_Folder, defaultSampleData());
    connectBases();
}
