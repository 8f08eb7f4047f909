#include "main_window_fixture.h"

#include "app/frm_about2.h"
#include "app/image_lists.h"
#include "menu/add_progress.h"

#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QCloseEvent>
#include <QStatusBar>
#include <QTimer>

#include <set>

namespace {

struct ItemCase {
    const char* menu;
    const char* menuCaption;
    const char* item;
    const char* caption;
    const char* shortcut; // empty: none
    bool visible;
};

const ItemCase kItems[] = {
    {"base", "&Базы", "base_prod", "&Продукты", "F2", true},
    {"base", "&Базы", "base_client", "&Клиенты", "", false},
    {"base", "&Базы", "nakl", "&Накладные", "", false},
    {"base", "&Базы", "Поставщики", "Постав&щики", "F3", true},
    {"deistv", "&Действия", "post", "&Поставка", "", false},
    {"deistv", "&Действия", "menu", "&Меню", "F5", true},
    {"deistv", "&Действия", "mnuCalcMini", "Предварительная &калькуляция", "", true},
    {"Feat", "&Настройки", "Feat_Sys", "&Настройки", "F6", true},
    {"Feat", "&Настройки", "Rename_Menu", "Варианты меню", "", true},
    {"Feat", "&Настройки", "real", "Точки реализации", "", true},
    {"help", "С&правка", "about", "&О программе", "", true},
};

// The window each item opens.
const std::pair<const char*, const char*> kWindows[] = {
    {"base_prod", "frmProdNew"}, {"Поставщики", "frmPostavshiki"}, {"menu", "frmMenu"},
    {"mnuCalcMini", "fCalcMini"}, {"Feat_Sys", "frmFeat"}, {"Rename_Menu", "frmRenameMenu"},
    {"real", "fReal"},
};

QImage picture(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

void type(QWidget* target, const QString& letter)
{
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, letter, Qt::NoModifier);
}

} // namespace

TEST_F(MainWindowTest, MenusHoldTheirItemsWithCaptionsAccessKeysAndShortcuts)
{
    showMain();
    QStringList menuOrder;
    for (QAction* top : main->menuBar()->actions())
        menuOrder << top->menu()->objectName();
    EXPECT_EQ(menuOrder, (QStringList{QStringLiteral("base"), QStringLiteral("deistv"), QStringLiteral("Feat"), QStringLiteral("help")}));

    std::map<QString, QStringList> expectedOrder;
    for (const ItemCase& c : kItems) {
        SCOPED_TRACE(c.item);
        const QString menuName = QString::fromUtf8(c.menu);
        expectedOrder[menuName] << QString::fromUtf8(c.item);
        auto* menu = main->findChild<QMenu*>(menuName);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title(), QString::fromUtf8(c.menuCaption));
        QAction* action = Item(c.item);
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(menu->actions().contains(action));
        EXPECT_EQ(action->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(c.shortcut)));
        EXPECT_EQ(action->isVisible(), c.visible);
    }
    for (const auto& [menuName, items] : expectedOrder) {
        QStringList names;
        for (QAction* a : main->findChild<QMenu*>(menuName)->actions())
            names << a->objectName();
        EXPECT_EQ(names, items) << menuName.toStdString();
    }
}

TEST_F(MainWindowTest, ItemsOfWindowsNotBuiltAreDisabled)
{
    // Every window but frmMenu without a factory, whatever the table builds.
    for (const auto& [item, window] : kWindows)
        registerWindow(QString::fromLatin1(window), {});
    registerNames({"frmMenu"});
    showMain();
    for (const auto& [item, window] : kWindows) {
        SCOPED_TRACE(item);
        EXPECT_EQ(Item(item)->isEnabled(), QString::fromLatin1(window) == QStringLiteral("frmMenu"));
    }
    EXPECT_TRUE(Item("about")->isEnabled());

    QTest::keyClick(main->mdiArea(), Qt::Key_F2);
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(main->showWindow(QStringLiteral("frmProdNew")), nullptr);
}

