/*
 * Shows a small five-node KeyedTree in a real window and checks lookup, selection, expansion,
 * input notifications and icons, mostly through synthetic QTest events. The fixture owns the tree
 * and three node handles; click turns a handle into a mouse position, and errorNumber turns a
 * thrown AppError into a number to compare. Notifications are counted with QSignalSpy, or caught
 * by a lambda where the handler has to write to a reference argument. The last two tests build a
 * SimpleTree of their own, which treats selection from the program differently from KeyedTree.
 */
#include "common/errors.h"
#include "platform/image_list.h"
#include "platform/key_codes.h"
#include "platform/keyed_tree.h"
#include "platform/simple_tree.h"

#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Gives the number of the AppError that f throws, or 0 when f returns normally, so an error that
// fails to appear shows as a mismatch. Exceptions that are not an AppError are not caught here.
int errorNumber(const std::function<void()>& f)
{
    try {
        f();
    } catch (const AppError& e) {
        return e.number();
    }
    return 0;
}

// root(a) → a1 → a11; b at the top level after a; a2 added last under a.
struct TreeFixture : ::testing::Test {
    // The order of adding is part of the fixture: it numbers the nodes 1 to 5 as a, a1, a11, b,
    // a2.
    void SetUp() override
    {
        tree.resize(300, 400);
        a = tree.addNode(QStringLiteral("a"), QStringLiteral("Корень A"), 27);
        // addChild returns the node it has just made, so the chained call puts a11 under a1, not
        // beside it.
        a.addChild(QStringLiteral("a1"), QStringLiteral("Первый"), 22).addChild(QStringLiteral("a11"), QStringLiteral("Внук"), 23);
        b = tree.addNode(QStringLiteral("b"), QStringLiteral("Корень B"));
        a2 = tree.addNode(a, QStringLiteral("a2"), QStringLiteral("Второй"), 22);
        tree.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    }

    // The item rectangle is in viewport coordinates, so the event goes to the viewport and not to
    // the tree. The node must be showing: an item under a collapsed parent has no rectangle to aim
    // at.
    void click(const TreeNode& node, Qt::MouseButton button = Qt::LeftButton)
    {
        const QRect r = tree.visualItemRect(node.item());
        QTest::mouseClick(tree.viewport(), button, {}, r.center());
    }

    KeyedTree tree;
    TreeNode a, b, a2;
};

} // namespace

TEST_F(TreeFixture, NodesCountInTheOrderOfAddingAndByKey)
{
    ASSERT_EQ(tree.count(), 5);
    QStringList keys;
    // Node numbers start at 1, so the loop runs up to and including count().
    for (int i = 1; i <= tree.count(); ++i)
        keys << tree.node(i).key();
    EXPECT_EQ(keys, QStringList({QStringLiteral("a"), QStringLiteral("a1"), QStringLiteral("a11"), QStringLiteral("b"), QStringLiteral("a2")}));
    EXPECT_EQ(tree.node(tree.count()), a2);

    const TreeNode a11 = tree.node(QStringLiteral("a11"));
    EXPECT_EQ(a11.text(), QStringLiteral("Внук"));
    EXPECT_EQ(a11.parent().key(), QStringLiteral("a1"));
    EXPECT_EQ(a11.parent().parent(), a);
    EXPECT_TRUE(a.parent().isNull());
    EXPECT_EQ(a.childCount(), 2);
    EXPECT_EQ(a.child(2), a2);
    // Asking for a child past the end gives a null node, while a node number past the end of the
    // whole tree throws.
    EXPECT_TRUE(a.child(3).isNull());
    // index() is the place among siblings, not the number in the tree: a2 is node 5 but the second
    // child of a, and b is node 4 but the second root.
    EXPECT_EQ(a2.index(), 2);
    EXPECT_EQ(b.index(), 2);
    EXPECT_EQ(tree.topLevelItemCount(), 2);
}

