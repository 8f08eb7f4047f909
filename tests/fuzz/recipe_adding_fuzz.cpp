// A generated recipe table on the sample bases, read, summed and added to
// the working menu: all or nothing, and every number of an added dish finite.
#include "fuzz_input.h"

#include "common/messages.h"
#include "composition/hs_text.h"
#include "composition/summ_rec.h"
#include "config/configuration.h"
#include "config/settings_store.h"
#include "data/connection_layer.h"
#include "data/program_bases.h"
#include "menu/add_bludo_to_menu.h"
#include "menu/working_menu.h"
#include "model/bl_rec.h"
#include "recipes/recipe_format.h"
#include "recipes/recipe_reader.h"
#include "tools/sample_builder.h"
#include "tools/sample_db.h"
#include "tools/sample_recipe_rows.h"

#include <QGuiApplication>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

namespace {

const QString kDish = QStringLiteral("Блюдо");
const QString kTable = QStringLiteral("fz");

// Members are destroyed in reverse order, so the recipe base is closed before its temporary folder
// is removed, and the application goes last.
struct World {
    std::unique_ptr<QGuiApplication> app;
    QTemporaryDir dir;
    std::unique_ptr<SampleDb> recipes;
};

World& world()
{
    static World w;
    return w;
}

// Mixes plain amounts, split portions, both decimal signs and texts that are no number. The parts
// of "1E308/1E308" each fit a double, but their sum does not.
QString number(FuzzInput& in)
{
    return in.pick({u"", u"0", u"100", u"150", u"150/50", u"100\\20\\5", u"1,5", u"0,001", u"1.5", u"-100",
                    u"1E308", u"1E-300", u"abc", u"/", u"1E308/1E308", u"250"});
}

// Rows get the codes bld1 and pfx1 to pfx4, so pfx9 names a parent that no row has. A
// semi-finished product can also be given itself as its parent.
QString parent(FuzzInput& in)
{
    return in.pick({u"bld1", u"pfx1", u"pfx2", u"pfx3", u"pfx9", u"0", u""}, 4);
}

// Zero to twelve entries; with none the joined text is empty.
QString nutrients(FuzzInput& in)
{
    QStringList entries;
    const int n = in.upTo(12);
    for (int i = 0; i < n; ++i)
        entries << number(in);
    return entries.join(kStrListSeparator);
}

// Builds a row of one of three kinds, the raw product being twice as likely because the default
// takes two of the four values. Once the input is used up every choice is 0, so such a row is a
// dish row with an empty name.
StoredRecipeRow makeRow(FuzzInput& in)
{
    StoredRecipeRow r;
    r.texts[1] = in.upTo(15) == 0 ? in.raw(6) : kDish;
    switch (in.upTo(3)) {
    case 0: // the dish row
        r.texts[15] = QStringLiteral("bld1");
        r.texts[2] = number(in);
        r.texts[13] = QStringLiteral("0");
        r.texts[21] = kDish;
        break;
    case 1: // a semi-finished product
        r.texts[15] = QStringLiteral("pfx") + QString::number(1 + in.upTo(3));
        r.texts[13] = parent(in);
        r.texts[2] = number(in);
        r.texts[17] = number(in);
        r.texts[18] = number(in);
        r.texts[21] = QStringLiteral("Полуфабрикат");
        break;
    default: // a raw product of the sample
        r.texts[15] = QStringLiteral("pro") + QString::number(in.upTo(9));
        r.texts[13] = parent(in);
        // Mostly a code from 1 to 100; one choice in eleven gives up to four raw characters
        // instead.
        r.texts[14] = in.upTo(10) == 0 ? in.raw(4) : QString::number(1 + in.upTo(99));
        r.texts[17] = number(in);
        r.texts[18] = number(in);
        r.texts[20] = QStringLiteral("Продукт");
        r.texts[21] = QStringLiteral("Продукт полностью");
        break;
    }
    if (in.upTo(1))
        r.texts[23] = nutrients(in);
    return r;
}

bool allFinite(const clsProds& p)
{
    // Goes through the list's member pointers, so a nutrient added to the list is checked without
    // a change here.
    for (const Nutrient& n : nutrientList()) {
        if (!std::isfinite(p.*n.member))
            return false;
    }
    return std::isfinite(p.Brutto) && std::isfinite(p.Netto) && std::isfinite(p.En);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Qt reads the platform name while the application is constructed, so the variable has to be
    // set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    World& w = world();
    w.app = std::make_unique<QGuiApplication>(*argc, *argv);
    // Has to come before the first use of the settings, so that Save_Reg writes into the temporary
    // folder and not into the user's own settings.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, w.dir.path() + QStringLiteral("/settings"));
    fuzzSink();
    // Stored first, because Read_Paths takes the base folder from the settings and the sample
    // bases are then built there.
    Save_Reg(Reg::Data, QStringLiteral("Dir_book"), w.dir.path() + QStringLiteral("/VL_Bases"));
    Read_Paths();
    Init_Cells();
    buildSampleBases(config().Base_Folder, defaultSampleData());
    connectBases();
    // The files are thrown away: no journal on disk, no waiting for the disk.
    for (const QString& c : {Calc_Base, Prod_Base, Bl_Base}) {
        Select_Base(c);
        execSqlOrStop(QStringLiteral("PRAGMA journal_mode = MEMORY"));
        execSqlOrStop(QStringLiteral("PRAGMA synchronous = OFF"));
    }
    w.recipes = std::make_unique<SampleDb>(basePath(config().Bl_Base_File));
    w.recipes->exec(QStringLiteral("PRAGMA journal_mode = MEMORY"));
    w.recipes->exec(QStringLiteral("PRAGMA synchronous = OFF"));
    createRecipeTable(*w.recipes, kTable);
    w.recipes->exec(QStringLiteral(R"(INSERT INTO "Base_ID" ("BD_Name", "BD_Table") VALUES (?, ?))"),
                    {QStringLiteral("Проба"), kTable});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& w = world();
    FuzzInput in(data, size);
    fuzzSink().clear();
    // The table is emptied and refilled in one transaction, and the reader below, on its own
    // connection, sees the rows only after the commit.
    w.recipes->begin();
    w.recipes->exec(QStringLiteral("DELETE FROM fz"));
    const int rows = in.upTo(10);
    for (int i = 0; i < rows; ++i)
        insertRecipeRow(*w.recipes, kTable, makeRow(in));
    w.recipes->commit();

    QString wanted = number(in);
    const int point = in.upTo(3);
    const bool registerFlag = in.upTo(1) == 1;
    // Writing the settings waits for the disk: only a change is written.
    static int nutrition = -1;
    // The choice is read in every run, even when nothing is written, so the following bytes keep
    // their meaning. The initial -1 equals neither choice and forces a write in the first run.
    if (const int on = in.upTo(1); on != nutrition) {
        Save_Reg(Reg::Calc, QStringLiteral("bShowHSMenu"), on ? QStringLiteral("1") : QStringLiteral("0"));
        nutrition = on;
    }

    // The reader and the composition alone.
    QString output = wanted;
    // A cancelled reading is an accepted outcome; an exception of another type is not caught here
    // and ends the run.
    try {
        if (Base_Bl_Read3(kDish, kTable, 1, output)) {
            const QString line = dishHsText(1);
            for (int e = 1; e <= Summ_Rec().upper(); ++e)
                FUZZ_CHECK(allFinite(Summ_Rec()[e]));
            FUZZ_CHECK(!line.contains(QStringLiteral("nan")) && !line.contains(QStringLiteral("inf")));
        }
    } catch (const OperationCancelled&) {
    }

    // The adding: all or nothing.
    resetWorkingMenu();
    workingMenu().setVariants({QStringLiteral("Основное меню")});
    // The reading above received output by name and may have changed it, so the adding starts
    // again from the wanted text.
    output = wanted;
    const bool added = Add_Bludo_To_Menu(kDish, kTable, output, 1, point, registerFlag);
    WorkingMenu& menu = workingMenu();
    if (added) {
        FUZZ_CHECK(menu.entryCount() == 1);
        colBludo& lines = menu.arrBludo_[1];
        FUZZ_CHECK(lines.Count() > 0);
        for (int i = 1; i <= lines.Count(); ++i)
            FUZZ_CHECK(allFinite(lines.Item(i)->clsProds()));
    } else {
        // A refused dish must leave no trace in the menu, the output must be as it was passed in,
        // and the user must have been told something.
        FUZZ_CHECK(menu.isEmpty());
        FUZZ_CHECK(output == wanted);
        FUZZ_CHECK(!fuzzSink().records().empty());
    }
    return 0;
}
