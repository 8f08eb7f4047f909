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
    QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Велунта"));
    Keys out;
    for (const QString& key : s.allKeys()) {
        if (key.startsWith("Calc/") || key.startsWith("User/"))
            out[key] = s.value(key).toString();
    }
    return out;
}

// A control's state as one text: a box's text, a check box's 1/0, a list's items
// with the current one in brackets; " (off)" when disabled.
QString state(const QWidget& w, const QString& name)
{
    const QWidget* c = w.findChild<QWidget*>(name);
    if (!c)
        return "missing";
    QString s;
    if (auto* b = qobject_cast<const QCheckBox*>(c))
        s = b->isChecked() ? "1" : "0";
    else if (auto* l = qobject_cast<const QLineEdit*>(c))
        s = l->text();
    else if (auto* p = qobject_cast<const QPlainTextEdit*>(c))
        s = p->toPlainText();
    else if (auto* list = qobject_cast<const QComboBox*>(c)) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << (i == list->currentIndex() ? "[" + list->itemText(i) + "]" : list->itemText(i));
        s = items.join(',');
    }
    return c->isEnabled() ? s : s + " (off)";
}

class FrmFeatTest : public WindowTest<EmptyBasesTest> {
protected:
    frmFeat& open() { return openWindow<frmFeat>("Feat_Sys"); }
    static void settle() { QTest::qWait(20); }
};

} // namespace

TEST_F(FrmFeatTest, CaptionsAndToolTips)
{
    frmFeat& w = open();
    expectControlTexts(w, {
        {"chkBrutto", "Использовать вместо сохранности массу &брутто в базе продуктов", ""},
        {"fraCalc", "Шаблон калькуляции", ""},
        {"lblSumm100", "Строка - '&Общая стоимость 100 блюд':", ""},
        {"Label1", "Строка '&Продажная цена 1 блюда':", ""},
        {"Label2", "Строка - 'В&ыход в готовом виде':", ""},
        {"Label3", "Строка - '&Зав. производством':", ""},
        {"Label4", "Строка - '&Экономист по ценам':", ""},
        {"Label5", "Строка - '&Директор':", ""},
        {"lblNac", "Общая на&ценка", ""},
        {"Label6", "%", ""},
        {"chkReCalc", "Пересчитывать стоимость", "Пересчитывать стоимость за 1 ед. в калькуляции из базовых единиц"},
        {"Label41", "Название организации", ""},
        {"Label7", "Название предприятия", ""},
        {"cNDS", "Учитывать НДС в калькуляции", "Добавлять величину НДС после калькуляции стоимости"},
        {"lPRoc", "%", ""},
        {"bShowRUB", "Отображать в меню цену в формате XX р. YY к.", ""},
        {"bShowGroupMenu", "Показывать группы блюд в меню", ""},
        {"bShowHSMenu", "Показывать химический состав блюд", ""},
    });
}