TEST_F(TreeFixture, MissingKeysDuplicateKeysAndBadPositionsFail)
{
    // The two lookups by key differ on a miss: node throws, findNode returns a null node.
    EXPECT_EQ(errorNumber([&] { tree.node(QStringLiteral("zz")); }), TreeError::ElementNotFound);
    EXPECT_TRUE(tree.findNode(QStringLiteral("zz")).isNull());
    // With five nodes the valid numbers are 1 to 5, so 0 and 6 are the nearest wrong ones on
    // either side.
    EXPECT_EQ(errorNumber([&] { tree.node(0); }), TreeError::IndexOutOfBounds);
    EXPECT_EQ(errorNumber([&] { tree.node(6); }), TreeError::IndexOutOfBounds);

    // Keys are unique over the whole tree, not per parent: a1 sits under a, yet b cannot take it.
    // The checks that follow show that a refused add leaves no item behind and the first a1
    // untouched.
    EXPECT_EQ(errorNumber([&] { tree.addNode(b, QStringLiteral("a1"), QStringLiteral("Дубль")); }), TreeError::KeyNotUnique);
    EXPECT_EQ(tree.count(), 5);
    EXPECT_EQ(b.childCount(), 0);
    EXPECT_EQ(tree.node(QStringLiteral("a1")).text(), QStringLiteral("Первый"));
}

TEST_F(TreeFixture, ClearingForgetsEveryNode)
{
    tree.clear();
    EXPECT_EQ(tree.count(), 0);
    EXPECT_TRUE(tree.findNode(QStringLiteral("a")).isNull());
    EXPECT_TRUE(tree.selectedNode().isNull());
    // Adding "a" again works only if clear() also forgot the keys; a key left behind would make
    // this fail as a duplicate.
    tree.addNode(QStringLiteral("a"), QStringLiteral("Снова"));
    EXPECT_EQ(tree.count(), 1);
    EXPECT_EQ(tree.node(1).text(), QStringLiteral("Снова"));
}

TEST_F(TreeFixture, SelectingFromTheProgramNotifiesLikeTheUser)
{
    QSignalSpy selected(&tree, &KeyedTree::nodeSelected);
    EXPECT_TRUE(tree.selectedNode().isNull());

    b.select();
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(tree.selectedNode(), b);
    b.select(); // already selected: no change, no notification
    EXPECT_EQ(selected.count(), 1);

    click(a);
    EXPECT_EQ(selected.count(), 2);
    EXPECT_EQ(tree.selectedNode(), a);

    // A click on empty space keeps the selection.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::ControlModifier, QPoint(150, 390));
    EXPECT_EQ(tree.selectedNode(), a);
}

TEST_F(TreeFixture, ExpandAndCollapseAreReportedForTheUserOnly)
{
    QSignalSpy expanded(&tree, &KeyedTree::nodeExpanded);
    QSignalSpy collapsed(&tree, &KeyedTree::nodeCollapsed);

    a.setExpanded(true);
    // This select opens a and a1 on its own, so neither the explicit calls nor this implicit
    // opening may reach the spies.
    tree.node(QStringLiteral("a11")).select(); // selecting a hidden node opens its parents
    a.setExpanded(false);
    EXPECT_EQ(expanded.count(), 0);
    EXPECT_EQ(collapsed.count(), 0);

    // The arrow keys act on the current node, so a has to be selected, and collapsed as it is now,
    // for Right to open it.
    a.select();
    QTest::keyClick(&tree, Qt::Key_Right);
    ASSERT_EQ(expanded.count(), 1);
    EXPECT_EQ(expanded.at(0).at(0).value<TreeNode>(), a);
    EXPECT_TRUE(a.isExpanded());
    QTest::keyClick(&tree, Qt::Key_Left);
    ASSERT_EQ(collapsed.count(), 1);
    EXPECT_FALSE(a.isExpanded());
}

TEST_F(TreeFixture, ArrowsMoveTheSelectionAfterTheHandlerDropsTheKey)
{
    QList<int> seen;
    // The code arrives by reference, and setting it to 0 drops the key. A spy could only record
    // it, hence the lambda.
    QObject::connect(&tree, &KeyedTree::keyDown, [&](int& keyCode, int) {
        seen << keyCode;
        keyCode = 0;
    });
    a.select();
    // a is collapsed, so the next visible row is b and not a1. The selection moves although the
    // handler has already zeroed the code.
    QTest::keyClick(&tree, Qt::Key_Down);
    EXPECT_EQ(tree.selectedNode(), b);
    QTest::keyClick(&tree, Qt::Key_Home); // dropped: the tree's own handling does not run
    EXPECT_EQ(tree.selectedNode(), b);
    QTest::keyClick(&tree, Qt::Key_K); // no search of the tree's own
    EXPECT_EQ(tree.selectedNode(), b);
    // Dropped keys are still reported, each once and in order; the letter comes as its upper-case
    // character code.
    EXPECT_EQ(seen, QList<int>({KeyCode::Down, 36, 'K'}));
}

