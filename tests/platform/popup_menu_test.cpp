/*
 * Checks PopupMenu: how items are numbered, which of them can be chosen, what is recorded when the
 * menu is shown, and where it appears. Showing goes through an installed shower, so most tests
 * script the answer in popups_, one removes the shower, and one installs QtPopupShower to run a
 * real QMenu. A choice comes back both as the return value of show and as a click signal, and 0
 * stands for no choice. The expected numbers depend on the order in which fill adds its ten items.
 */
#include "common/errors.h"
#include "platform/mouse_pos.h"
#include "platform/popup_menu.h"
#include "tarvil_test.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// A menu with separators, sub-items, keys and disabled items, as the windows build them.
void fill(PopupMenu& menu)
{
    // The third argument is the number of the parent item, 0 for the top level. Numbers follow the
    // order of adding, so a parent has to be added before its sub-items, and a line inserted here
    // shifts every number the tests expect after it.
    menu.addItem(QStringLiteral("&Сохранить"), QStringLiteral("Сохранить меню в базу"));               // 1
    menu.addItem(QStringLiteral("&Экспорт меню"), QStringLiteral("Экспорт меню"));                     // 2
    menu.addItem(QStringLiteral("&Excel"), QStringLiteral("в Excel"), 2);                              // 3
    menu.addItem(QStringLiteral("&Word"), QStringLiteral("в Word"), 2, false);                         // 4
    menu.addItem(QStringLiteral("-"));                                                 // 5
    menu.addItem(QStringLiteral("Корректировка цены"), {}, 0, false, QStringLiteral("CorPrice"));      // 6
    menu.addItem(QStringLiteral("&Экспорт выбранного меню"), QStringLiteral("Экспорт меню"), 0, true, QStringLiteral("SelMenu")); // 7
    // The parent is found by key and not by a written number; at this moment SelMenu is item 7.
    menu.addItem(QStringLiteral("&Excel"), QStringLiteral("в Excel"), menu.itemNumber(QStringLiteral("SelMenu")), true, QStringLiteral("SelMenuEx")); // 8
    // This pair covers a sub-item that is enabled itself but sits under a disabled parent.
    menu.addItem(QStringLiteral("Отключено"), {}, 0, false);                           // 9
    menu.addItem(QStringLiteral("Под отключенным"), {}, 9);                            // 10
}

// Gives each test a shown owner window and a menu of ten items that belongs to it.
class PopupTest : public TarvilTest {
protected:
    void SetUp() override
    {
        TarvilTest::SetUp();
        // The object name is how the owner appears in the recorded showings and in the text
        // written to stderr.
        owner_.setObjectName("trvMenu");
        owner_.move(40, 60);
        owner_.resize(200, 100);
        owner_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner_));
        menu_.setOwner(&owner_);
        fill(menu_);
    }

    QWidget owner_;
    PopupMenu menu_;
};

} // namespace

TEST_F(PopupTest, ItemsAreNumberedInTheOrderOfAddingWithSeparatorsAndSubItems)
{
    EXPECT_EQ(menu_.itemCount(), 10);
    EXPECT_EQ(menu_.itemNumber(QStringLiteral("SelMenu")), 7);
    EXPECT_EQ(menu_.itemNumber(QStringLiteral("SelMenuEx")), 8);
    // An unknown key gives 0, which cannot be mistaken for an item because numbering starts at 1.
    EXPECT_EQ(menu_.itemNumber(QStringLiteral("нет такого")), 0);
    EXPECT_EQ(menu_.item(8).parent, 7);

    menu_.clear();
    EXPECT_EQ(menu_.itemCount(), 0);
    // Numbering starts over after clear(), so the first new item is 1 again and not 11.
    EXPECT_EQ(menu_.addItem(QStringLiteral("&Добавить")), 1);
}

