/*
 * Drives the frmFeat settings window through its real controls and compares what the controls show
 * with what the Calc and User groups of the INI store hold. Two helpers turn both sides into plain
 * text: calcAndUser() snapshots the store as a map, and state() renders a control, so expectations
 * can be written as string pairs. Most tests prepare the store or the unit table first, since the
 * window fills its boxes from them when it opens, and then act by key, mouse, focus or window
 * switch. Messages raised on the way are collected in sink_, which is checked for the exact text
 * or for silence. Focus effects need the event loop, so settle() stands between a focus change and
 * the checks on its outcome.
 */
#include "reference/windows/frm_feat.h"

#include "config/configuration.h"
#include "config/settings_store.h"
#include "empty_bases_test.h"
#include "platform/up_down.h"
#include "window_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTest>
#include <QToolButton>

#include <map>

namespace {

using Keys = std::map<QString, QString>;

// Every key of Calc and User, as "Calc/bNDS".
Keys calcAndUser()
{
    // A new QSettings on each call is enough to see the latest values: within one process,
    // QSettings objects for the same file share their data, even before it is written to disk.
    QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Велунта"));
    Keys out;
    for (const QString& key : s.allKeys()) {
        if (key.startsWith(QStringLiteral("Calc/")) || key.startsWith(QStringLiteral("User/")))
            out[key] = s.value(key).toString();
    }
    return out;
}

// A control's state as one text: a box's text, a check box's 1/0, a list's items
// with the current one in brackets; " (off)" when disabled.
QString state(const QWidget& w, const QString& name)
{
    // Searches the whole widget tree under w by object name, so controls nested in frames or group
    // boxes are found as well.
    const QWidget* c = w.findChild<QWidget*>(name);
    // A control that isn't there yields a text no expectation uses, so the comparison fails and
    // names the cause instead of dereferencing null.
    if (!c)
        return QStringLiteral("missing");
    QString s;
    if (auto* b = qobject_cast<const QCheckBox*>(c))
        s = b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    else if (auto* l = qobject_cast<const QLineEdit*>(c))
        s = l->text();
    else if (auto* p = qobject_cast<const QPlainTextEdit*>(c))
        s = p->toPlainText();
    else if (auto* list = qobject_cast<const QComboBox*>(c)) {
        // With no current item currentIndex() is -1 and nothing gets brackets: "кг,л,шт". With
        // index 1 the same list reads "кг,[л],шт", and an empty list gives an empty text.
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << (i == list->currentIndex() ? QStringLiteral("[") + list->itemText(i) + QStringLiteral("]") : list->itemText(i));
        s = items.join(u',');
    }
    // The suffix makes enabledness part of the comparison: "18,00" and "18,00 (off)" differ, so a
    // plain expected text also asserts that the control is enabled.
    return c->isEnabled() ? s : s + QStringLiteral(" (off)");
}

class FrmFeatTest : public WindowTest<EmptyBasesTest> {
protected:
    frmFeat& open() { return openWindow<frmFeat>(QStringLiteral("Feat_Sys")); }
    // Runs the event loop for 20 ms so that queued events, such as a delayed return of the focus,
    // are handled before the next check.
    static void settle() { QTest::qWait(20); }
};

} // namespace