TEST_F(FrmFeatTest, OpeningShowsTheStoreAndWritesOnlyWhatItApplies)
{
    struct Case {
        const char* name;
        Keys stored;   // "Calc/…" or "User/…"
        Keys shown;    // control → state
        Keys written;  // what opening adds or changes
    };
    const Case cases[] = {
        {"fresh store",
         {},
         {{"chkBrutto", "0"}, {"summ100bl", "Общая стоимость сырьевого набора на 100 блюд"},
          {"DirTit", "УТВЕРЖДАЮ: Директор"}, {"GlobalNac", "0,00"}, {"dNDS", "18,00 (off)"},
          {"cNDS", "0"}, {"bShowRUB", "0"}, {"bShowGroupMenu", "1"}, {"bShowHSMenu", "0"},
          {"chkReCalc", "0"}, {"cEDI", ""}, {"tOrgName", ""}},
         {{"Calc/bNDS", "0"}}},
        {"true in lower case ticks the gross box",
         {{"Calc/boolProcUseInBase", "true"}},
         {{"chkBrutto", "1"}},
         {{"Calc/boolProcUseInBase", "False"}, {"Calc/bNDS", "0"}}},
        {"stored names are shown",
         {{"User/Name_Org", "ООО Ромашка"}, {"User/Name_Pop", "Столовая №5"}},
         {{"tOrgName", "ООО Ромашка"}, {"txtName_Pop", "Столовая №5"}},
         {{"Calc/bNDS", "0"}}},
        {"recalculation with its unit",
         {{"Calc/bReCalcPrice", "1"}, {"Calc/lCodeReCalc", "5"}},
         {{"chkReCalc", "1"}, {"cEDI", "кг,[л],шт"}},
         {{"Calc/bReCalcPrice", "1"}, {"Calc/bNDS", "0"}}},
        {"a stored markup that is no number",
         {{"Calc/GlobalNac", "1,,2"}},
         {{"GlobalNac", "1,,2"}},
         {{"Calc/bNDS", "0"}}},
        {"VAT on",
         {{"Calc/bNDS", "1"}, {"Calc/dNDS", "20"}},
         {{"cNDS", "1"}, {"dNDS", "20,00"}},
         {}},
        {"the VAT switch read as the prices read it",
         {{"Calc/bNDS", "1,4"}, {"Calc/dNDS", "20"}},
         {{"cNDS", "1"}, {"dNDS", "20,00"}},
         {{"Calc/bNDS", "1"}}},
        {"check values other than 0 and 1 leave the boxes",
         {{"Calc/bShowRUB", "1"}, {"Calc/bShowGroupMenu", "7"}, {"Calc/bShowHSMenu", "да"}},
         {{"bShowRUB", "1"}, {"bShowGroupMenu", "0"}, {"bShowHSMenu", "0"}},
         {{"Calc/bNDS", "0"}}},
    };
    addUnit(3, "кг", 1000);
    addUnit(5, "л", 1000);
    addUnit(9, "шт", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Велунта"));
        s.remove("Calc");
        s.remove("User");
        for (const auto& [key, value] : c.stored)
            s.setValue(key, value);
        s.sync();

        frmFeat& w = open();
        for (const auto& [name, expected] : c.shown)
            EXPECT_EQ(state(w, name), expected) << name.toStdString();
        Keys expected = c.stored;
        for (const auto& [key, value] : c.written)
            expected[key] = value;
        EXPECT_EQ(calcAndUser(), expected);
        EXPECT_TRUE(sink.records().empty());
        Close_Main_Window();
    }
}

TEST_F(FrmFeatTest, EachBoxStoresItsOwnKey)
{
    Save_Reg(Reg::User, "Name_Org", "Ромашка");
    frmFeat& w = open();
    const struct {
        const char* control;
        const char* key;
    } texts[] = {{"summ100bl", "Calc/summ100bl"}, {"sale1bl", "Calc/sale1bl"}, {"out", "Calc/out"},
                 {"ZavTit", "Calc/ZavTit"},       {"EconTit", "Calc/EconTit"}, {"DirTit", "Calc/DirTit"},
                 {"txtName_Pop", "User/Name_Pop"}};
    for (const auto& t : texts) {
        QWidget& box = control<QWidget>(w, t.control);
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_End);
        QTest::keyClicks(&box, "!");
        EXPECT_EQ(calcAndUser()[t.key], state(w, t.control)) << t.control;
        EXPECT_TRUE(state(w, t.control).endsWith("!")) << t.control;
    }
    // One keystroke keeps the stored name it was filled with.
    control<QLineEdit>(w, "tOrgName").setFocus();
    QTest::sendKeyEvent(QTest::Click, &control<QLineEdit>(w, "tOrgName"), Qt::Key_unknown,
                        QStringLiteral("я"), {});
    EXPECT_EQ(calcAndUser()["User/Name_Org"], "Ромашкая");

    const struct {
        const char* box;
        const char* key;
        const char* ticked;
        const char* unticked;
    } checks[] = {{"bShowRUB", "Calc/bShowRUB", "1", "0"},
                  {"bShowGroupMenu", "Calc/bShowGroupMenu", "1", "0"},
                  {"bShowHSMenu", "Calc/bShowHSMenu", "1", "0"},
                  {"chkBrutto", "Calc/boolProcUseInBase", "False", "True"},
                  {"cNDS", "Calc/bNDS", "1", "0"}};
    for (const auto& c : checks) {
        QCheckBox& box = control<QCheckBox>(w, c.box);
        box.setChecked(false);
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, box.height() / 2));
        EXPECT_EQ(calcAndUser()[c.key], c.ticked) << c.box;
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, box.height() / 2));
        EXPECT_EQ(calcAndUser()[c.key], c.unticked) << c.box;
    }
    EXPECT_EQ(state(w, "dNDS"), "18,00 (off)") << "VAT off disables its rate";
    EXPECT_EQ(calcAndUser().count("Calc/dNDS"), 0u) << "and leaves it as it was";
    EXPECT_TRUE(sink.records().empty());
}

