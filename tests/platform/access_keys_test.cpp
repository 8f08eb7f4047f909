#include "platform/access_keys.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

template <class W>
W* named(QLayout* layout, QStringView name, W* widget)
{
    widget->setObjectName(name.toString());
    layout->addWidget(widget);
    return widget;
}

void labelled(QLayout* layout, QStringView caption, QWidget* buddy)
{
    auto* label = new QLabel(caption.toString());
    label->setBuddy(buddy);
    layout->addWidget(label);
}

// The frame's menus "&Базы", "&Действия" and "&Настройки". The child "menu":
// "&Дата" (buddy "date"), "&Блюда" (buddy the tree "dishes"), the check boxes
// "Показывать группы &блюд" ("groups"), "&Нетто" ("netto") and "В&ыход" (buddy
// "output"). The child "calc":
// "&База" (buddy the tree "bases") and the box "plain" without access key.
struct AccessKeysTest : ::testing::Test {
    void SetUp() override
    {
        for (QStringView caption : {u"&Базы", u"&Действия", u"&Настройки"})
            frame.menuBar()->addMenu(caption.toString())->addAction(QStringLiteral("Пункт"));
        auto* area = new QMdiArea;
        frame.setCentralWidget(area);

        auto* menu = new QWidget;
        auto* layout = new QVBoxLayout(menu);
        auto* date = new QLineEdit;
        labelled(layout, u"&Дата", date);
        named(layout, u"date", date);
        auto* dishes = new QTreeWidget;
        labelled(layout, u"&Блюда", dishes);
        named(layout, u"dishes", dishes);
        named(layout, u"groups", new QCheckBox(QStringLiteral("Показывать группы &блюд")));
        named(layout, u"netto", new QCheckBox(QStringLiteral("&Нетто")));
        auto* output = new QLineEdit;
        labelled(layout, u"В&ыход", output);
        named(layout, u"output", output);
        area->addSubWindow(menu)->show();

        auto* calc = new QWidget;
        auto* calcLayout = new QVBoxLayout(calc);
        auto* bases = new QTreeWidget;
        labelled(calcLayout, u"&База", bases);
        named(calcLayout, u"bases", bases);
        named(calcLayout, u"plain", new QLineEdit);
        area->addSubWindow(calc)->show();

        new AccessKeys(&frame);
        frame.resize(800, 600);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    }

    QWidget* widget(QStringView name) const { return frame.findChild<QWidget*>(name.toString()); }

    void focusOn(QStringView name)
    {
        closeMenus();
        widget(name)->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), widget(name));
    }

    // Alt and the letter, as the keyboard gives them to the focused control.
    void press(QStringView letter)
    {
        const QString text = letter.toString();
        const auto key = Qt::Key(text.toUpper().at(0).unicode());
        QWidget* to = QApplication::focusWidget();
        QTest::sendKeyEvent(QTest::Press, to, key, text, Qt::AltModifier);
        QTest::sendKeyEvent(QTest::Release, to, key, text, Qt::AltModifier);
        QTest::qWait(10);
    }

    // The caption of the frame's menu that is open; empty when none is.
    QString openMenu() const
    {
        QAction* active = frame.menuBar()->activeAction();
        return active && active->menu() && active->menu()->isVisible() ? active->text() : QString();
    }

    void closeMenus()
    {
        for (QAction* a : frame.menuBar()->actions())
            a->menu()->close();
        frame.menuBar()->setActiveAction(nullptr);
    }

    QString focused() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    QMainWindow frame;
};

} // namespace

TEST_F(AccessKeysTest, EveryPressOfASharedKeyGoesToTheFocusedChildElseToTheMenu)
{
    const struct {
        const char* name;
        QStringView from;
        QStringView letter;
        QStringView focusAfter; // empty: the menu opens
        QStringView menu;
    } cases[] = {
        // Alt+Б: the menu, two controls of the menu window, the costing window's label.
        {"the first control of the menu window", u"date", u"б", u"dishes", u""},
        {"the costing window's label", u"plain", u"б", u"bases", u""},
        // Alt+Д: the menu and the menu window's "&Дата".
        {"the date of the window holding the focus", u"dishes", u"д", u"date", u""},
        {"the menu while the other child holds the focus", u"plain", u"д", u"", u"&Действия"},
        // Alt+Ы: the menu window's "В&ыход" alone; from the other child nothing happens.
        {"the one bearer in the focused child", u"date", u"ы", u"output", u""},
        {"no jump into another child", u"plain", u"ы", u"plain", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int time = 1; time <= 3; ++time) {
            SCOPED_TRACE(time);
            focusOn(c.from);
            press(c.letter);
            if (!c.focusAfter.isEmpty()) {
                EXPECT_EQ(focused(), c.focusAfter.toString());
                EXPECT_EQ(openMenu(), QString());
            } else {
                EXPECT_EQ(openMenu(), c.menu.toString());
            }
        }
    }
    closeMenus();
}

TEST_F(AccessKeysTest, ControlsOfOneChildSharingAKeyTakeTheFocusInTurnAndALoneBoxIsPressed)
{
    auto* groups = static_cast<QCheckBox*>(widget(u"groups"));
    focusOn(u"date");
    for (QStringView expected : {u"dishes", u"groups", u"dishes", u"groups"}) {
        press(u"б");
        EXPECT_EQ(focused(), expected.toString());
    }
    EXPECT_FALSE(groups->isChecked()) << "a box that shares its key only takes the focus";

    // Alt+Н: the menu "&Настройки" and the box "&Нетто" alone in the child.
    auto* netto = static_cast<QCheckBox*>(widget(u"netto"));
    for (bool checked : {true, false, true}) {
        press(u"н");
        QTest::qWait(200); // the box's press is animated
        EXPECT_EQ(netto->isChecked(), checked);
        EXPECT_EQ(focused(), QStringLiteral("netto"));
        EXPECT_EQ(openMenu(), QString());
    }
}
