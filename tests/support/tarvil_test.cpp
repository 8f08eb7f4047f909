/*
 * Resets the process-wide state before each test and puts the fixture's recorders in place of the
 * real message, popup and file handlers. The recorders are members of the fixture, so TearDown
 * must unhook them before they are destroyed, or the global pointers would dangle.
 */
#include "tarvil_test.h"

#include "common/recipe_codec.h"
#include "composition/summ_rec.h"
#include "config/configuration.h"
#include "data/connection_table.h"
#include "menu/working_menu.h"
#include "model/bl_rec.h"
#include "platform/form_loading.h"
#include "platform/mouse_pos.h"
#include "reports/excel_session.h"
#include "reports/report_folder.h"

#include <QDir>
#include <QSettings>

void TarvilTest::SetUp()
{
    ASSERT_TRUE(settingsDir_.isValid());
    ASSERT_TRUE(dataDir_.isValid());
    // setPath affects only QSettings objects created afterwards, so it comes before the resets.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
    resetConfig();
    resetConnectionLayer();
    resetCodecOffset();
    resetBlRec();
    resetSummRec();
    resetWorkingMenu();
    setFormLoading(false);
    resetMousePos();
    setMessageSink(&sink_);
    setPopupShower(&popups_);
    setFileOpener(&opener_);
    setReportFolder(dataDir_.path() + QStringLiteral("/Тарвиль"));
    Start_Excel();
}

void TarvilTest::TearDown()
{
    setMessageSink(nullptr);
    setPopupShower(nullptr);
    setFileOpener(nullptr);
    setReportFolder(QString());
    resetConnectionLayer();
    resetConfig();
}

QString TarvilTest::dataFolder(const QString& name) const
{
    const QString path = name.isEmpty() ? dataDir_.path() : dataDir_.path() + u'/' + name;
    // mkpath also makes missing parents, so "VL_Bases/DB" works in one call, and an existing
    // folder is no error.
    QDir().mkpath(path);
    return path;
}