// The ampersands are part of the expected captions: they mark the keyboard mnemonic, so a caption
// that keeps its words but loses or moves its mnemonic counts as changed.
TEST_F(FrmFeatTest, CaptionsAndToolTips)
{
    frmFeat& w = open();
    expectControlTexts(w, {
        {u"chkBrutto", QStringLiteral("Использовать вместо сохранности массу &брутто в базе продуктов"), QStringLiteral("")},
        {u"fraCalc", QStringLiteral("Шаблон калькуляции"), QStringLiteral("")},
        {u"lblSumm100", QStringLiteral("Строка - '&Общая стоимость 100 блюд':"), QStringLiteral("")},
        {u"Label1", QStringLiteral("Строка '&Продажная цена 1 блюда':"), QStringLiteral("")},
        {u"Label2", QStringLiteral("Строка - 'В&ыход в готовом виде':"), QStringLiteral("")},
        {u"Label3", QStringLiteral("Строка - '&Зав. производством':"), QStringLiteral("")},
        {u"Label4", QStringLiteral("Строка - '&Экономист по ценам':"), QStringLiteral("")},
        {u"Label5", QStringLiteral("Строка - '&Директор':"), QStringLiteral("")},
        {u"lblNac", QStringLiteral("Общая на&ценка"), QStringLiteral("")},
        {u"Label6", QStringLiteral("%"), QStringLiteral("")},
        {u"chkReCalc", QStringLiteral("Пересчитывать стоимость"), QStringLiteral("Пересчитывать стоимость за 1 ед. в калькуляции из базовых единиц")},
        {u"Label41", QStringLiteral("Название организации"), QStringLiteral("")},
        {u"Label7", QStringLiteral("Название предприятия"), QStringLiteral("")},
        {u"cNDS", QStringLiteral("Учитывать НДС в калькуляции"), QStringLiteral("Добавлять величину НДС после калькуляции стоимости")},
        {u"lPRoc", QStringLiteral("%"), QStringLiteral("")},
        {u"bShowRUB", QStringLiteral("Отображать в меню цену в формате XX р. YY к."), QStringLiteral("")},
        {u"bShowGroupMenu", QStringLiteral("Показывать группы блюд в меню"), QStringLiteral("")},
        {u"bShowHSMenu", QStringLiteral("Показывать химический состав блюд"), QStringLiteral("")},
    });
}