TEST_F(MainWindowTest, EveryItemOpensItsWindow)
{
    for (const auto& [item, window] : kWindows)
        registerNames({window});
    showMain();
    for (const auto& [item, window] : kWindows) {
        SCOPED_TRACE(item);
        Item(item)->trigger();
        QMdiSubWindow* sub = child(QString::fromLatin1(window));
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(main->mdiArea()->currentSubWindow(), sub);
    }
    EXPECT_EQ(main->mdiArea()->subWindowList().size(), static_cast<qsizetype>(std::size(kWindows)));
}

TEST_F(MainWindowTest, OpeningAgainBringsTheOneWindowToTheFront)
{
    registerNames({"frmMenu", "frmFeat"});
    showMain();
    QTest::keyClick(main->mdiArea(), Qt::Key_F5);
    QMdiSubWindow* menuWindow = child(QStringLiteral("frmMenu"));
    ASSERT_NE(menuWindow, nullptr);
    QTest::keyClick(main->mdiArea(), Qt::Key_F6);
    EXPECT_EQ(main->mdiArea()->currentSubWindow(), child(QStringLiteral("frmFeat")));
    menuWindow->showMinimized();

    QTest::keyClick(main->mdiArea(), Qt::Key_F5);
    EXPECT_EQ(made_[QStringLiteral("frmMenu")], 1);
    EXPECT_EQ(main->mdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(main->mdiArea()->currentSubWindow(), menuWindow);
    EXPECT_EQ(main->mdiArea()->subWindowList(QMdiArea::StackingOrder).last(), menuWindow);
    EXPECT_FALSE(menuWindow->isMinimized());

    // Once closed, the next opening makes a new window.
    menuWindow->close();
    QTest::keyClick(main->mdiArea(), Qt::Key_F5);
    EXPECT_EQ(made_[QStringLiteral("frmMenu")], 2);
    EXPECT_NE(child(QStringLiteral("frmMenu")), nullptr);
}

TEST_F(MainWindowTest, FunctionKeysWorkWhateverChildHasTheFocus)
{
    registerNames({"frmProdNew", "frmPostavshiki", "frmMenu", "frmFeat", "fReal"});
    showMain();
    const std::pair<Qt::Key, const char*> keys[] = {
        {Qt::Key_F2, "frmProdNew"}, {Qt::Key_F3, "frmPostavshiki"}, {Qt::Key_F5, "frmMenu"},
        {Qt::Key_F6, "frmFeat"}};
    for (bool inChild : {false, true}) {
        for (const auto& [key, window] : keys) {
            SCOPED_TRACE(std::string(window) + (inChild ? " from a child" : " from the frame"));
            main->mdiArea()->closeAllSubWindows();
            QWidget* focus = main->mdiArea();
            if (inChild) {
                QMdiSubWindow* holder = main->showWindow(QStringLiteral("fReal"));
                ASSERT_NE(holder, nullptr);
                focus = holder->widget()->findChild<QLineEdit*>(QStringLiteral("txtProbe"));
            }
            focus->setFocus();
            QTest::keyClick(focus, key);
            EXPECT_NE(child(QString::fromLatin1(window)), nullptr);
        }
    }
}

TEST_F(MainWindowTest, HiddenItemsCannotBeReachedByTheirAccessKeys)
{
    registerNames({"frmPostavshiki", "frmMenu"});
    showMain();
    int hiddenTriggered = 0;
    QObject counting; // the counting ends with the test, the main window may live on
    for (const ItemCase& c : kItems)
        if (!c.visible)
            QObject::connect(Item(c.item), &QAction::triggered, &counting, [&] { ++hiddenTriggered; });

    const struct {
        const char* menu;
        const char* key;
        const char* opens; // empty: nothing
    } presses[] = {
        {"base", "к", ""}, {"base", "н", ""}, {"deistv", "п", ""},
        {"base", "щ", "frmPostavshiki"}, {"deistv", "м", "frmMenu"},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(p.key);
        auto* menu = main->findChild<QMenu*>(QString::fromLatin1(p.menu));
        menu->popup(main->mapToGlobal(QPoint(10, 10)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        type(menu, QString::fromUtf8(p.key));
        if (*p.opens) {
            EXPECT_NE(child(QString::fromLatin1(p.opens)), nullptr);
            EXPECT_FALSE(menu->isVisible());
        }
        menu->close();
    }
    EXPECT_EQ(hiddenTriggered, 0);
    EXPECT_EQ(main->mdiArea()->subWindowList().size(), 2);
}

TEST_F(MainWindowTest, FrameHasCaptionIconBottomStripAndImageLists)
{
    showMain();
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Тарвиль"));
    EXPECT_FALSE(main->windowIcon().isNull());
    auto* strip = main->findChild<QStatusBar*>(QStringLiteral("Picture1"));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->height(), 17);
    EXPECT_EQ(strip->geometry().bottom(), main->rect().bottom());

    ASSERT_EQ(main->imlMainV().count(), MainImage::Count);
    for (int position = 1; position <= MainImage::Count; ++position)
        EXPECT_FALSE(main->imlMainV().image(position).pixmap(16, 16).isNull()) << position;
    EXPECT_GT(main->imlMain().count(), 0);

    // The trees' images are told apart at a glance.
    std::vector<QImage> trees;
    for (int position : {MainImage::Base, MainImage::Dish, MainImage::Product, MainImage::Root,
                         MainImage::Group})
        trees.push_back(picture(main->imlMainV().image(position)));
    for (size_t i = 0; i < trees.size(); ++i)
        for (size_t j = i + 1; j < trees.size(); ++j)
            EXPECT_NE(trees[i], trees[j]) << i << " " << j;
}

TEST_F(MainWindowTest, ClosingTheFrameClosesItsWindowsAndTheAboutBox)
{
    registerNames({"frmMenu"});
    showMain();
    QPointer<QWidget> child = main->showWindow(QStringLiteral("frmMenu"))->widget();
    QPointer<frmAbout2> about = main->showAbout();
    EXPECT_TRUE(main->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(child.isNull());
    EXPECT_TRUE(about.isNull());
    EXPECT_FALSE(main->isVisible());
}

TEST_F(MainWindowTest, AChildThatRefusesToCloseKeepsTheFrameOpen)
{
    registerWindow(QStringLiteral("frmMenu"), [](mdiMain&) {
        struct Stubborn : QWidget {
            void closeEvent(QCloseEvent* e) override { e->ignore(); }
        };
        return std::make_unique<Stubborn>();
    });
    showMain();
    ASSERT_NE(main->showWindow(QStringLiteral("frmMenu")), nullptr);
    EXPECT_FALSE(main->close());
    EXPECT_TRUE(main->isVisible());
}

// While many dishes are added the strip names each one, and what waits in the
// event loop (painting included) runs between them.
TEST_F(MainWindowTest, TheBottomStripShowsTheProgressOfAddingManyDishes)
{
    showMain();
    auto* strip = main->findChild<QStatusBar*>(QStringLiteral("Picture1"));
    ASSERT_NE(strip, nullptr);
    AddProgress* progress = addProgress();
    ASSERT_NE(progress, nullptr);
    bool served = false;
    QTimer::singleShot(0, [&] { served = true; });
    progress->adding(QStringLiteral("Рагу"), 3, 200);
    EXPECT_EQ(strip->currentMessage(), QStringLiteral("Рагу — 3 из 200"));
    EXPECT_TRUE(served);
    progress->finished();
    EXPECT_TRUE(strip->currentMessage().isEmpty());
    main.reset();
    EXPECT_EQ(addProgress(), nullptr);
}
