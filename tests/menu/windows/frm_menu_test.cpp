/*
 * Checks what the menu window shows on opening and how its controls answer while the menu holds no
 * dishes. The tests open the window through open() or the first w(), find controls by object name,
 * and read the results from widgets, trees, the settings or the sink of message boxes. What the
 * window takes in at opening, such as the day or the stored placement, has to be set up before
 * that first call. The recipe tree loads its lower levels on a click, so a node is clicked before
 * its children are looked at.
 */
#include "fixed_clock.h"
#include "frm_menu_fixture.h"

#include "config/settings_store.h"
#include "menu/working_menu.h"
#include "platform/main_images.h"

#include <QClipboard>
#include <QComboBox>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

namespace {

// The argument must be the widget placed inside an MDI subwindow, whose parent is that subwindow.
// With any other parent the cast gives null and there is nothing to refer to.
QMdiSubWindow& subOf(QWidget& w)
{
    return *qobject_cast<QMdiSubWindow*>(w.parentWidget());
}

} // namespace

TEST_F(FrmMenuTest, OpensWithTheDatePointsBasesAndEmptyVariants)
{
    const QDate day(2027, 3, 5);
    // The fixed clock has to exist before open(): the date box takes the current day, and with the
    // real one the check would hold on a single day only.
    const FixedClock clock(day);
    frmMenu& win = open();
    EXPECT_EQ(subOf(win).windowTitle(), QStringLiteral("Меню"));
    EXPECT_TRUE(win.Refresh_Tree_);
    EXPECT_EQ(control<QDateEdit>(win, QStringLiteral("dtpDate")).date(), day);

    const auto& points = control<QComboBox>(win, QStringLiteral("cboReal"));
    EXPECT_EQ(points.count(), 3);
    EXPECT_EQ(points.currentIndex(), 0);
    EXPECT_FALSE(points.isEditable());
    EXPECT_TRUE(points.isEnabled());
    // No stored menu is listed here, yet the load button is enabled all the same.
    EXPECT_EQ(control<QComboBox>(win, QStringLiteral("cboMenu")).count(), 0);
    EXPECT_TRUE(control<QComboBox>(win, QStringLiteral("cboMenu")).isEditable());
    EXPECT_TRUE(control<QPushButton>(win, QStringLiteral("cmdReadMenu")).isEnabled());
    EXPECT_FALSE(control<QLabel>(win, QStringLiteral("LblBuff")).isEnabled());

    // Only the root and the bases are present, since a base gets its dishes when it is clicked. A
    // base key is made of the root's number and the base's own, four digits each, so bbl00010002
    // is base 2 under mbl0001.
    EXPECT_EQ(nodes(bl()), QStringList({QStringLiteral("mbl0001|Основная база ВЛ"), QStringLiteral("bbl00010001|Сборник рецептур блюд"),
                                        QStringLiteral("bbl00010002|Диетическое питание"), QStringLiteral("bbl00010003|Фирменные блюда")}));
    EXPECT_EQ(selected(bl()), QStringLiteral("mbl0001"));
    EXPECT_TRUE(bl().node(1).isExpanded());
    EXPECT_EQ(bl().node(1).image(), MainImage::Root);
    EXPECT_EQ(bl().node(2).image(), MainImage::Base);

    // The variants show no image until the first rebuild.
    EXPECT_EQ(nodes(tree()), QStringList({QStringLiteral("mmn0001|Основное меню"), QStringLiteral("mmn0002|Диетическое меню"),
                                          QStringLiteral("mmn0003|Банкетное меню")}));
    EXPECT_EQ(tree().node(1).image(), 0);
    EXPECT_EQ(selected(tree()), QStringLiteral("mmn0001"));
    EXPECT_EQ(w().menu().variantCount(), 3);
    EXPECT_TRUE(workingMenu().isEmpty());
    EXPECT_TRUE(sink_.texts().isEmpty());
}