// Each row seeds the store, opens the window and checks both directions: the listed controls, and
// then the complete content of Calc and User. Opening is not read-only: a VAT switch that is
// absent or not in its plain form is written back, so the rows list those writes too.
TEST_F(FrmFeatTest, OpeningShowsTheStoreAndWritesOnlyWhatItApplies)
{
    struct Case {
        const char* name;
        Keys stored;   // "Calc/…" or "User/…"
        Keys shown;    // control → state
        // Laid over stored, so an entry here can add a key or replace a seeded value: "1,4" for
        // Calc/bNDS becomes "1".
        Keys written;  // what opening adds or changes
    };
    // Points that are easy to miss in the rows: the gross box is stored inverted, so a seeded
    // "true" ticks it and is rewritten as "False". A stored markup of "1,,2" is shown as it
    // stands, while a VAT rate of "20" is shown as "20,00" and stays "20" in the store.
    // bShowGroupMenu is ticked when its key is absent but unticked for 7.
    const Case cases[] = {
        {"fresh store",
         {},
         {{QStringLiteral("chkBrutto"), QStringLiteral("0")}, {QStringLiteral("summ100bl"), QStringLiteral("Общая стоимость сырьевого набора на 100 блюд")},
          {QStringLiteral("DirTit"), QStringLiteral("УТВЕРЖДАЮ: Директор")}, {QStringLiteral("GlobalNac"), QStringLiteral("0,00")}, {QStringLiteral("dNDS"), QStringLiteral("18,00 (off)")},
          {QStringLiteral("cNDS"), QStringLiteral("0")}, {QStringLiteral("bShowRUB"), QStringLiteral("0")}, {QStringLiteral("bShowGroupMenu"), QStringLiteral("1")}, {QStringLiteral("bShowHSMenu"), QStringLiteral("0")},
          {QStringLiteral("chkReCalc"), QStringLiteral("0")}, {QStringLiteral("cEDI"), QStringLiteral("")}, {QStringLiteral("tOrgName"), QStringLiteral("")}},
         {{QStringLiteral("Calc/bNDS"), QStringLiteral("0")}}},
        {"true in lower case ticks the gross box",
         {{QStringLiteral("Calc/boolProcUseInBase"), QStringLiteral("true")}},
         {{QStringLiteral("chkBrutto"), QStringLiteral("1")}},
         {{QStringLiteral("Calc/boolProcUseInBase"), QStringLiteral("False")}, {QStringLiteral("Calc/bNDS"), QStringLiteral("0")}}},
        {"stored names are shown",
         {{QStringLiteral("User/Name_Org"), QStringLiteral("ООО Ромашка")}, {QStringLiteral("User/Name_Pop"), QStringLiteral("Столовая №5")}},
         {{QStringLiteral("tOrgName"), QStringLiteral("ООО Ромашка")}, {QStringLiteral("txtName_Pop"), QStringLiteral("Столовая №5")}},
         {{QStringLiteral("Calc/bNDS"), QStringLiteral("0")}}},
        {"recalculation with its unit",
         {{QStringLiteral("Calc/bReCalcPrice"), QStringLiteral("1")}, {QStringLiteral("Calc/lCodeReCalc"), QStringLiteral("5")}},
         {{QStringLiteral("chkReCalc"), QStringLiteral("1")}, {QStringLiteral("cEDI"), QStringLiteral("кг,[л],шт")}},
         {{QStringLiteral("Calc/bReCalcPrice"), QStringLiteral("1")}, {QStringLiteral("Calc/bNDS"), QStringLiteral("0")}}},
        {"a stored markup that is no number",
         {{QStringLiteral("Calc/GlobalNac"), QStringLiteral("1,,2")}},
         {{QStringLiteral("GlobalNac"), QStringLiteral("1,,2")}},
         {{QStringLiteral("Calc/bNDS"), QStringLiteral("0")}}},
        {"VAT on",
         {{QStringLiteral("Calc/bNDS"), QStringLiteral("1")}, {QStringLiteral("Calc/dNDS"), QStringLiteral("20")}},
         {{QStringLiteral("cNDS"), QStringLiteral("1")}, {QStringLiteral("dNDS"), QStringLiteral("20,00")}},
         {}},
        {"the VAT switch read as the prices read it",
         {{QStringLiteral("Calc/bNDS"), QStringLiteral("1,4")}, {QStringLiteral("Calc/dNDS"), QStringLiteral("20")}},
         {{QStringLiteral("cNDS"), QStringLiteral("1")}, {QStringLiteral("dNDS"), QStringLiteral("20,00")}},
         {{QStringLiteral("Calc/bNDS"), QStringLiteral("1")}}},
        {"check values other than 0 and 1 leave the boxes",
         {{QStringLiteral("Calc/bShowRUB"), QStringLiteral("1")}, {QStringLiteral("Calc/bShowGroupMenu"), QStringLiteral("7")}, {QStringLiteral("Calc/bShowHSMenu"), QStringLiteral("да")}},
         {{QStringLiteral("bShowRUB"), QStringLiteral("1")}, {QStringLiteral("bShowGroupMenu"), QStringLiteral("0")}, {QStringLiteral("bShowHSMenu"), QStringLiteral("0")}},
         {{QStringLiteral("Calc/bNDS"), QStringLiteral("0")}}},
    };
    // The unit codes differ from the list positions on purpose of the check: code 5 must select
    // "л", which is at index 1, so a mix-up of code and index can't pass.
    addUnit(3, QStringLiteral("кг"), 1000);
    addUnit(5, QStringLiteral("л"), 1000);
    addUnit(9, QStringLiteral("шт"), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Велунта"));
        // Removing a group name removes the keys below it, so neither the previous row's values
        // nor what the window wrote then can leak into this row.
        s.remove("Calc");
        s.remove("User");
        for (const auto& [key, value] : c.stored)
            s.setValue(key, value);
        s.sync();

        frmFeat& w = open();
        for (const auto& [name, expected] : c.shown)
            EXPECT_EQ(state(w, name), expected) << name.toStdString();
        // For the "1,4" row this starts as bNDS "1,4" and dNDS "20", and the overlay turns it into
        // bNDS "1" and dNDS "20".
        Keys expected = c.stored;
        for (const auto& [key, value] : c.written)
            expected[key] = value;
        // Comparing whole maps also catches a key that opening wrote without being listed, which
        // checks of single keys would miss.
        EXPECT_EQ(calcAndUser(), expected);
        EXPECT_TRUE(sink_.records().empty());
        // The next row needs a window that opens after its own keys are in place, so this one is
        // closed before the store is seeded again.
        closeMainWindow();
    }
}