TEST_F(FrmFeatTest, MarkupAndVatBoxesTakeNumbersOnly)
{
    frmFeat& w = open();
    QLineEdit& nac = control<QLineEdit>(w, "GlobalNac");
    QLineEdit& nds = control<QLineEdit>(w, "dNDS");
    control<QCheckBox>(w, "cNDS").setChecked(true);
    for (QLineEdit* box : {&nds, &nac}) {
        box->setFocus();
        settle();
        ASSERT_FALSE(box->text().isEmpty());
        EXPECT_EQ(box->selectedText(), box->text()) << "the focus selects the whole text";
    }

    nac.clear();
    QTest::keyClicks(&nac, "7a.59");
    QTest::keyClick(&nac, Qt::Key_Left);
    QTest::sendKeyEvent(QTest::Click, &nac, Qt::Key_Delete, QString(QChar(127)), Qt::NoModifier); // as X11 sends it
    EXPECT_EQ(nac.text(), "7,5") << "a letter is refused, a point is the comma, Delete deletes";
    EXPECT_EQ(calcAndUser()["Calc/GlobalNac"], "7,5");
    QTest::keyClick(&nac, Qt::Key_Tab);
    EXPECT_EQ(nac.text(), "7,50");
    EXPECT_EQ(calcAndUser()["Calc/GlobalNac"], "7,50");

    // A paste is not filtered; a markup that is no number is not stored.
    nac.setFocus();
    nac.selectAll();
    nac.insert("1,,2");
    EXPECT_EQ(calcAndUser()["Calc/GlobalNac"], "7,50");
    QTest::keyClick(&nac, Qt::Key_Tab);
    settle();
    EXPECT_EQ(sink.texts(), QStringList{"Укажите числовое значение!\n\n\nКод: 0"});
    EXPECT_EQ(QApplication::focusWidget(), &nac) << "the focus comes back";
    EXPECT_EQ(nac.text(), "1,,2");

    sink.clear();
    nac.selectAll();
    nac.insert("7,5");
    UpDown& up = control<UpDown>(w, "UpDown1");
    QTest::mouseClick(up.upButton(), Qt::LeftButton);
    EXPECT_EQ(nac.text(), "8");
    EXPECT_EQ(calcAndUser()["Calc/GlobalNac"], "8");
    EXPECT_EQ(nac.selectedText(), "8");

    nds.setFocus();
    nds.selectAll();
    nds.insert("abc");
    EXPECT_EQ(calcAndUser()["Calc/dNDS"], "abc") << "the VAT rate is stored as typed";
    QTest::keyClick(&nds, Qt::Key_Tab);
    settle();
    EXPECT_EQ(sink.texts(), QStringList{"Укажите числовое значение!\n\n\nКод: 0"});
    EXPECT_EQ(QApplication::focusWidget(), &nds);
    EXPECT_EQ(nds.text(), "abc");
    nds.selectAll();
    QTest::keyClicks(&nds, "10");
    QTest::keyClick(&nds, Qt::Key_Tab);
    EXPECT_EQ(calcAndUser()["Calc/dNDS"], "10,00");
    EXPECT_EQ(sink.records().size(), 1u);
}

TEST_F(FrmFeatTest, UnitsAreListedOnRecalculationAndAPickIsStoredWhileTheTableIsAsListed)
{
    addUnit(3, "кг", 1000);
    addUnit(5, "л", 1000);
    addUnit(9, "шт", 1);
    frmFeat& w = open();
    QCheckBox& recalc = control<QCheckBox>(w, "chkReCalc");
    QComboBox& units = control<QComboBox>(w, "cEDI");
    recalc.setChecked(true);
    EXPECT_EQ(state(w, "cEDI"), "кг,л,шт") << "lCodeReCalc 0 selects nothing";
    EXPECT_EQ(calcAndUser()["Calc/bReCalcPrice"], "1");
    EXPECT_EQ(calcAndUser().count("Calc/lCodeReCalc"), 0u);

    units.setFocus();
    units.setCurrentIndex(1);
    QTest::keyClick(&units, Qt::Key_Down);
    EXPECT_EQ(calcAndUser()["Calc/lCodeReCalc"], "9");

    addUnit(11, "уп", 10);
    QTest::keyClick(&units, Qt::Key_Up);
    EXPECT_EQ(sink.texts(), QStringList{"База ед. измерений была модифицирована!\nПовторите действие\n"
                                        "4-3\n\n\nКод: 0"});
    EXPECT_EQ(calcAndUser()["Calc/lCodeReCalc"], "9");
    EXPECT_EQ(state(w, "cEDI"), "кг,л,[шт],уп");

    recalc.setChecked(false);
    EXPECT_EQ(state(w, "cEDI"), "кг,л,[шт],уп (off)");
    EXPECT_EQ(calcAndUser()["Calc/bReCalcPrice"], "0");
}

