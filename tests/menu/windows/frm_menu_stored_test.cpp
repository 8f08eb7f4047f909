#include "frm_menu_fixture.h"

#include "data/connection_layer.h"
#include "fault_fixture.h"
#include "menu/stored_menus.h"
#include "menu/working_menu.h"
#include "platform/popup_menu.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace {

// A small menu stored before the window opens: two variants at the first
// point of sale on 01.02.2027, one at the second on 15.01.2027.
class FrmMenuStoredTest : public FrmMenuTest {
protected:
    void SetUp() override
    {
        FrmMenuTest::SetUp();
        WorkingMenu stored;
        stored.setVariants({QStringLiteral("Обед"), QStringLiteral("Ужин")});
        for (int v = 1; v <= 2; ++v) {
            MenuDishEntry e;
            e.header.FullName = v == 1 ? QStringLiteral("Борщ") : QStringLiteral("Каша");
            e.header.out = QStringLiteral("250");
            clsProds line;
            line.Kod = QStringLiteral("1");
            line.FullName = QStringLiteral("Свёкла");
            line.En = 12.5;
            line.Brutto = 50;
            line.ID = QStringLiteral("Сборник рецептур блюд");
            e.lines.push_back(line);
            stored.addEntry(v, e);
        }
        Save_All_Menu(stored, QDate(2027, 2, 1), [] { return 1; });
        Save_All_Menu(stored, QDate(2027, 1, 15), [] { return 2; });
        ASSERT_TRUE(sink_.records().empty()) << sink_.texts().join(u'|').toStdString();
    }

    QComboBox& dates() { return control<QComboBox>(w(), QStringLiteral("cboMenu")); }
    QDateEdit& date() { return control<QDateEdit>(w(), QStringLiteral("dtpDate")); }
    void load(const QString& text)
    {
        dates().setCurrentIndex(dates().findText(text));
        QTest::mouseClick(&control<QPushButton>(w(), QStringLiteral("cmdReadMenu")), Qt::LeftButton);
    }
    static qint32 rowsOn(const QString& dateText)
    {
        Select_Base(Calc_Base);
        EXPECT_TRUE(Exec_SQL(QStringLiteral("SELECT count(*) AS n FROM Menu WHERE Date = ?"), {dateText}));
        return Get_Field(QStringLiteral("n")).whole();
    }
};

} // namespace

TEST_F(FrmMenuStoredTest, SavedFromThePopupAndLoadedByTheButton)
{
    open();
    ASSERT_EQ(dates().count(), 2);
    EXPECT_EQ(dates().itemText(0), QStringLiteral("01.02.2027"));
    EXPECT_EQ(dates().itemText(1), QStringLiteral("15.01.2027"));
    EXPECT_TRUE(dates().currentText().isEmpty());

    // Nothing chosen: the button does nothing.
    QTest::mouseClick(&control<QPushButton>(w(), QStringLiteral("cmdReadMenu")), Qt::LeftButton);
    EXPECT_EQ(w().menu().variantCount(), 3);

    // "&Сохранить" stores the variants that hold dishes for the window's date.
    add(QStringLiteral("blu00020001"), QStringLiteral("mmn0002"));
    date().setDate(QDate(2027, 3, 20));
    popups_.choose(1);
    click(tree(), QStringLiteral("mmn0001"), Qt::RightButton);
    EXPECT_EQ(sink_.texts(), QStringList({QStringLiteral("В меню: Основное меню\nнет рецептур"),
                                          QStringLiteral("В меню: Банкетное меню\nнет рецептур")}));
    EXPECT_EQ(rowsOn(QStringLiteral("20.03.2027")), w().menu().arrBludo_[1].Count());
    EXPECT_GT(rowsOn(QStringLiteral("20.03.2027")), 0);
    EXPECT_EQ(dates().count(), 3) << "the list shows the date just stored";
    EXPECT_EQ(dates().itemText(2), QStringLiteral("20.03.2027"));
    EXPECT_TRUE(dates().currentText().isEmpty());
    // Button: the first variant is empty, so the point of sale may change again.
    EXPECT_TRUE(control<QComboBox>(w(), QStringLiteral("cboReal")).isEnabled());

    // The first point's date: its two variants replace the menu.
    sink_.clear();
    tree().node(QStringLiteral("mmn0002")).select();
    load(QStringLiteral("01.02.2027"));
    EXPECT_TRUE(sink_.records().empty()) << sink_.texts().join(u'|').toStdString();
    EXPECT_EQ(keys(tree()), QStringList({QStringLiteral("mmn0001"), QStringLiteral("smn00010001"), QStringLiteral("blu00010001"), QStringLiteral("mmn0002"), QStringLiteral("smn00020001"),
                                         QStringLiteral("blu00020002")}));
    EXPECT_EQ(tree().node(QStringLiteral("mmn0001")).text(), QStringLiteral("Обед"));
    EXPECT_EQ(selected(tree()), QStringLiteral("mmn0001"));
    EXPECT_EQ(date().date(), QDate(2027, 2, 1));
    EXPECT_EQ(control<QComboBox>(w(), QStringLiteral("cboReal")).currentIndex(), 0);
    EXPECT_EQ(w().storedVariantNames_, QStringList({QStringLiteral("Обед"), QStringLiteral("Ужин")}));
    EXPECT_EQ(w().menu().arrBludo_[2].Item(1)->clsProds().En, 12.5);

    // A date stored for another point of sale loads nothing.
    load(QStringLiteral("15.01.2027"));
    EXPECT_TRUE(sink_.records().empty());
    EXPECT_EQ(w().menu().entryCount(), 2);
    EXPECT_EQ(date().date(), QDate(2027, 2, 1));
}