// Shows that the boxes store while being edited: the store is read right after the keystroke or
// click, with no Tab or closing in between. Every control is paired with its own key, so two boxes
// wired to the same key would show up.
TEST_F(FrmFeatTest, EachBoxStoresItsOwnKey)
{
    // Must come before open(), because the name box is filled then and the later keystroke is
    // expected to extend this text.
    Save_Reg(Reg::User, QStringLiteral("Name_Org"), QStringLiteral("Ромашка"));
    frmFeat& w = open();
    const struct {
        QStringView control;
        QStringView key;
    } texts[] = {{u"summ100bl", u"Calc/summ100bl"}, {u"sale1bl", u"Calc/sale1bl"}, {u"out", u"Calc/out"},
                 {u"ZavTit", u"Calc/ZavTit"},       {u"EconTit", u"Calc/EconTit"}, {u"DirTit", u"Calc/DirTit"},
                 {u"txtName_Pop", u"User/Name_Pop"}};
    for (const auto& t : texts) {
        const QString name = t.control.toString();
        QWidget& box = control<QWidget>(w, name);
        box.setFocus();
        // End drops any selection and puts the cursor last, so the "!" is appended instead of
        // replacing the text or landing in the middle.
        QTest::keyClick(&box, Qt::Key_End);
        QTest::keyClicks(&box, QStringLiteral("!"));
        EXPECT_EQ(calcAndUser()[t.key.toString()], state(w, name)) << t.control.toString().toStdString();
        // Equality of box and store alone would also hold if the keystroke had reached neither;
        // this proves that it arrived.
        EXPECT_TRUE(state(w, name).endsWith(QStringLiteral("!"))) << t.control.toString().toStdString();
    }
    // One keystroke keeps the stored name it was filled with.
    control<QLineEdit>(w, QStringLiteral("tOrgName")).setFocus();
    // QTest::keyClicks() converts characters to Latin-1, which has no Cyrillic, so the letter is
    // passed as the text of the key event with an unknown key code.
    QTest::sendKeyEvent(QTest::Click, &control<QLineEdit>(w, QStringLiteral("tOrgName")), Qt::Key_unknown,
                        QStringLiteral("я"), {});
    EXPECT_EQ(calcAndUser()[QStringLiteral("User/Name_Org")], QStringLiteral("Ромашкая"));

    const struct {
        QStringView box;
        QStringView key;
        QStringView ticked;
        QStringView unticked;
    } checks[] = {{u"bShowRUB", u"Calc/bShowRUB", u"1", u"0"},
                  {u"bShowGroupMenu", u"Calc/bShowGroupMenu", u"1", u"0"},
                  {u"bShowHSMenu", u"Calc/bShowHSMenu", u"1", u"0"},
                  {u"chkBrutto", u"Calc/boolProcUseInBase", u"False", u"True"},
                  {u"cNDS", u"Calc/bNDS", u"1", u"0"}};
    for (const auto& c : checks) {
        QCheckBox& box = control<QCheckBox>(w, c.box.toString());
        // Gives every box the same start, so the first click ticks and the second unticks.
        // bShowGroupMenu, for one, is ticked in a fresh window.
        box.setChecked(false);
        // A check box reacts to clicks on its indicator and label, not on the empty space to the
        // right; the widget's centre, the default target, may lie in that space. Five pixels from
        // the left edge is on the indicator.
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, box.height() / 2));
        EXPECT_EQ(calcAndUser()[c.key.toString()], c.ticked.toString()) << c.box.toString().toStdString();
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, box.height() / 2));
        EXPECT_EQ(calcAndUser()[c.key.toString()], c.unticked.toString()) << c.box.toString().toStdString();
    }
    EXPECT_EQ(state(w, QStringLiteral("dNDS")), QStringLiteral("18,00 (off)")) << "VAT off disables its rate";
    // count() tells an absent key from one stored with an empty value, which operator[] can't, as
    // it returns an empty string for both.
    EXPECT_EQ(calcAndUser().count(QStringLiteral("Calc/dNDS")), 0u) << "and leaves it as it was";
    EXPECT_TRUE(sink_.records().empty());
}

