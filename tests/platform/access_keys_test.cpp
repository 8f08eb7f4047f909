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
W* named(QLayout* layout, const char* name, W* widget)
{
    widget->setObjectName(QString::fromLatin1(name));
    layout->addWidget(widget);
    return widget;
}

void labelled(QLayout* layout, const char* caption, QWidget* buddy)
{
    auto* label = new QLabel(QString::fromUtf8(caption));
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
        for (const char* caption : {"&Базы", "&Действия", "&Настройки"})
            frame.menuBar()->addMenu(QString::fromUtf8(caption))->addAction(QStringLiteral("Пункт"));
        auto* area = new QMdiArea;
        frame.setCentralWidget(area);

        auto* menu = new QWidget;
        auto* layout = new QVBoxLayout(menu);
        auto* date = new QLineEdit;
        labelled(layout, "&Дата", date);
        named(layout, "date", date);
        auto* dishes = new QTreeWidget;
        labelled(layout, "&Блюда", dishes);
        named(layout, "dishes", dishes);
        named(layout, "groups", new QCheckBox(QStringLiteral("Показывать группы &блюд")));
        named(layout, "netto", new QCheckBox(QStringLiteral("&Нетто")));
        auto* output = new QLineEdit;
        labelled(layout, "В&ыход", output);
        named(layout, "output", output);
        area->addSubWindow(menu)->show();

        auto* calc = new QWidget;
        auto* calcLayout = new QVBoxLayout(calc);
        auto* bases = new QTreeWidget;
        labelled(calcLayout, "&База", bases);
        named(calcLayout, "bases", bases);
        named(calcLayout, "plain", new QLineEdit);
        area->addSubWindow(calc)->show();

        new AccessKeys(&frame);
        frame.resize(800, 600);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    }

    QWidget* widget(const char* name) const { return frame.findChild<QWidget*>(QString::fromLatin1(name)); }

    void focusOn(const char* name)
    {
        closeMenus();
        widget(name)->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), widget(name));
    }

    // Alt and the letter, as the keyboard gives them to the focused control.
    void press(const char* letter)
    {
        const QString text = QString::fromUtf8(letter);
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
        const char* from;
        const char* letter;
        const char* focusAfter; // empty: the menu opens
        const char* menu;
    } cases[] = {
        // Alt+Б: the menu, two controls of the menu window, the costing window's label.
        {"the first control of the menu window", "date", "б", "dishes", ""},
        {"the costing window's label", "plain", "б", "bases", ""},
        // Alt+Д: the menu and the menu window's "&Дата".
        {"the date of the window holding the focus", "dishes", "д", "date", ""},
        {"the menu while the other child holds the focus", "plain", "д", "", "&Действия"},
        // Alt+Ы: the menu window's "В&ыход" alone; from the other child nothing happens.
        {"the one bearer in the focused child", "date", "ы", "output", ""},
        {"no jump into another child", "plain", "ы", "plain", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int time = 1; time <= 3; ++time) {
            SCOPED_TRACE(time);
            focusOn(c.from);
            press(c.letter);
            if (*c.focusAfter) {
                EXPECT_EQ(focused(), QString::fromLatin1(c.focusAfter));
                EXPECT_EQ(openMenu(), QString());
            } else {
                EXPECT_EQ(openMenu(), QString::fromUtf8(c.menu));
            }
        }
    }
    closeMenus();
}

TEST_F(AccessKeysTest, ControlsOfOneChildSharingAKeyTakeTheFocusInTurnAndALoneBoxIsPressed)
{
    auto* groups = static_cast<QCheckBox*>(widget("groups"));
    focusOn("date");
    for (const char* expected : {"dishes", "groups", "dishes", "groups"}) {
        press("б");
        EXPECT_EQ(focused(), QString::fromLatin1(expected));
    }
    EXPECT_FALSE(groups->isChecked()) << "a box that shares its key only takes the focus";

    // Alt+Н: the menu "&Настройки" and the box "&Нетто" alone in the child.
    auto* netto = static_cast<QCheckBox*>(widget("netto"));
    for (bool checked : {true, false, true}) {
        press("н");
        QTest::qWait(200); // the box's press is animated
        EXPECT_EQ(netto->isChecked(), checked);
        EXPECT_EQ(focused(), QStringLiteral("netto"));
        EXPECT_EQ(openMenu(), QString());
    }
}