// The tests run under LANG=C.UTF-8: the date picker's calendar names its months
// and days in Russian all the same, and shows the date in the stored form.
TEST_F(FrmMenuTest, TheDatePickersCalendarIsRussianWhateverTheSystemsLocale)
{
    // Guards the premise: on a Russian system the names would be Russian anyway and the test would
    // prove nothing.
    ASSERT_NE(QLocale::system().language(), QLocale::Russian);
    QDateEdit& date = control<QDateEdit>(open(), QStringLiteral("dtpDate"));
    date.setDate(QDate(2027, 3, 8));
    EXPECT_EQ(date.text(), QStringLiteral("08.03.2027"));
    QCalendarWidget* calendar = date.calendarWidget();
    ASSERT_NE(calendar, nullptr);
    calendar->setCurrentPage(2027, 3);
    // QCalendarWidget has no public accessor for its month button or its day grid, so both are
    // found by Qt's internal object names. The null checks end the test cleanly if Qt names them
    // otherwise.
    auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->text(), QStringLiteral("март"));
    auto* days = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(days, nullptr);
    QStringList header;
    // Row 0 of the grid's model holds the day names. Column 0 is a weekday only while week numbers
    // are hidden; if shown, they would push пн to column 1.
    for (int column = 0; column < 7; ++column)
        header << days->model()->index(0, column).data().toString();
    EXPECT_EQ(header, QStringList({QStringLiteral("пн"), QStringLiteral("вт"), QStringLiteral("ср"), QStringLiteral("чт"), QStringLiteral("пт"), QStringLiteral("сб"), QStringLiteral("вс")}));
    EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Monday);
}

TEST_F(FrmMenuTest, CaptionsToolTipsAndAccessKeys)
{
    // A row is an object name, its caption and its tool tip. The ampersand stands before the
    // letter of the access key, so "д&ля" answers to Alt+Л.
    expectControlTexts(w(), {
        {u"lblDate", QStringLiteral("&Дата"), QStringLiteral("")},
        {u"dtpDate", QStringLiteral(""), QStringLiteral("Дата на которую составляется (составлено) меню")},
        {u"lblReal", QStringLiteral("д&ля"), QStringLiteral("")},
        {u"cboReal", QStringLiteral(""), QStringLiteral("Для кого составляется меню")},
        {u"cmdReadMenu", QStringLiteral("Загру&зить меню"), QStringLiteral("Загрузить выбранное меню")},
        {u"cboMenu", QStringLiteral(""), QStringLiteral("список дат на которые сохранено меню")},
        {u"lblBl", QStringLiteral("&Блюда"), QStringLiteral("")},
        {u"cmdAdd", QStringLiteral(">"), QStringLiteral("добавить рецептуру в меню")},
        {u"cmdDel", QStringLiteral("<"), QStringLiteral("удалить рецептуру из меню")},
        {u"lblMenu", QStringLiteral("&Меню"), QStringLiteral("")},
        {u"lblOut", QStringLiteral("Пересчет на в&ыход"), QStringLiteral("")},
        {u"txtOut", QStringLiteral(""), QStringLiteral("на какой выход пересчитать рецептуру (если не заполняется, то выход не пересчитывается)")},
    });
    // A label's access key focuses its control.
    const std::pair<QStringView, QStringView> buddies[] = {
        {u"lblDate", u"dtpDate"}, {u"lblReal", u"cboReal"}, {u"lblBl", u"trvBl"},
        {u"lblMenu", u"trvMenu"}, {u"lblOut", u"txtOut"},
    };
    // Buddies are compared by address, so a label tied to another control of the same type fails
    // too.
    for (const auto& [label, buddy] : buddies)
        EXPECT_EQ(control<QLabel>(w(), label.toString()).buddy(),
                  &control<QWidget>(w(), buddy.toString()))
            << label.toString().toStdString();
    for (QStringView name : {u"trvBl", u"trvMenu"}) {
        const QFont font = control<QWidget>(w(), name.toString()).font();
        // family() gives the family asked for, not the one the system puts in its place, so this
        // holds on a machine without the font. 8.25 is exact in binary, which is why the size can
        // be compared for equality.
        EXPECT_EQ(font.family(), QStringLiteral("MS Sans Serif")) << name.toString().toStdString();
        EXPECT_EQ(font.pointSizeF(), 8.25) << name.toString().toStdString();
    }
}

