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

// What one menu item must look like. The & in a caption stands before the access key, and
// menuCaption is repeated in each row of the same menu so that a row can be checked by itself.
struct ItemCase {
    QStringView menu;
    QStringView menuCaption;
    QStringView item;
    QStringView caption;
    QStringView shortcut; // empty: none
    bool visible;
};

// The rows of one menu stand in the order of its items, because the first test builds the expected
// order from them. Hidden items keep their place in the menu and so have rows too.
const ItemCase kItems[] = {
    {u"base", u"&Базы", u"base_prod", u"&Продукты", u"F2", true},
    {u"base", u"&Базы", u"base_client", u"&Клиенты", u"", false},
    {u"base", u"&Базы", u"nakl", u"&Накладные", u"", false},
    {u"base", u"&Базы", u"Поставщики", u"Постав&щики", u"F3", true},
    {u"deistv", u"&Действия", u"post", u"&Поставка", u"", false},
    {u"deistv", u"&Действия", u"menu", u"&Меню", u"F5", true},
    {u"deistv", u"&Действия", u"mnuCalcMini", u"Предварительная &калькуляция", u"", true},
    {u"Feat", u"&Настройки", u"Feat_Sys", u"&Настройки", u"F6", true},
    {u"Feat", u"&Настройки", u"Rename_Menu", u"Варианты меню", u"", true},
    {u"Feat", u"&Настройки", u"real", u"Точки реализации", u"", true},
    {u"help", u"С&правка", u"about", u"&О программе", u"", true},
};

// The window each item opens.
const std::pair<QStringView, QStringView> kWindows[] = {
    {u"base_prod", u"frmProdNew"}, {u"Поставщики", u"frmPostavshiki"}, {u"menu", u"frmMenu"},
    {u"mnuCalcMini", u"fCalcMini"}, {u"Feat_Sys", u"frmFeat"}, {u"Rename_Menu", u"frmRenameMenu"},
    {u"real", u"fReal"},
};

// One size and one pixel format, so that comparing two results compares their pixels alone.
QImage picture(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A char cannot hold a Cyrillic letter, so the letter travels as the text of the key event, with
// no key code.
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
        SCOPED_TRACE(c.item.toString().toStdString());
        const QString menuName = c.menu.toString();
        expectedOrder[menuName] << c.item.toString();
        auto* menu = main->findChild<QMenu*>(menuName);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title(), c.menuCaption.toString());
        QAction* action = Item(c.item);
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(menu->actions().contains(action));
        EXPECT_EQ(action->text(), c.caption.toString());
        // An empty text gives an empty QKeySequence, which equals the shortcut of an action that
        // has none, so the rows without a shortcut are checked too.
        EXPECT_EQ(action->shortcut(), QKeySequence(c.shortcut.toString()));
        EXPECT_EQ(action->isVisible(), c.visible);
    }
    for (const auto& [menuName, items] : expectedOrder) {
        QStringList names;
        for (QAction* a : main->findChild<QMenu*>(menuName)->actions())
            names << a->objectName();
        // Compares whole lists, so an item or separator that has no row in kItems fails here,
        // which the look-up row by row would not notice.
        EXPECT_EQ(names, items) << menuName.toStdString();
    }
}

TEST_F(MainWindowTest, ItemsOfWindowsNotBuiltAreDisabled)
{
    // Every window but frmMenu without a factory, whatever the table builds.
    for (const auto& [item, window] : kWindows)
        registerWindow(window.toString(), {});
    // Comes after the loop, which takes away the factory of frmMenu as well.
    registerNames({u"frmMenu"});
    showMain();
    for (const auto& [item, window] : kWindows) {
        SCOPED_TRACE(item.toString().toStdString());
        EXPECT_EQ(Item(item)->isEnabled(), window == u"frmMenu");
    }
    EXPECT_TRUE(Item(u"about")->isEnabled());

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
        SCOPED_TRACE(item.toString().toStdString());
        Item(item)->trigger();
        QMdiSubWindow* sub = child(window.toString());
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(main->mdiArea()->currentSubWindow(), sub);
    }
    EXPECT_EQ(main->mdiArea()->subWindowList().size(), static_cast<qsizetype>(std::size(kWindows)));
}