// Follows both number boxes through typing, pasting, stepping and leaving. They differ in one
// rule: the markup box stores a text only if it is a number, the VAT box stores what it holds, and
// both refuse to be left by Tab with a non-number.
TEST_F(FrmFeatTest, MarkupAndVatBoxesTakeNumbersOnly)
{
    frmFeat& w = open();
    QLineEdit& nac = control<QLineEdit>(w, QStringLiteral("GlobalNac"));
    QLineEdit& nds = control<QLineEdit>(w, QStringLiteral("dNDS"));
    // The VAT rate is disabled while the switch is off, and a disabled box can't take the focus
    // the loop below gives it.
    control<QCheckBox>(w, QStringLiteral("cNDS")).setChecked(true);
    // The order matters: the markup box comes last and so keeps the focus for the typing that
    // follows.
    for (QLineEdit* box : {&nds, &nac}) {
        box->setFocus();
        settle();
        // With an empty box the next check would compare two empty texts and pass without any
        // selection.
        ASSERT_FALSE(box->text().isEmpty());
        EXPECT_EQ(box->selectedText(), box->text()) << "the focus selects the whole text";
    }

    nac.clear();
    // The "a" is dropped and the point becomes a comma, giving "7,59". Left puts the cursor before
    // the 9, and Delete removes it, which leaves "7,5".
    QTest::keyClicks(&nac, QStringLiteral("7a.59"));
    QTest::keyClick(&nac, Qt::Key_Left);
    QTest::sendKeyEvent(QTest::Click, &nac, Qt::Key_Delete, QString(QChar(127)), Qt::NoModifier); // as X11 sends it
    EXPECT_EQ(nac.text(), QStringLiteral("7,5")) << "a letter is refused, a point is the comma, Delete deletes";
    EXPECT_EQ(calcAndUser()[QStringLiteral("Calc/GlobalNac")], QStringLiteral("7,5"));
    // Leaving the box formats the number to two decimals, and the store follows: "7,5" becomes
    // "7,50" in both.
    QTest::keyClick(&nac, Qt::Key_Tab);
    EXPECT_EQ(nac.text(), QStringLiteral("7,50"));
    EXPECT_EQ(calcAndUser()[QStringLiteral("Calc/GlobalNac")], QStringLiteral("7,50"));

    // A paste is not filtered; a markup that is no number is not stored.
    nac.setFocus();
    nac.selectAll();
    // insert() changes the text without key events, so it passes by the filter for typed
    // characters just as a paste does. The selection made before it means the whole text is
    // replaced.
    nac.insert(QStringLiteral("1,,2"));
    EXPECT_EQ(calcAndUser()[QStringLiteral("Calc/GlobalNac")], QStringLiteral("7,50"));
    QTest::keyClick(&nac, Qt::Key_Tab);
    settle();
    EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("Укажите числовое значение!\n\n\nКод: 0")});
    EXPECT_EQ(QApplication::focusWidget(), &nac) << "the focus comes back";
    EXPECT_EQ(nac.text(), QStringLiteral("1,,2"));

    sink_.clear();
    nac.selectAll();
    nac.insert(QStringLiteral("7,5"));
    UpDown& up = control<UpDown>(w, QStringLiteral("UpDown1"));
    // From 7,5 the button leads to the whole number 8, shown and stored without decimals, unlike
    // the "7,50" form that leaving the box produces.
    QTest::mouseClick(up.upButton(), Qt::LeftButton);
    EXPECT_EQ(nac.text(), QStringLiteral("8"));
    EXPECT_EQ(calcAndUser()[QStringLiteral("Calc/GlobalNac")], QStringLiteral("8"));
    EXPECT_EQ(nac.selectedText(), QStringLiteral("8"));

    nds.setFocus();
    nds.selectAll();
    nds.insert(QStringLiteral("abc"));
    EXPECT_EQ(calcAndUser()[QStringLiteral("Calc/dNDS")], QStringLiteral("abc")) << "the VAT rate is stored as typed";
    QTest::keyClick(&nds, Qt::Key_Tab);
    settle();
    EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("Укажите числовое значение!\n\n\nКод: 0")});
    EXPECT_EQ(QApplication::focusWidget(), &nds);
    EXPECT_EQ(nds.text(), QStringLiteral("abc"));
    nds.selectAll();
    QTest::keyClicks(&nds, QStringLiteral("10"));
    QTest::keyClick(&nds, Qt::Key_Tab);
    EXPECT_EQ(calcAndUser()[QStringLiteral("Calc/dNDS")], QStringLiteral("10,00"));
    // Still the one message from "abc": leaving with 10 raised no second one.
    EXPECT_EQ(sink_.records().size(), 1u);
}

