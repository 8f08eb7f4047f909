/*
 * Tests the pick list that the "..." button of the products window opens. The tests type into it,
 * click it, size it or take the focus away, then look at two things: whether w.pickList() still
 * gives a list, and which product the window shows. A choice reaches the window when the list
 * closes, and until then the window keeps its product. Once the list has closed, the tests ask the
 * window and no longer use their reference to the list.
 */
#include "platform/twips.h"
#include "products/windows/cbo_prod.h"
#include "products_window_test.h"

#include "config/settings_store.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSizeGrip>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <variant>

namespace {

class CboProdTest : public ProductsWindowTest {
protected:
    // Говядина 10, Молоко 20, Сухое молоко 30 and 40 without full name, shown on the last.
    frmProdNew& openOnLast()
    {
        // Product 40 is built with an empty name, which the statement below turns into Null, so
        // that the list shows "[без имени]". The window is left on 40 because the choices in these
        // tests lead to other products, which makes each of them visible.
        QJsonArray products = threeProducts();
        products.append(product(40, QString()));
        frmProdNew& w = openProducts(products, {QStringLiteral(R"(UPDATE dt010 SET "имя2" = NULL WHERE "Код" = 40)")});
        click(w, QStringLiteral("cmdEnd"));
        return w;
    }
    static cboProd& openPick(frmProdNew& w)
    {
        click(w, QStringLiteral("cmdSpis"));
        // A reference cannot stand for "no list", and the ASSERT macros work only in functions
        // that return nothing, so the helper throws instead.
        if (!w.pickList())
            throw WindowTestFailure(QStringLiteral("\"...\" opened no pick list"));
        return *w.pickList();
    }
    static QListWidget& list(cboProd& pick) { return control<QListWidget>(pick, QStringLiteral("cboProd")); }
    static QString selected(cboProd& pick)
    {
        const QList<QListWidgetItem*> items = list(pick).selectedItems();
        return items.isEmpty() ? QStringLiteral("none") : items.first()->text();
    }
};

// A typed text, or a key with its modifiers.
using Key = std::variant<QStringView, std::pair<Qt::Key, Qt::KeyboardModifiers>>;
// Wraps a key so that the tables can mix it freely with typed texts.
Key key(Qt::Key k, Qt::KeyboardModifiers m = {})
{
    return std::pair{k, m};
}

TEST_F(CboProdTest, TypedKeysSearchAndChoose)
{
    // The search ignores case and looks inside names: "без" finds "[без имени]" behind its
    // bracket. Down and Up step from the product found and keep the buffer; with nothing selected,
    // the first Down takes the first product. Emptying the buffer with Backspace, Ctrl+Backspace
    // or Esc selects Говядина, the first one. Esc with an empty buffer closes the list, and the
    // selected product 10 is then shown.
    const struct {
        std::vector<Key> keys;
        QStringView selected; // while open
        QStringView buffer;
        QStringView shown;    // after closing; null: still open
    } cases[] = {
        {{u"м", u"о"}, u"Молоко", u"Мо", nullptr},
        {{u"мо", key(Qt::Key_Down)}, u"Сухое молоко", u"Мо", nullptr},
        {{u"мо", key(Qt::Key_Down), key(Qt::Key_Up)}, u"Молоко", u"Мо", nullptr},
        {{key(Qt::Key_Down), key(Qt::Key_Down)}, u"Молоко", u"", nullptr},
        {{u"без"}, u"[без имени]", u"Без", nullptr},
        {{u"йогурт"}, u"none", u"Йогурт", nullptr},
        {{key(Qt::Key_Backspace)}, u"none", u"", nullptr},
        {{u"г", key(Qt::Key_Backspace)}, u"Говядина", u"", nullptr},
        {{u"сух", key(Qt::Key_Backspace, Qt::ControlModifier)}, u"Говядина", u"", nullptr},
        {{u"мо", key(Qt::Key_Delete)}, u"Молоко", u"Мо", nullptr},
        {{u"мо", key(Qt::Key_Escape)}, u"Говядина", u"", nullptr},
        {{u"мо", key(Qt::Key_Escape), key(Qt::Key_Escape)}, nullptr, nullptr, u"10"},
        {{key(Qt::Key_Return)}, u"none", u"\r", nullptr},
        {{u"сух", key(Qt::Key_Return)}, nullptr, nullptr, u"30"},
    };
    for (const auto& c : cases) {
        // Each case opens its own window and closes it at the end, so no typed text or position
        // passes to the next case.
        frmProdNew& w = openOnLast();
        cboProd& pick = openPick(w);
        QString trace;
        for (const Key& k : c.keys) {
            // A text is typed character by character and a key is sent with its modifiers. Both go
            // into the trace, which names the failing case.
            if (const auto* text = std::get_if<QStringView>(&k)) {
                type(list(pick), text->toString());
                trace += text->toString() + u' ';
            } else {
                const auto& [code, modifiers] = std::get<1>(k);
                if (code == Qt::Key_Delete) // as X11 sends it, with the DEL character's text
                    QTest::sendKeyEvent(QTest::Click, &list(pick), code, QString(QChar(127)), modifiers);
                else
                    QTest::keyClick(&list(pick), code, modifiers);
                trace += QStringLiteral("key%1 ").arg(code, 0, 16);
            }
        }
        SCOPED_TRACE(trace.toStdString());
        if (!c.shown.isNull()) {
            EXPECT_FALSE(w.pickList());
            EXPECT_EQ(shownCode(w), c.shown.toString());
        } else {
            ASSERT_TRUE(w.pickList());
            EXPECT_EQ(selected(pick), c.selected.toString());
            EXPECT_EQ(control<QLabel>(pick, QStringLiteral("lblBuff")).text(), c.buffer.toString());
            // The selection moves in the list alone; the window still shows 40 while the list is
            // open.
            EXPECT_EQ(shownCode(w), QStringLiteral("40"));
        }
        closeMainWindow();
    }
}

TEST_F(CboProdTest, ListsEveryProductUnderTheSearchButton)
{
    frmProdNew& w = openOnLast();
    cboProd& pick = openPick(w);
    QStringList texts;
    for (int i = 0; i < list(pick).count(); ++i)
        texts << list(pick).item(i)->text();
    EXPECT_EQ(texts, QStringList({QStringLiteral("Говядина"), QStringLiteral("Молоко"), QStringLiteral("Сухое молоко"), QStringLiteral("[без имени]")}));
    EXPECT_EQ(list(pick).toolTip(), QStringLiteral("Список продуктов, имеющихся в системе"));
    EXPECT_EQ(pick.size(), QSize(206, 103));
    // The parent of the subwindow is the surface of the MDI area. The place is measured from there
    // in twips, 170 across and 920 down, and not from the products window itself.
    auto* area = qobject_cast<QMdiSubWindow*>(w.parentWidget())->parentWidget();
    EXPECT_EQ(pick.pos(), area->mapToGlobal(twipsPoint(120 + 50, 120 + 2 * 375 + 50)));
    EXPECT_EQ(selected(pick), QStringLiteral("none"));
}

// The list opens wide enough for its names; its corner's grip sizes it, the
// list following, and the next opening keeps that size.
TEST_F(CboProdTest, TheGripSizesTheListWhichOpensAtTheSizeItWasLastGiven)
{
    const QString longName = QStringLiteral("Сыр полутвёрдый «Российский» 50 % жирности, весовой, в вакуумной упаковке");
    frmProdNew& w = openProducts({product(10, QStringLiteral("Говядина")), product(20, longName)});
    {
        // The block ends the life of these references together with the list, which the Esc at its
        // end closes.
        cboProd& pick = openPick(w);
        QTest::qWait(20);
        QListWidget& names = list(pick);
        EXPECT_GT(pick.width(), 206);
        EXPECT_EQ(pick.height(), 103);
        // The viewport is measured rather than the list, because the frame and a scroll bar take
        // away from the width left for a name.
        EXPECT_GE(names.viewport()->width(), QFontMetrics(names.font()).horizontalAdvance(longName))
            << "the longest name is not cut";
        EXPECT_EQ(names.horizontalScrollBar()->maximum(), 0);
        EXPECT_FALSE(hasSetting(QStringLiteral("cboProd"), QStringLiteral("Width"))) << "opening stores nothing";

        auto* grip = pick.findChild<QSizeGrip*>();
        ASSERT_NE(grip, nullptr);
        const QPoint from = grip->rect().center();
        const QSize before = pick.size();
        // The drag is sent as three single events. A move carries no button of its own, only the
        // left one held down, which is how the grip knows it is being dragged. It ends 60 pixels
        // to the left and 45 down.
        QMouseEvent press(QEvent::MouseButtonPress, from, grip->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(grip, &press);
        const QPoint to = from + QPoint(-60, 45);
        QMouseEvent move(QEvent::MouseMove, to, grip->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(grip, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, grip->mapToGlobal(to), Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(grip, &release);
        EXPECT_EQ(pick.size(), before + QSize(-60, 45));
        EXPECT_EQ(names.width(), pick.width() - twipsToPixels(5)) << "the list follows";
        EXPECT_EQ(names.height(), pick.height() - twipsToPixels(315));
        // The settings hold twips, so the pixel size is converted before it is compared.
        EXPECT_EQ(getSetting(QStringLiteral("cboProd"), QStringLiteral("Width"), QString()),
                  QString::number(pixelsToTwips(pick.width())));
        EXPECT_EQ(getSetting(QStringLiteral("cboProd"), QStringLiteral("Height"), QString()),
                  QString::number(pixelsToTwips(pick.height())));
        QTest::keyClick(&names, Qt::Key_Escape);
    }
    ASSERT_FALSE(w.pickList());
    // The expected size comes from the stored twips, the same way the next opening gets it, so
    // rounding between the units cannot make the two differ.
    const QSize sized(twipsToPixels(getSetting(QStringLiteral("cboProd"), QStringLiteral("Width"), QString()).toInt()),
                      twipsToPixels(getSetting(QStringLiteral("cboProd"), QStringLiteral("Height"), QString()).toInt()));
    EXPECT_EQ(openPick(w).size(), sized);
}

TEST_F(CboProdTest, LosingTheFocusChoosesTheSelectedOrTheFirstProduct)
{
    // With "сух" typed, product 30 is selected and chosen. With nothing typed there is no
    // selection and the first product, 10, is taken; on it the button to the first product is off.
    for (QStringView typed : {u"сух", u""}) {
        frmProdNew& w = openOnLast();
        cboProd& pick = openPick(w);
        type(list(pick), typed.toString());
        pick.close(); // as a click elsewhere closes it
        EXPECT_FALSE(w.pickList());
        EXPECT_EQ(shownCode(w), !typed.isEmpty() ? QStringLiteral("30") : QStringLiteral("10")) << typed.toString().toStdString();
        EXPECT_TRUE(enabled(w, QStringLiteral("cmdFirst")) == !typed.isEmpty());
        closeMainWindow();
    }
}

// A press on a control of the products window closes the list with its choice,
// and the control then takes the click: a button acts on the product chosen, a
// box takes the focus.
TEST_F(CboProdTest, AClickOnAControlChoosesAndThenActs)
{
    // Both cases choose 30 first. The button then steps back from it to 20, while the text box
    // only takes the focus and leaves 30 shown.
    const struct {
        QStringView control;
        QStringView shown;
    } cases[] = {{u"cmdBack", u"20"}, {u"txtSN", u"30"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control.toString().toStdString());
        frmProdNew& w = openOnLast();
        cboProd& pick = openPick(w);
        type(list(pick), QStringLiteral("сух"));
        QWidget& target = control<QWidget>(w, c.control.toString());
        const QPoint at = target.mapToGlobal(target.rect().center());
        // An open popup receives presses made outside it, so the press goes to the list, at the
        // place of the control in the list's own coordinates. The wait lets the click passed on
        // arrive.
        QTest::mousePress(&pick, Qt::LeftButton, {}, pick.mapFromGlobal(at));
        QTest::qWait(20);
        EXPECT_FALSE(w.pickList());
        // A platform that sends the release to the control clicks it no second time.
        QTest::mouseRelease(&target, Qt::LeftButton, {}, target.rect().center());
        EXPECT_EQ(shownCode(w), c.shown.toString()) << "Сухое молоко (30) chosen";
        EXPECT_EQ(target.window()->focusWidget(), &target);
        closeMainWindow();
    }
}

TEST_F(CboProdTest, TurningToAnotherWindowChoosesTheSelectedProduct)
{
    frmProdNew& w = openOnLast();
    cboProd& pick = openPick(w);
    type(list(pick), QStringLiteral("сух"));
    QWidget other;
    other.show();
    // Nothing closes the list by hand here: the change of the active window alone must do it.
    QApplication::setActiveWindow(&other);
    QTest::qWait(20);
    EXPECT_FALSE(w.pickList());
    EXPECT_EQ(shownCode(w), QStringLiteral("30"));
}

TEST_F(CboProdTest, DoubleClickChoosesAndEndsAdding)
{
    frmProdNew& w = openOnLast();
    click(w, QStringLiteral("cmdAdd"));
    cboProd& pick = openPick(w);
    QListWidget& l = list(pick);
    const QPoint at = l.visualItemRect(l.item(1)).center();
    // One click only selects and leaves the list open; the double click makes the choice.
    QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(w.pickList());
    QTest::mouseDClick(l.viewport(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(w.pickList());
    EXPECT_EQ(fullName(w), QStringLiteral("Молоко"));
    // Deletion being on and saving off shows that adding has ended. There are still four products,
    // so the product begun was not stored.
    EXPECT_TRUE(enabled(w, QStringLiteral("cmdDel")));
    EXPECT_FALSE(enabled(w, QStringLiteral("cmdUpdate")));
    EXPECT_EQ(storedProducts().size(), 4);
}

TEST_F(CboProdTest, WithoutProductsNothingIsChosenButTheListCloses)
{
    frmProdNew& w = openProducts({});
    // Drops whatever opening the window on an empty table has reported, so that the last check
    // sees the boxes of the list alone.
    sink_.clear();
    cboProd& pick = openPick(w);
    EXPECT_EQ(list(pick).count(), 0);
    QTest::keyClick(&list(pick), Qt::Key_Return);
    EXPECT_TRUE(w.pickList());
    // Enter with nothing to choose leaves its own character in the buffer, as the case table above
    // shows. Without this Backspace the Esc would only empty the buffer and the list would stay
    // open.
    QTest::keyClick(&list(pick), Qt::Key_Backspace);
    QTest::keyClick(&list(pick), Qt::Key_Escape);
    EXPECT_FALSE(w.pickList());
    EXPECT_EQ(sink_.texts(), QStringList({QStringLiteral("Продукт не обнаружен")}));
}

} // namespace
