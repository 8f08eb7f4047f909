/*
 * Builds the MDI frame of the program, opens its child windows from the menu and decides whether
 * the program may end. Two constant tables describe the menus; buildMenus turns them into actions
 * that look up a window factory by name, and the resulting window goes into the MDI area through
 * showChildWindow. One instance is held in a function-local pointer, made by newMainForm, read
 * through Main_Form and destroyed by closeMainWindow.
 */
#include "app/main_window.h"

#include "app/child_windows.h"
#include "app/frm_about2.h"
#include "app/image_lists.h"
#include "app/strip_progress.h"
#include "platform/access_keys.h"
#include "platform/guarded_connect.h"
#include "platform/qt_translation.h"
#include "platform/twips.h"
#include "common/guard.h"
#include "common/messages.h"
#include "menu/working_menu.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStringView>

#include <memory>

namespace {

std::unique_ptr<mdiMain>& mainForm()
{
    static std::unique_ptr<mdiMain> form;
    return form;
}

constexpr QStringView kAboutBox = u"frmAbout2";
constexpr Qt::Key kNone = Qt::Key_unknown;

struct MenuSpec {
    QStringView name;
    QStringView caption;
};

struct ItemSpec {
    QStringView menu;
    QStringView name;
    QStringView caption;
    Qt::Key shortcut;   // kNone: no shortcut
    QStringView window; // empty: hidden, no action
};

constexpr MenuSpec kMenus[] = {
    {u"base", u"&Базы"},
    {u"deistv", u"&Действия"},
    {u"Feat", u"&Настройки"},
    {u"help", u"С&правка"},
};

constexpr ItemSpec kItems[] = {
    {u"base", u"base_prod", u"&Продукты", Qt::Key_F2, u"frmProdNew"},
    {u"base", u"base_client", u"&Клиенты", kNone, {}},
    {u"base", u"nakl", u"&Накладные", kNone, {}},
    {u"base", u"Поставщики", u"Постав&щики", Qt::Key_F3, u"frmPostavshiki"},
    {u"deistv", u"post", u"&Поставка", kNone, {}},
    {u"deistv", u"menu", u"&Меню", Qt::Key_F5, u"frmMenu"},
    {u"deistv", u"mnuCalcMini", u"Предварительная &калькуляция", kNone, u"fCalcMini"},
    {u"Feat", u"Feat_Sys", u"&Настройки", Qt::Key_F6, u"frmFeat"},
    {u"Feat", u"Rename_Menu", u"Варианты меню", kNone, u"frmRenameMenu"},
    {u"Feat", u"real", u"Точки реализации", kNone, u"fReal"},
    {u"help", u"about", u"&О программе", kNone, kAboutBox},
};

} // namespace

mdiMain::mdiMain(QWidget* parent) : QMainWindow(parent)
{
    // The windows are built after it and take it from the frame.
    useRussianLocale();
    setLocale(QLocale());
    setObjectName(QStringLiteral("mdiMain"));
    setWindowTitle(kProgramTitle);
    setWindowIcon(programIcon());
    resize(twipsToPixels(8400), twipsToPixels(7215));

    area_ = new QMdiArea(this);
    area_->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(area_);

    auto* picture1 = new QStatusBar(this);
    picture1->setObjectName(QStringLiteral("Picture1"));
    picture1->setSizeGripEnabled(false);
    picture1->setFixedHeight(twipsToPixels(255));
    setStatusBar(picture1);
    progress_ = std::make_unique<StripProgress>(*picture1);
    setAddProgress(progress_.get());

    imlMainV_ = makeImlMainV();
    imlMain_ = makeImlMain();
    buildMenus();
    new AccessKeys(this);
}

mdiMain::~mdiMain()
{
    // newMainForm builds a new frame before the old one is destroyed, so the current progress
    // object may already belong to the new frame and must then stay.
    if (addProgress() == progress_.get())
        setAddProgress(nullptr);
}

void mdiMain::buildMenus()
{
    QHash<QString, QMenu*> menus;
    for (const MenuSpec& menuDef : kMenus) {
        QMenu* menu = menuBar()->addMenu(menuDef.caption.toString());
        menu->setObjectName(menuDef.name.toString());
        menus.insert(menu->objectName(), menu);
    }
    for (const ItemSpec& item : kItems) {
        // The lookup gives null for an unknown name and the next line uses the result at once, so
        // every menu name in kItems must also stand in kMenus.
        QMenu* menu = menus.value(item.menu.toString());
        QAction* action = menu->addAction(item.caption.toString());
        action->setObjectName(item.name.toString());
        if (item.shortcut != kNone)
            action->setShortcut(QKeySequence(item.shortcut));
        if (item.window.isEmpty()) {
            action->setVisible(false);
            continue;
        }
        const QString window = item.window.toString();
        if (window == kAboutBox) {
            connectGuarded(action, &QAction::triggered, this, [this] { showAbout(); });
            continue;
        }
        // This is decided once, while the menus are built: a factory registered later leaves the
        // item disabled, though showWindow itself would find it.
        action->setEnabled(static_cast<bool>(windowFactory(window)));
        connectGuarded(action, &QAction::triggered, this, [this, window] { showWindow(window); });
    }
}

QMdiSubWindow* mdiMain::showWindow(const QString& name)
{
    const WindowFactory factory = windowFactory(name);
    if (!factory)
        return nullptr;
    // Capturing the local factory by reference is enough, since showChildWindow calls it before
    // returning or, when the window is already open, not at all.
    return showChildWindow(*area_, name, [this, &factory] { return factory(*this); });
}

frmAbout2* mdiMain::showAbout()
{
    if (!about_)
        about_ = new frmAbout2(this);
    about_->show();
    about_->raise();
    about_->activateWindow();
    return about_;
}

// The question about the unsaved menu comes before anything is closed, so declining leaves the
// windows as they were. A child that refuses also keeps the frame open, but children closed by
// then stay closed.
void mdiMain::closeEvent(QCloseEvent* event)
{
    // A composed menu lives only in memory until it is stored.
    if (workingMenu().changedSinceKept()
        && msgBox(QStringLiteral("Составленное меню не сохранено в базе.\nВыйти из программы без сохранения?"),
                  MsgButtons::YesNo, MsgIcon::Question)
               != MsgAnswer::Yes) {
        event->ignore();
        return;
    }
    area_->closeAllSubWindows();
    // Closed children may still be listed until Qt deletes them, so being hidden, not being gone,
    // is what counts as closed.
    for (const QMdiSubWindow* sub : area_->subWindowList()) {
        if (!sub->isHidden()) { // a child that refused to close keeps the program running
            event->ignore();
            return;
        }
    }
    if (about_)
        about_->close();
    event->accept();
    QCoreApplication::quit();
}

// Null before newMainForm has first finished and after closeMainWindow.
mdiMain* Main_Form()
{
    return mainForm().get();
}

mdiMain& newMainForm()
{
    // While the constructor runs, Main_Form() still returns the earlier frame or null; the pointer
    // changes afterwards, and then the earlier frame is destroyed.
    mainForm() = std::make_unique<mdiMain>();
    return *mainForm();
}

void closeMainWindow()
{
    mainForm().reset();
}