TEST_F(FrmMenuTest, ThePlacementComesFromTheStoredStateAndOpeningWritesNothing)
{
    struct Case {
        const char* name;
        std::vector<std::pair<QString, QString>> stored;
        QRect geometry; // pixels; ignored when maximised
        bool maximised;
    };
    // Stored measures are pixels times 15: width 9000 gives 600, height 6000 gives 400, top 300
    // gives 20 and left 1500 gives 100. State 1 opens maximised just as state 2 does, so a window
    // left minimised does not come back as an icon. Absent or unreadable sizes fall back to 377 by
    // 317 at the origin.
    const Case cases[] = {
        {"none", {}, QRect(0, 0, 377, 317), false},
        {"normal", {{QStringLiteral("WindowState"), QStringLiteral("0")}, {QStringLiteral("Height"), QStringLiteral("6000")}, {QStringLiteral("Width"), QStringLiteral("9000")}, {QStringLiteral("Top"), QStringLiteral("300")}, {QStringLiteral("Left"), QStringLiteral("1500")}},
         QRect(100, 20, 600, 400), false},
        {"minimised", {{QStringLiteral("WindowState"), QStringLiteral("1")}}, {}, true},
        {"maximised", {{QStringLiteral("WindowState"), QStringLiteral("2")}}, {}, true},
        {"not a number", {{QStringLiteral("Width"), QStringLiteral("широко")}, {QStringLiteral("Height"), QStringLiteral("")}}, QRect(0, 0, 377, 317), false},
    };
    const QStringList placementKeys = {QStringLiteral("WindowState"), QStringLiteral("Height"), QStringLiteral("Width"), QStringLiteral("Top"), QStringLiteral("Left")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the case before has stored. Otherwise the last row, which gives no state,
        // would still find WindowState 2 and open maximised.
        for (const QString& key : placementKeys)
            if (hasSetting(QStringLiteral("Меню"), key))
                delSetting(QStringLiteral("Меню"), key);
        for (const auto& [key, value] : c.stored)
            saveSettingByName(QStringLiteral("Меню"), key, value);
        frmMenu& win = open();
        QMdiSubWindow& sub = subOf(win);
        EXPECT_EQ(sub.isMaximized(), c.maximised);
        if (!c.maximised) {
            EXPECT_EQ(sub.geometry(), c.geometry);
        }
        // A key may exist now only if the case itself stored it, which shows that opening added
        // none. The values are not compared here.
        for (const QString& key : placementKeys) {
            const bool given = std::any_of(c.stored.begin(), c.stored.end(),
                                           [&](const auto& kv) { return kv.first == key; });
            EXPECT_EQ(hasSetting(QStringLiteral("Меню"), key), given) << key.toStdString();
        }
        // Closing and then delivering the deferred deletions clears this window away before the
        // next case opens its own. The fixture's pointer stays on the closed window until open()
        // sets it again, so w() must not be used in between.
        sub.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(FrmMenuTest, AResizeLaysOutTheTreesSideBySideAndSavesThePlacement)
{
    QMdiSubWindow& sub = subOf(open());
    // Runs the event loop for a moment, so that the events of opening are handled before the size
    // changes.
    QTest::qWait(50);
    sub.setGeometry(10, 20, 700, 500);
    QCoreApplication::processEvents();
    // The factor of 15 in the other direction: 700 by 500 pixels at (10, 20) is stored as 10500 by
    // 7500 with left 150 and top 300.
    EXPECT_EQ(getSetting(QStringLiteral("Меню"), QStringLiteral("Width"), QStringLiteral("")), QStringLiteral("10500"));
    EXPECT_EQ(getSetting(QStringLiteral("Меню"), QStringLiteral("Height"), QStringLiteral("")), QStringLiteral("7500"));
    EXPECT_EQ(getSetting(QStringLiteral("Меню"), QStringLiteral("Top"), QStringLiteral("")), QStringLiteral("300"));
    EXPECT_EQ(getSetting(QStringLiteral("Меню"), QStringLiteral("Left"), QStringLiteral("")), QStringLiteral("150"));
    EXPECT_EQ(getSetting(QStringLiteral("Меню"), QStringLiteral("WindowState"), QStringLiteral("")), QStringLiteral("0"));

    const QRect left = bl().geometry(), right = tree().geometry();
    EXPECT_EQ(left.width(), right.width());
    EXPECT_EQ(left.top(), right.top());
    EXPECT_EQ(left.height(), right.height());
    // From left to right come the recipe tree, the add button and the menu tree, with the output
    // box below. geometry() is relative to the parent widget, so these comparisons need the
    // controls to share one parent.
    const QRect add = control<QWidget>(w(), QStringLiteral("cmdAdd")).geometry();
    EXPECT_LT(left.right(), add.left());
    EXPECT_LT(add.right(), right.left());
    EXPECT_LE(right.right(), w().width());
    EXPECT_LT(left.bottom(), out().geometry().top());

    // Too low for the trees (minimised): they keep their height, nothing fails.
    sub.showMinimized();
    QCoreApplication::processEvents();
    EXPECT_EQ(bl().height(), left.height());
    // Minimising is saved as state 1, the value that the placement test above expects to open
    // maximised.
    EXPECT_EQ(getSetting(QStringLiteral("Меню"), QStringLiteral("WindowState"), QStringLiteral("")), QStringLiteral("1"));
    EXPECT_TRUE(sink_.texts().isEmpty());
}

TEST_F(FrmMenuTest, TheOutputBoxTakesDigitsCommasAndSlashesOnlyAndThePointAsTheComma)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString before, after;
    };
    // The point key yields a comma, and the backslash passes as well as the slash. Backspace still
    // edits and Ctrl+A leaves the text in place, so a change to the filter must let the editing
    // keys through.
    const Case cases[] = {
        {Qt::Key_1, {}, QStringLiteral("15"), QStringLiteral("151")},       {Qt::Key_Comma, {}, QStringLiteral("1"), QStringLiteral("1,")},
        {Qt::Key_Slash, {}, QStringLiteral("150"), QStringLiteral("150/")}, {Qt::Key_Backslash, {}, QStringLiteral("150"), QStringLiteral("150\\")},
        {Qt::Key_A, {}, QStringLiteral("15"), QStringLiteral("15")},        {Qt::Key_Period, {}, QStringLiteral("15"), QStringLiteral("15,")},
        {Qt::Key_Minus, {}, QStringLiteral("15"), QStringLiteral("15")},    {Qt::Key_Space, {}, QStringLiteral("15"), QStringLiteral("15")},
        {Qt::Key_Backspace, {}, QStringLiteral("15"), QStringLiteral("1")}, {Qt::Key_A, Qt::ControlModifier, QStringLiteral("15"), QStringLiteral("15")},
    };
    QLineEdit& box = out();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before.toStdString() + " + " + QTest::toString(c.key));
        box.setText(c.before);
        box.setCursorPosition(int(c.before.size()));
        key(box, c.key, c.modifiers);
        EXPECT_EQ(box.text(), c.after);
    }
    // A Cyrillic letter and Ctrl+V, which pastes whatever the clipboard holds.
    box.clear();
    // One key event is sent per character: я is dropped and the 0 after it still arrives, which
    // gives 150/50.
    type(box, QStringLiteral("150/5я0"));
    EXPECT_EQ(box.text(), QStringLiteral("150/50"));
    QGuiApplication::clipboard()->setText(QStringLiteral("x2.5"));
    // Pasted text is not filtered as typed text is: the x of "x2.5" stays and only the point is
    // changed, so 150/50 becomes 150/50x2,5.
    key(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QStringLiteral("150/50x2,5")) << "a pasted point is the comma too";
}

