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
    ASSERT_TRUE(settingsDir.isValid());
    ASSERT_TRUE(dataDir.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    resetConfig();
    resetConnectionLayer();
    resetCodecOffset();
    resetBlRec();
    resetSummRec();
    resetWorkingMenu();
    Set_Form_Loading(false);
    resetMousePos();
    setMessageSink(&sink);
    setPopupShower(&popups);
    setFileOpener(&opener);
    Set_Report_Folder(dataDir.path() + QStringLiteral("/Тарвиль"));
    Start_Excel();
}

void TarvilTest::TearDown()
{
    setMessageSink(nullptr);
    setPopupShower(nullptr);
    setFileOpener(nullptr);
    Set_Report_Folder(QString());
    resetConnectionLayer();
    resetConfig();
}

QString TarvilTest::dataFolder(const QString& name) const
{
    const QString path = name.isEmpty() ? dataDir.path() : dataDir.path() + u'/' + name;
    QDir().mkpath(path);
    return path;
}