TEST_F(TreeFixture, KeyMouseAndFocusNotifications)
{
    QList<int> pressed;
    QObject::connect(&tree, &KeyedTree::keyPress, [&](int& charCode) { pressed << charCode; });
    QSignalSpy up(&tree, &KeyedTree::keyUp);
    QSignalSpy mouseDown(&tree, &KeyedTree::mouseDown);
    QSignalSpy mouseUp(&tree, &KeyedTree::mouseUp);
    QSignalSpy doubleClicked(&tree, &KeyedTree::doubleClicked);

    a.select();
    QTest::keyClick(&tree, Qt::Key_Return);
    EXPECT_EQ(pressed, QList<int>({13}));
    ASSERT_EQ(up.count(), 1);
    EXPECT_EQ(up.at(0).at(0).toInt(), KeyCode::Return);

    click(b, Qt::RightButton);
    ASSERT_EQ(mouseDown.count(), 1);
    ASSERT_EQ(mouseUp.count(), 1);
    EXPECT_EQ(mouseUp.at(0).at(0).toInt(), 2);
    // The click was aimed in viewport coordinates but the signal reports them relative to the
    // tree, so the expected point is mapped through. Arguments 2 and 3 are x and y; argument 0 is
    // the button, 2 for the right one.
    const QPoint inTree = tree.viewport()->mapTo(&tree, tree.visualItemRect(b.item()).center());
    EXPECT_EQ(mouseUp.at(0).at(2).toInt(), inTree.x());
    EXPECT_EQ(mouseUp.at(0).at(3).toInt(), inTree.y());

    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {},
                       tree.visualItemRect(b.item()).center());
    EXPECT_EQ(doubleClicked.count(), 1);
}

TEST_F(TreeFixture, ImagesComeFromTheImageListByPosition)
{
    ImageList images;
    // The red level identifies the position: image 27 has red 27 * 8 = 216. The last, 29 * 8 =
    // 232, still fits below 255, so no two images share a colour.
    for (int i = 1; i <= 29; ++i) {
        QPixmap p(16, 16);
        p.fill(QColor(i * 8, 0, 0));
        images.add(QIcon(p));
    }
    EXPECT_TRUE(a.item()->icon(0).isNull());
    // The nodes were given image numbers before there was a list. Setting it has to fill in the
    // icons of existing nodes, and a node added later gets its icon straight away.
    tree.setImageList(&images);
    const auto colour = [](const QIcon& icon) {
        return icon.pixmap(16, 16).toImage().pixelColor(0, 0).red();
    };
    EXPECT_EQ(colour(a.item()->icon(0)), 27 * 8);
    EXPECT_EQ(colour(tree.addNode(QStringLiteral("c"), QStringLiteral("Новый"), 23).item()->icon(0)), 23 * 8);
    EXPECT_TRUE(b.item()->icon(0).isNull()); // image 0: none
    EXPECT_EQ(a.image(), 27);
}

TEST(SimpleTree, ClicksNotifyButSelectingFromTheProgramDoesNot)
{
    SimpleTree tree;
    tree.resize(300, 300);
    const TreeNode first = tree.addNode(QStringLiteral("lst1"), QStringLiteral("Первая база"));
    const TreeNode second = tree.addNode(QStringLiteral("lst2"), QStringLiteral("Вторая база"));
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    QSignalSpy clicks(&tree, &SimpleTree::nodeClick);

    // Unlike KeyedTree, where select() notifies, this selection is silent.
    first.select();
    EXPECT_EQ(clicks.count(), 0);

    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {},
                      tree.visualItemRect(second.item()).center());
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).value<TreeNode>(), second);

    // Moving the selection with the keyboard counts as a click: Up goes from the second node to
    // the first and notifies with it.
    QTest::keyClick(&tree, Qt::Key_Up);
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks.at(1).at(0).value<TreeNode>(), first);
}

TEST(SimpleTree, SelectionStaysMarkedWithoutFocusWhenNotHidden)
{
    SimpleTree tree;
    EXPECT_TRUE(tree.hideSelection());
    tree.setHideSelection(false);
    EXPECT_FALSE(tree.hideSelection());
    // The selection stays visible without focus because the inactive highlight colour is made
    // equal to the active one.
    EXPECT_EQ(tree.palette().color(QPalette::Inactive, QPalette::Highlight),
              tree.palette().color(QPalette::Active, QPalette::Highlight));
}
