#include "app/start_up.h"

#include "app/main_window.h"
#include "common/err_box.h"
#include "common/guard.h"
#include "common/messages.h"
#include "config/configuration.h"
#include "data/program_bases.h"
#include "menu/working_menu.h"

#include <QLockFile>
#include <QStandardPaths>

#include <memory>

namespace {

std::unique_ptr<QLockFile>& runningLock()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

// A new main window kept in Main_Form, maximised and shown.
void showMainWindow()
{
    mdiMain& form = newMainForm();
    workingMenu().setEmptyBludo();
    form.setWindowState(Qt::WindowMaximized);
    form.show();
}

// When another copy holds the lock, the user decides whether to go on.
bool allowCopy(const QString& lockPath)
{
    auto lock = std::make_unique<QLockFile>(lockPath);
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        runningLock() = std::move(lock);
        return true;
    }
    const MsgAnswer a = msgBox(QStringLiteral("Программа уже запущена! ")
                                    + QStringLiteral("Продолжить загрузку дополнительнй копии?"),
                                MsgButtons::YesNo, MsgIcon::Critical, QStringLiteral("Ошибка"));
    return a == MsgAnswer::Yes;
}

bool runSteps(const StartOptions& options, int& exitCode)
{
    if (!allowCopy(options.lockPath)) {
        exitCode = 0;
        return false;
    }
    Config& c = config();
    c.programFolder = options.programFolder;
    c.Build_Num = TARVIL_BUILD_NUM;
    Read_Paths();
    Init_Cells();
    Read_Command(options.arguments);
    if (!Check_Bases()) {
        Err_Box(QStringLiteral("Нет полного комплекта баз"), QStringLiteral("Start_UP"),
                QStringLiteral("Main"), 0);
        exitCode = 1;
        return false;
    }
    Read_Menu_Template();
    c.Show_Bl_Prods = true;
    connectBases();
    Load_Menu_Types();
    showMainWindow();
    return true;
}

} // namespace

QString defaultLockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    return folder + QStringLiteral("/tarvil.lock");
}

bool Main(const StartOptions& options, int* exitCode)
{
    int code = 1;
    bool running = false;
    Run_Guarded([&] { running = runSteps(options, code); });
    if (!running)
        shutDown();
    if (exitCode)
        *exitCode = code;
    return running;
}

void shutDown()
{
    closeMainWindow();
    runningLock().reset();
}