TEST_F(FrmFeatTest, EachActivationSetsTheSizeAndReadsTheBoxesAgain)
{
    frmFeat& w = open();
    auto* sub = qobject_cast<QMdiSubWindow*>(w.parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->size(), QSize(405, 531));
    sub->resize(300, 200);
    Save_Reg(Reg::Calc, "bShowRUB", "1");
    Save_Reg(Reg::Calc, "bNDS", "1");

    openWindow("real");
    const Keys before = calcAndUser();
    mainWindow().mdiArea()->setActiveSubWindow(sub);
    EXPECT_EQ(sub->size(), QSize(405, 531));
    EXPECT_EQ(state(w, "bShowRUB"), "1");
    EXPECT_EQ(state(w, "cNDS"), "1");
    EXPECT_EQ(state(w, "dNDS"), "18,00");
    EXPECT_EQ(calcAndUser(), before) << "what it read it stores unchanged";
}

// A box that holds no number is checked when the focus goes to another control
// of this window only: going to another window, or closing this one, shows no
// box and keeps nobody in the box.
TEST_F(FrmFeatTest, ANonNumberIsCheckedOnlyWhenTheFocusStaysInTheWindow)
{
    for (const char* name : {"dNDS", "GlobalNac"}) {
        SCOPED_TRACE(name);
        sink.clear();
        frmFeat& w = open();
        auto* sub = qobject_cast<QMdiSubWindow*>(w.parentWidget());
        control<QCheckBox>(w, "cNDS").setChecked(true);
        QLineEdit& box = control<QLineEdit>(w, name);
        box.setFocus();
        settle();
        box.selectAll();
        box.insert("1,,2");

        QWidget& points = openWindow<QWidget>("real");
        QWidget& list = control<QWidget>(points, "lReal");
        list.setFocus();
        settle();
        EXPECT_TRUE(sink.records().empty()) << sink.texts().join('|').toStdString();
        EXPECT_EQ(QApplication::focusWidget(), &list);

        mainWindow().mdiArea()->setActiveSubWindow(sub);
        box.setFocus();
        settle();
        sub->close();
        settle();
        EXPECT_TRUE(sink.records().empty()) << sink.texts().join('|').toStdString();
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
    QLineEdit& nac = control<QLineEdit>(w, "GlobalNac");
    nac.setFocus();
    settle();
    QTest::keyClicks(&nac, "5,5,5");
    EXPECT_EQ(nac.text(), "5,5,5");
    EXPECT_EQ(calcAndUser()["Calc/GlobalNac"], "5,5");
    QTest::keyClick(&nac, Qt::Key_Tab);
    settle();
    EXPECT_EQ(sink.texts(), QStringList{"Укажите числовое значение!\n\n\nКод: 0"});
    EXPECT_EQ(QApplication::focusWidget(), &nac);
    EXPECT_EQ(calcAndUser()["Calc/GlobalNac"], "5,5");

    sink.clear();
    QWidget& points = openWindow<QWidget>("real");
    control<QWidget>(points, "lReal").setFocus();
    settle();
    EXPECT_TRUE(sink.records().empty());
    EXPECT_EQ(nac.text(), "5,50") << "the box shows the stored markup";
    EXPECT_EQ(calcAndUser()["Calc/GlobalNac"], "5,5");

    mainWindow().mdiArea()->setActiveSubWindow(sub);
    nac.setFocus();
    settle();
    QTest::keyClick(&nac, Qt::Key_Tab);
    settle();
    EXPECT_TRUE(sink.records().empty()) << "the box holds a number again";
    EXPECT_NE(QApplication::focusWidget(), &nac);
    EXPECT_EQ(calcAndUser()["Calc/GlobalNac"], "5,5");
}