TEST_F(MainWindowTest, OpeningAgainBringsTheOneWindowToTheFront)
{
    registerNames({u"frmMenu", u"frmFeat"});
    showMain();
    QTest::keyClick(main->mdiArea(), Qt::Key_F5);
    QMdiSubWindow* menuWindow = child(QStringLiteral("frmMenu"));
    ASSERT_NE(menuWindow, nullptr);
    QTest::keyClick(main->mdiArea(), Qt::Key_F6);
    EXPECT_EQ(main->mdiArea()->currentSubWindow(), child(QStringLiteral("frmFeat")));
    // Minimised and behind frmFeat, so the next F5 has to restore the window as well as raise it.
    menuWindow->showMinimized();

    QTest::keyClick(main->mdiArea(), Qt::Key_F5);
    EXPECT_EQ(made_[QStringLiteral("frmMenu")], 1);
    EXPECT_EQ(main->mdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(main->mdiArea()->currentSubWindow(), menuWindow);
    // StackingOrder lists from the back to the front, so the last is the topmost.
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
    registerNames({u"frmProdNew", u"frmPostavshiki", u"frmMenu", u"frmFeat", u"fReal"});
    showMain();
    const std::pair<Qt::Key, QStringView> keys[] = {
        {Qt::Key_F2, u"frmProdNew"}, {Qt::Key_F3, u"frmPostavshiki"}, {Qt::Key_F5, u"frmMenu"},
        {Qt::Key_F6, u"frmFeat"}};
    for (bool inChild : {false, true}) {
        for (const auto& [key, window] : keys) {
            SCOPED_TRACE(window.toString().toStdString() + (inChild ? " from a child" : " from the frame"));
            // Without this a window left by an earlier turn would be found even if the key did
            // nothing.
            main->mdiArea()->closeAllSubWindows();
            QWidget* focus = main->mdiArea();
            if (inChild) {
                // None of the four keys opens fReal, so the window with the focus is not taken for
                // the one expected.
                QMdiSubWindow* holder = main->showWindow(QStringLiteral("fReal"));
                ASSERT_NE(holder, nullptr);
                focus = holder->widget()->findChild<QLineEdit*>(QStringLiteral("txtProbe"));
            }
            focus->setFocus();
            QTest::keyClick(focus, key);
            EXPECT_NE(child(window.toString()), nullptr);
        }
    }
}

TEST_F(MainWindowTest, HiddenItemsCannotBeReachedByTheirAccessKeys)
{
    registerNames({u"frmPostavshiki", u"frmMenu"});
    showMain();
    int hiddenTriggered = 0;
    QObject counting; // the counting ends with the test, the main window may live on
    for (const ItemCase& c : kItems)
        if (!c.visible)
            QObject::connect(Item(c.item), &QAction::triggered, &counting, [&] { ++hiddenTriggered; });

    // The first three letters are the access keys of hidden items: к of Клиенты, н of Накладные, п
    // of Поставка. The last two belong to visible items and show that letters sent this way do
    // reach the menu.
    const struct {
        QStringView menu;
        QStringView key;
        QStringView opens; // empty: nothing
    } presses[] = {
        {u"base", u"к", u""}, {u"base", u"н", u""}, {u"deistv", u"п", u""},
        {u"base", u"щ", u"frmPostavshiki"}, {u"deistv", u"м", u"frmMenu"},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(p.key.toString().toStdString());
        auto* menu = main->findChild<QMenu*>(p.menu.toString());
        menu->popup(main->mapToGlobal(QPoint(10, 10)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        type(menu, p.key.toString());
        if (!p.opens.isEmpty()) {
            EXPECT_NE(child(p.opens.toString()), nullptr);
            EXPECT_FALSE(menu->isVisible());
        }
        menu->close();
    }
    // Hidden items have no entry in kWindows, so the window count below could miss one that was
    // triggered; the counter does not.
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
    // Positions in the image list start at 1, so the last one equals Count.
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
    registerNames({u"frmMenu"});
    showMain();
    QPointer<QWidget> child = main->showWindow(QStringLiteral("frmMenu"))->widget();
    QPointer<frmAbout2> about = main->showAbout();
    EXPECT_TRUE(main->close());
    // The closed windows are deleted through posted events, sent here by hand as no event loop
    // runs. The frame itself belongs to the fixture's pointer and can still be asked below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(child.isNull());
    EXPECT_TRUE(about.isNull());
    EXPECT_FALSE(main->isVisible());
}

TEST_F(MainWindowTest, AChildThatRefusesToCloseKeepsTheFrameOpen)
{
    registerWindow(QStringLiteral("frmMenu"), [](mdiMain&) {
        // The frame holds this widget in a sub-window; ignoring the close event is how a child
        // says no, and close() of the frame has to return false for it.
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
    // Fires when the event loop is next served. The test itself does not serve it, so served turns
    // true only if adding() does.
    QTimer::singleShot(0, [&] { served = true; });
    progress->adding(QStringLiteral("Рагу"), 3, 200);
    EXPECT_EQ(strip->currentMessage(), QStringLiteral("Рагу — 3 из 200"));
    EXPECT_TRUE(served);
    progress->finished();
    EXPECT_TRUE(strip->currentMessage().isEmpty());
    // The progress object must not outlive the frame whose strip it writes to, so addProgress()
    // gives null from here on.
    main.reset();
    EXPECT_EQ(addProgress(), nullptr);
}