TEST_F(FrmMenuTest, BasesLoadTheirDishesOnceAndDishesTheirProducts)
{
    click(bl(), QStringLiteral("bbl00010002"));
    // base, and dish further down, are kept across the later clicks, and their child counts are
    // read anew each time.
    const TreeNode base = bl().node(QStringLiteral("bbl00010002"));
    const int dishes = base.childCount();
    ASSERT_GT(dishes, 1);
    // The click has loaded the dishes but left the base collapsed.
    EXPECT_FALSE(base.isExpanded());
    const TreeNode dish = base.child(1);
    EXPECT_EQ(dish.key(), QStringLiteral("blu00020001"));
    EXPECT_TRUE(dish.text().contains(QStringLiteral("     [")));
    EXPECT_EQ(dish.image(), MainImage::Dish);

    // Going to another base and back must not add the same dishes a second time.
    click(bl(), QStringLiteral("bbl00010001"));
    click(bl(), QStringLiteral("bbl00010002"));
    EXPECT_EQ(base.childCount(), dishes);

    click(bl(), QStringLiteral("blu00020001"));
    ASSERT_GT(dish.childCount(), 0);
    // Child numbers start at 1. The key joins base 2, dish 1 and product 1, four digits each.
    EXPECT_EQ(dish.child(1).key(), QStringLiteral("pro000200010001"));
    EXPECT_EQ(dish.child(1).image(), MainImage::Product);
    // The text must end in five spaces and a bracketed number with a decimal comma and exactly
    // three decimals, such as [0,050].
    EXPECT_TRUE(dish.child(1).text().contains(QRegularExpression(QStringLiteral("     \\[\\d+,\\d{3}\\]$"))))
        << dish.child(1).text().toStdString();
    const int products = dish.childCount();
    // The same holds one level down: a visit to a product and back leaves the dish's count as it
    // was.
    click(bl(), QStringLiteral("pro000200010001"));
    click(bl(), QStringLiteral("blu00020001"));
    EXPECT_EQ(dish.childCount(), products);
    EXPECT_TRUE(sink_.texts().isEmpty());
}
