#pragma once

#include "config/configuration.h"
#include "menu/windows/frm_menu.h"
#include "platform/keyed_tree.h"
#include "sample_bases_test.h"
#include "window_test.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include <algorithm>

// frmMenu opened by its menu item over the fixture's bases, with the
// settings' three menu variants.
template <class Bases>
class MenuWindowTest : public WindowTest<Bases> {
protected:
    void SetUp() override
    {
        WindowTest<Bases>::SetUp();
        Load_Menu_Types();
        config().Show_Bl_Prods = true; // as the start-up sets it
        this->sink_.clear();
    }

    frmMenu& open()
    {
        frmMenu& w = this->template openWindow<frmMenu>(QStringLiteral("menu"));
        window_ = &w;
        return w;
    }
    frmMenu& w() { return window_ ? *window_ : open(); }

    KeyedTree& bl() { return control<KeyedTree>(w(), QStringLiteral("trvBl")); }
    KeyedTree& tree() { return control<KeyedTree>(w(), QStringLiteral("trvMenu")); }
    QLineEdit& out() { return control<QLineEdit>(w(), QStringLiteral("txtOut")); }

    // A click on the node, its ancestors expanded so that it shows.
    static void click(KeyedTree& t, const QString& key, Qt::MouseButton button = Qt::LeftButton)
    {
        QTreeWidgetItem* item = t.node(key).item();
        for (QTreeWidgetItem* p = item->parent(); p; p = p->parent())
            p->setExpanded(true);
        QTest::mouseClick(t.viewport(), button, {}, pointOf(t, item));
    }
    // A point on the node's text, which may be wider than the tree.
    static QPoint pointOf(KeyedTree& t, QTreeWidgetItem* item)
    {
        t.scrollToItem(item);
        const QRect r = t.visualItemRect(item);
        return {r.left() + std::min(r.width() / 2, 30), r.center().y()};
    }
    static void doubleClick(KeyedTree& t, const QString& key)
    {
        click(t, key);
        QTest::mouseDClick(t.viewport(), Qt::LeftButton, {}, pointOf(t, t.node(key).item()));
    }
    static void key(QWidget& target, Qt::Key k, Qt::KeyboardModifiers m = {})
    {
        QTest::keyClick(&target, k, m);
    }

    // Clicks the node of the recipe tree through its ancestors, each loading
    // its children when clicked.
    void pick(const QString& key)
    {
        const QString n = key.mid(3, 4);
        if (key.startsWith(QStringLiteral("blu")) || key.startsWith(QStringLiteral("pro")))
            click(bl(), QStringLiteral("bbl0001") + n);
        if (key.startsWith(QStringLiteral("pro")))
            click(bl(), QStringLiteral("blu") + key.mid(3, 8));
        click(bl(), key);
    }

    // ">" with a node of each tree selected.
    void add(const QString& recipeKey, const QString& menuKey)
    {
        pick(recipeKey);
        click(tree(), menuKey);
        QTest::mouseClick(&control<QWidget>(w(), QStringLiteral("cmdAdd")), Qt::LeftButton);
    }

    // "key|text" of every node of a tree in the order of adding.
    static QStringList nodes(const KeyedTree& t)
    {
        QStringList out;
        for (int i = 1; i <= t.count(); ++i)
            out << t.node(i).key() + u'|' + t.node(i).text();
        return out;
    }
    static QStringList keys(const KeyedTree& t)
    {
        QStringList out;
        for (int i = 1; i <= t.count(); ++i)
            out << t.node(i).key();
        return out;
    }
    static QString selected(const KeyedTree& t) { return t.selectedNode().key(); }

    // Types the text into the widget one character at a time, as the keyboard does.
    static void type(QWidget& target, const QString& text)
    {
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, ch.toUpper().unicode(), Qt::NoModifier, QString(ch));
            QApplication::sendEvent(&target, &press);
            QKeyEvent release(QEvent::KeyRelease, ch.toUpper().unicode(), Qt::NoModifier, QString(ch));
            QApplication::sendEvent(&target, &release);
        }
    }

private:
    frmMenu* window_ = nullptr;
};

// On the sample bases: three bases, three points of sale.
class FrmMenuTest : public MenuWindowTest<SampleBasesTest> {};