// The unit list is filled from the table when recalculation is ticked, and a pick is stored as the
// unit's code. If the table has grown since the list was filled, the pick is refused, the list is
// read again and the stored unit is selected.
TEST_F(FrmFeatTest, UnitsAreListedOnRecalculationAndAPickIsStoredWhileTheTableIsAsListed)
{
    addUnit(3, QStringLiteral("кг"), 1000);
    addUnit(5, QStringLiteral("л"), 1000);
    addUnit(9, QStringLiteral("шт"), 1);
    frmFeat& w = open();
    QCheckBox& recalc = control<QCheckBox>(w, QStringLiteral("chkReCalc"));
    QComboBox& units = control<QComboBox>(w, QStringLiteral("cEDI"));
    recalc.setChecked(true);
    EXPECT_EQ(state(w, QStringLiteral("cEDI")), QStringLiteral("кг,л,шт")) << "lCodeReCalc 0 selects nothing";
    EXPECT_EQ(calcAndUser()[QStringLiteral("Calc/bReCalcPrice")], QStringLiteral("1"));
    EXPECT_EQ(calcAndUser().count(QStringLiteral("Calc/lCodeReCalc")), 0u);

    units.setFocus();
    units.setCurrentIndex(1);
    // Down moves from index 1 to index 2, "шт", whose code 9 is what the store must get, not the
    // index.
    QTest::keyClick(&units, Qt::Key_Down);
    EXPECT_EQ(calcAndUser()[QStringLiteral("Calc/lCodeReCalc")], QStringLiteral("9"));

    // Changes the table behind the open window: it now has four units while the list still shows
    // three, which is the "4-3" in the message.
    addUnit(11, QStringLiteral("уп"), 10);
    QTest::keyClick(&units, Qt::Key_Up);
    EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("База ед. измерений была модифицирована!\nПовторите действие\n"
                                        "4-3\n\n\nКод: 0")});
    EXPECT_EQ(calcAndUser()[QStringLiteral("Calc/lCodeReCalc")], QStringLiteral("9"));
    // The refused pick would have been "л"; the refilled list has the new unit and is back on code
    // 9.
    EXPECT_EQ(state(w, QStringLiteral("cEDI")), QStringLiteral("кг,л,[шт],уп"));

    // Unticking keeps the items and the selection and just disables the list.
    recalc.setChecked(false);
    EXPECT_EQ(state(w, QStringLiteral("cEDI")), QStringLiteral("кг,л,[шт],уп (off)"));
    EXPECT_EQ(calcAndUser()[QStringLiteral("Calc/bReCalcPrice")], QStringLiteral("0"));
}

// Size and stored switches are changed while the window is open; coming back to it must restore
// the one and show the other.
TEST_F(FrmFeatTest, EachActivationSetsTheSizeAndReadsTheBoxesAgain)
{
    frmFeat& w = open();
    // Inside an MDI area the parent of the window's widget is its QMdiSubWindow, which carries the
    // size and the activation.
    auto* sub = qobject_cast<QMdiSubWindow*>(w.parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->size(), QSize(405, 531));
    sub->resize(300, 200);
    Save_Reg(Reg::Calc, QStringLiteral("bShowRUB"), QStringLiteral("1"));
    Save_Reg(Reg::Calc, QStringLiteral("bNDS"), QStringLiteral("1"));

    // Another window has to become active first; otherwise activating sub again would be no change
    // and raise no activation.
    openWindow(QStringLiteral("real"));
    // Taken after the switch away and before the return, so a difference found later can come from
    // the return alone.
    const Keys before = calcAndUser();
    mainWindow().mdiArea()->setActiveSubWindow(sub);
    EXPECT_EQ(sub->size(), QSize(405, 531));
    EXPECT_EQ(state(w, QStringLiteral("bShowRUB")), QStringLiteral("1"));
    EXPECT_EQ(state(w, QStringLiteral("cNDS")), QStringLiteral("1"));
    EXPECT_EQ(state(w, QStringLiteral("dNDS")), QStringLiteral("18,00"));
    EXPECT_EQ(calcAndUser(), before) << "what it read it stores unchanged";
}