// A stored menu whose rows meet a damaged page: the load stops at that row
// with one box, and the window keeps its menu and tree.
TEST_F(FrmMenuStoredTest, ADamagedStoredMenuIsOneBoxAndChangesNothing)
{
    const QString path = basePath(config().Calc_Base_File);
    ASSERT_TRUE(damageStoredMenu(path));
    open();
    ASSERT_TRUE(sink_.records().empty()) << sink_.texts().join(u'|').toStdString();
    add(QStringLiteral("blu00020001"), QStringLiteral("mmn0002"));
    const QStringList before = keys(tree());
    const int entries = w().menu().entryCount();

    load(QStringLiteral("01.03.2027"));
    ASSERT_EQ(sink_.records().size(), 1u) << sink_.texts().join(u'|').toStdString();
    EXPECT_TRUE(sink_.records()[0].text.startsWith(QStringLiteral("Строка "))) << sink_.texts()[0].toStdString();
    EXPECT_TRUE(sink_.records()[0].text.contains(
        QStringLiteral("База данных '%1' повреждена: database disk image is malformed").arg(path)));
    EXPECT_EQ(keys(tree()), before);
    EXPECT_EQ(w().menu().entryCount(), entries);
    EXPECT_EQ(w().storedVariantNames_, QStringList{QString()});

    // The next load is an event of its own: its box shows again.
    sink_.clear();
    load(QStringLiteral("01.03.2027"));
    EXPECT_EQ(sink_.records().size(), 1u) << sink_.texts().join(u'|').toStdString();
}

// Enter in the date box adds nothing to the list of stored dates, so a typed
// text that is not one of them loads nothing and shows no box.
TEST_F(FrmMenuStoredTest, ATypedDateIsNotAddedToTheListOfStoredDates)
{
    open();
    for (QStringView typed : {u"abc", u"02.03.2027", u"01.02.2027"}) {
        SCOPED_TRACE(typed.toString().toStdString());
        dates().setCurrentIndex(-1);
        dates().lineEdit()->clear();
        QTest::keyClicks(dates().lineEdit(), typed.toString());
        QTest::keyClick(dates().lineEdit(), Qt::Key_Return);
        ASSERT_EQ(dates().count(), 2);
        EXPECT_EQ(dates().itemText(0), QStringLiteral("01.02.2027"));
        EXPECT_EQ(dates().itemText(1), QStringLiteral("15.01.2027"));
    }
    // Only a date chosen from the list loads, not one typed.
    for (QStringView typed : {u"abc", u"01.02.2027"}) {
        dates().setCurrentIndex(-1);
        dates().lineEdit()->setText(typed.toString());
        QTest::mouseClick(&control<QPushButton>(w(), QStringLiteral("cmdReadMenu")), Qt::LeftButton);
        EXPECT_TRUE(sink_.records().empty()) << sink_.texts().join(u'|').toStdString();
        EXPECT_EQ(w().menu().variantCount(), 3) << typed.toString().toStdString();
    }
}

// Quitting asks once whether to drop a menu changed since it was last stored or
// loaded; No keeps the program and the menu.
TEST_F(FrmMenuStoredTest, QuittingAsksOnlyWhileTheMenuHoldsChangesNotStored)
{
    const QString question = QStringLiteral("Составленное меню не сохранено в базе.\nВыйти из программы без сохранения?");
    const struct {
        const char* name;
        std::function<void()> steps;
        bool asks;
    } cases[] = {
        {"nothing added", [] {}, false},
        {"a dish added", [&] { add(QStringLiteral("blu00020001"), QStringLiteral("mmn0002")); }, true},
        {"added and stored",
         [&] {
             add(QStringLiteral("blu00020001"), QStringLiteral("mmn0001"));
             popups_.choose(1);
             click(tree(), QStringLiteral("mmn0001"), Qt::RightButton);
         },
         false},
        {"loaded", [&] { load(QStringLiteral("01.02.2027")); }, false},
        {"loaded, then an entry deleted",
         [&] {
             load(QStringLiteral("01.02.2027"));
             click(tree(), QStringLiteral("blu00010001"));
             QTest::mouseClick(&control<QPushButton>(w(), QStringLiteral("cmdDel")), Qt::LeftButton);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        c.steps();
        sink_.clear();
        if (c.asks) {
            sink_.answer(MsgAnswer::No);
            EXPECT_FALSE(mainWindow().close());
            EXPECT_TRUE(mainWindow().isVisible());
            EXPECT_FALSE(w().menu().isEmpty());
            ASSERT_EQ(sink_.records().size(), 1u);
            EXPECT_EQ(sink_.records()[0].text, question);
            EXPECT_EQ(sink_.records()[0].buttons, MsgButtons::YesNo);
            EXPECT_EQ(sink_.records()[0].title, QStringLiteral("Тарвиль"));
            sink_.clear();
            sink_.answer(MsgAnswer::Yes);
        }
        EXPECT_TRUE(mainWindow().close());
        EXPECT_EQ(sink_.texts(), c.asks ? QStringList{question} : QStringList{});
        closeMainWindow();
    }
}