TEST_F(PopupTest, ScriptedChoiceGivesTheNumberAndTheClickOnlyForAChoosableItem)
{
    // One scripted answer and the number show must return for it. With chosen at 0 the click
    // signal must stay silent as well.
    struct Case {
        const char* name;
        std::function<void(RecordingPopups&)> script;
        int chosen;
    };
    const Case cases[] = {
        {"a top item", [](RecordingPopups& p) { p.choose(1); }, 1},
        {"a sub-item", [](RecordingPopups& p) { p.choose(3); }, 3},
        {"by key", [](RecordingPopups& p) { p.choose(QStringLiteral("SelMenuEx")); }, 8},
        {"a parent only opens its sub-items", [](RecordingPopups& p) { p.choose(2); }, 0},
        {"a disabled sub-item", [](RecordingPopups& p) { p.choose(4); }, 0},
        {"a separator", [](RecordingPopups& p) { p.choose(5); }, 0},
        {"a disabled item by key", [](RecordingPopups& p) { p.choose(QStringLiteral("CorPrice")); }, 0},
        {"under a disabled parent", [](RecordingPopups& p) { p.choose(10); }, 0},
        {"an unknown key", [](RecordingPopups& p) { p.choose(QStringLiteral("нет")); }, 0},
        {"a number past the end", [](RecordingPopups& p) { p.choose(11); }, 0},
        {"nothing chosen", [](RecordingPopups& p) { p.chooseNothing(); }, 0},
        {"no script", [](RecordingPopups&) {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing keeps an earlier case from affecting the next; the last case depends on this,
        // as it scripts nothing.
        popups_.clear();
        c.script(popups_);
        QSignalSpy click(&menu_, &PopupMenu::click);
        EXPECT_EQ(menu_.show(5, 5), c.chosen);
        ASSERT_EQ(click.count(), c.chosen ? 1 : 0);
        if (c.chosen) {
            EXPECT_EQ(click.first().at(0).toInt(), c.chosen);
        }
    }

    // Enabled later, the item can be chosen.
    menu_.setEnabled(menu_.itemNumber(QStringLiteral("CorPrice")), true);
    // The same key gave 0 in the table above; only the enabled state has changed.
    popups_.choose(QStringLiteral("CorPrice"));
    EXPECT_EQ(menu_.show(5, 5), 6);
}

TEST_F(PopupTest, RecordsTheItemsTheirStatesAndThePoint)
{
    menu_.setChecked(1, true);
    // No choice is scripted here, yet the showing is still recorded.
    menu_.show(10, 20);
    ASSERT_EQ(popups_.shown().size(), 1u);
    const PopupShowing& shown = popups_.last();
    EXPECT_EQ(shown.ownerName, QStringLiteral("trvMenu"));
    EXPECT_EQ(shown.ownerPoint, QPoint(10, 20));
    EXPECT_EQ(shown.screenPoint, owner_.mapToGlobal(QPoint(10, 20)));
    // The caption list counts from 0 while items count from 1, so position 4 is item 5, the
    // separator.
    EXPECT_EQ(shown.items.captions().at(4), QStringLiteral("-"));
    // This reflects each item's own flag: separator 5 is listed, and so is 10 although its parent
    // 9 is disabled. Missing are 4, 6 and 9, which were added disabled.
    EXPECT_EQ(shown.items.enabledNumbers(), (std::vector<int>{1, 2, 3, 5, 7, 8, 10}));
    EXPECT_TRUE(shown.items.item(1).checked);
    EXPECT_FALSE(shown.items.item(3).checked);
    EXPECT_EQ(shown.items.item(8).key, QStringLiteral("SelMenuEx"));

    // What was recorded stays as it was shown.
    menu_.setEnabled(1, false);
    EXPECT_TRUE(popups_.last().items.item(1).enabled);

    // Here the conversion runs the other way: the menu is given a screen point and the owner point
    // is worked out from it.
    const QPoint screen = owner_.mapToGlobal(QPoint(30, 7));
    menu_.showAtScreen(screen);
    EXPECT_EQ(popups_.last().screenPoint, screen);
    EXPECT_EQ(popups_.last().ownerPoint, QPoint(30, 7));
}

// With no shower installed nobody can choose: the menu goes to stderr, nothing is chosen.
TEST_F(PopupTest, WithoutAShowerTheMenuIsWrittenToStderrAndNothingIsChosen)
{
    setPopupShower(nullptr);
    QSignalSpy click(&menu_, &PopupMenu::click);
    testing::internal::CaptureStderr();
    EXPECT_EQ(menu_.show(5, 5), 0);
    const QString written = QString::fromStdString(testing::internal::GetCapturedStderr());
    EXPECT_EQ(click.count(), 0);
    EXPECT_TRUE(written.contains(QStringLiteral("trvMenu"))) << written.toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral("&Экспорт выбранного меню"))) << written.toStdString();
}