// A box that holds no number is checked when the focus goes to another control
// of this window only: going to another window, or closing this one, shows no
// box and keeps nobody in the box.
TEST_F(FrmFeatTest, ANonNumberIsCheckedOnlyWhenTheFocusStaysInTheWindow)
{
    for (QStringView name : {u"dNDS", u"GlobalNac"}) {
        SCOPED_TRACE(name.toString().toStdString());
        sink_.clear();
        frmFeat& w = open();
        auto* sub = qobject_cast<QMdiSubWindow*>(w.parentWidget());
        // Needed for the dNDS round, as the rate can't take the focus while VAT is off.
        control<QCheckBox>(w, QStringLiteral("cNDS")).setChecked(true);
        QLineEdit& box = control<QLineEdit>(w, name.toString());
        box.setFocus();
        settle();
        box.selectAll();
        box.insert(QStringLiteral("1,,2"));

        QWidget& points = openWindow<QWidget>(QStringLiteral("real"));
        QWidget& list = control<QWidget>(points, QStringLiteral("lReal"));
        // Moves the focus straight into a control of the other window, the case in which the check
        // must stay silent and not pull the focus back.
        list.setFocus();
        settle();
        EXPECT_TRUE(sink_.records().empty()) << sink_.texts().join(u'|').toStdString();
        EXPECT_EQ(QApplication::focusWidget(), &list);

        mainWindow().mdiArea()->setActiveSubWindow(sub);
        // The second way out: the focus is in the box again when the window closes, and no message
        // may appear.
        box.setFocus();
        settle();
        sub->close();
        settle();
        EXPECT_TRUE(sink_.records().empty()) << sink_.texts().join(u'|').toStdString();
        // Compares the pointer without following it, so it holds even if closing has destroyed the
        // subwindow.
        EXPECT_FALSE(mainWindow().mdiArea()->subWindowList().contains(sub));
        qobject_cast<QMdiSubWindow*>(points.parentWidget())->close();
        settle();
    }
}

// What the markup box shows once the clerk has left it is what prices use: a
// text that is no number keeps the focus in the box and the markup last typed
// as a number stored; going to another window shows that markup again.
TEST_F(FrmFeatTest, AMarkupThatIsNoNumberKeepsTheFocusAndTheLastNumberTyped)
{
    frmFeat& w = open();
    auto* sub = qobject_cast<QMdiSubWindow*>(w.parentWidget());
    QLineEdit& nac = control<QLineEdit>(w, QStringLiteral("GlobalNac"));
    nac.setFocus();
    settle();
    // The focus has selected the old text, so typing replaces it. "5,5" is a number and gets
    // stored; the second comma and the last 5 make the text a non-number, so the store stays at
    // "5,5".
    QTest::keyClicks(&nac, QStringLiteral("5,5,5"));
    EXPECT_EQ(nac.text(), QStringLiteral("5,5,5"));
    EXPECT_EQ(calcAndUser()[QStringLiteral("Calc/GlobalNac")], QStringLiteral("5,5"));
    QTest::keyClick(&nac, Qt::Key_Tab);
    settle();
    EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("Укажите числовое значение!\n\n\nКод: 0")});
    EXPECT_EQ(QApplication::focusWidget(), &nac);
    EXPECT_EQ(calcAndUser()[QStringLiteral("Calc/GlobalNac")], QStringLiteral("5,5"));

    sink_.clear();
    QWidget& points = openWindow<QWidget>(QStringLiteral("real"));
    control<QWidget>(points, QStringLiteral("lReal")).setFocus();
    settle();
    EXPECT_TRUE(sink_.records().empty());
    EXPECT_EQ(nac.text(), QStringLiteral("5,50")) << "the box shows the stored markup";
    EXPECT_EQ(calcAndUser()[QStringLiteral("Calc/GlobalNac")], QStringLiteral("5,5"));

    mainWindow().mdiArea()->setActiveSubWindow(sub);
    nac.setFocus();
    settle();
    // The box already reads "5,50", so leaving it alters no text and the store keeps "5,5".
    QTest::keyClick(&nac, Qt::Key_Tab);
    settle();
    EXPECT_TRUE(sink_.records().empty()) << "the box holds a number again";
    EXPECT_NE(QApplication::focusWidget(), &nac);
    EXPECT_EQ(calcAndUser()[QStringLiteral("Calc/GlobalNac")], QStringLiteral("5,5"));
}