TEST_F(PopupTest, NumbersOutsideTheMenuAreRefused)
{
    // With ten items the valid numbers are 1 to 10, so 0 and 11 lie just outside.
    EXPECT_THROW(menu_.setEnabled(0, true), AppError);
    EXPECT_THROW(menu_.setChecked(11, true), AppError);
    // The new item itself would be number 11, so parent 12 cannot exist yet.
    EXPECT_THROW(menu_.addItem(QStringLiteral("&Excel"), {}, 12), AppError) << "parent not yet added";
    EXPECT_THROW(menu_.addItem(QStringLiteral("&Excel"), {}, 5), AppError) << "parent is a separator";
    // The refused adds must leave nothing behind, so the count is still ten.
    EXPECT_EQ(menu_.itemCount(), 10);
}

TEST_F(PopupTest, QtShowerRunsAModalMenuWithSubMenus)
{
    QtPopupShower qt;
    setPopupShower(&qt);
    QList<QStringList> seen;
    // Picks from the open menu with the keyboard, as a user would.
    const auto pick = [&](QList<Qt::Key> keys) {
        // show blocks in the menu's own event loop until it closes, so the keys have to be
        // scheduled beforehand; the timer fires while the menu is open.
        QTimer::singleShot(50, [&seen, keys] {
            auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(open, nullptr);
            QStringList texts;
            for (QAction* a : open->actions())
                texts << (a->isSeparator() ? QStringLiteral("-") : a->text() + (a->isEnabled() ? QStringLiteral("") : QStringLiteral(" (off)")));
            seen << texts;
            // The active popup is looked up again for each key, since a key can open a sub-menu
            // that then takes the input.
            for (Qt::Key key : keys)
                QTest::keyClick(QApplication::activePopupWidget(), key);
        });
    };

    // The first Down highlights the first row and Return triggers it, which gives item 1.
    pick({Qt::Key_Down, Qt::Key_Return});
    QSignalSpy click(&menu_, &PopupMenu::click);
    EXPECT_EQ(menu_.show(5, 5), 1);
    EXPECT_EQ(click.count(), 1);
    ASSERT_EQ(seen.size(), 1);
    // Only the top level is listed: items 1, 2, 5, 6, 7 and 9. The other four sit in sub-menus.
    EXPECT_EQ(seen[0], QStringList({QStringLiteral("&Сохранить"), QStringLiteral("&Экспорт меню"), QStringLiteral("-"), QStringLiteral("Корректировка цены (off)"),
                                    QStringLiteral("&Экспорт выбранного меню"), QStringLiteral("Отключено (off)")}));

    pick({Qt::Key_Escape});
    EXPECT_EQ(menu_.show(5, 5), 0);
    // Escape adds no click; the one counted is from the first showing.
    EXPECT_EQ(click.count(), 1);
}

TEST_F(PopupTest, MousePosIsThePointerOnTheScreen)
{
    // Mouse_Pos gives the point last stored, not the live pointer, so moving the cursor changes
    // nothing until storeMousePos runs.
    EXPECT_EQ(Mouse_Pos(), QPoint(0, 0));
    QCursor::setPos(123, 45);
    EXPECT_EQ(storeMousePos(), QPoint(123, 45));
    QCursor::setPos(10, 10);
    EXPECT_EQ(Mouse_Pos(), QPoint(123, 45)) << "kept until stored again";
}
