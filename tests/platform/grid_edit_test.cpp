#include "platform/grid.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A window with a two-column grid, a text editor for its cells and a button to
// leave to; the host records what the grid asks of it.
class GridEditTest : public ::testing::Test, public GridEditHost {
protected:
    void SetUp() override
    {
        window.resize(400, 300);
        grid = new Grid(&window);
        grid->setGeometry(20, 30, 300, 200);
        for (const char* key : {"a", "b"}) {
            GridColumnSpec c;
            c.key = QString::fromLatin1(key);
            c.caption = c.key;
            c.width = 100;
            grid->addColumn(c);
        }
        grid->addRow();
        grid->addRow();
        grid->setCellValue(2, 2, QStringLiteral("7"));
        grid->setEditable(true);
        grid->setEditHost(this);
        editor = new QLineEdit(&window);
        editor->hide();
        other = new QPushButton(QStringLiteral("other"), &window);
        other->setGeometry(330, 30, 60, 25);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        grid->selectCell(2, 2);
        grid->table()->setFocus();
    }

    CellEditor cellEditor(int row, int column, int charCode) override
    {
        begun.push_back({row, column, charCode});
        if (refuse)
            return {};
        editor->setText(grid->cellText(row, column));
        return {editor, decimal};
    }
    bool editorKeyPasses(int, int, int charCode) override
    {
        keys.push_back(charCode);
        return charCode != 'x';
    }
    bool endEdit(int row, int column) override
    {
        ended.push_back(editor->text());
        if (onEnd)
            onEnd();
        if (stay)
            return false;
        grid->setCellValue(row, column, editor->text());
        return true;
    }
    void editClosed() override { ++closed; }

    // Starts an edit of cell (2, 2) with F2.
    void edit()
    {
        grid->table()->setFocus();
        QTest::keyClick(grid->table(), Qt::Key_F2);
        ASSERT_TRUE(grid->inEdit());
        ASSERT_TRUE(editor->hasFocus());
        editor->selectAll();
    }

    QWidget window;
    Grid* grid = nullptr;
    QLineEdit* editor = nullptr;
    QPushButton* other = nullptr;
    bool refuse = false;
    bool decimal = false;
    bool stay = false;
    std::function<void()> onEnd;
    std::vector<std::vector<int>> begun;
    std::vector<int> keys;
    QStringList ended;
    int closed = 0;
};

} // namespace

TEST_F(GridEditTest, TheHostGivesOrRefusesTheEditorThatTheGridPlacesOverTheCell)
{
    refuse = true;
    QTest::keyClick(grid->table(), Qt::Key_F2);
    EXPECT_FALSE(grid->inEdit());
    EXPECT_FALSE(editor->isVisible());

    refuse = false;
    QTest::keyClick(grid->table(), Qt::Key_5); // the key starts the edit and is not typed
    ASSERT_TRUE(grid->inEdit());
    EXPECT_EQ(begun, (std::vector<std::vector<int>>{{2, 2, 0}, {2, 2, '5'}}));
    EXPECT_EQ(editor->text(), QStringLiteral("7"));
    EXPECT_EQ(grid->editor(), editor);
    EXPECT_TRUE(editor->hasFocus());
    // 10 twips in from the cell's corner and one pixel lower, 10 twips larger.
    const QRect cell = grid->cellRect(2, 2).translated(grid->pos());
    EXPECT_EQ(editor->geometry(), QRect(cell.x() + 1, cell.y() + 2, cell.width() + 1, cell.height() + 1));

    // Only one edit at a time.
    EXPECT_FALSE(grid->startEdit(1, 1));
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(grid->inEdit());
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(grid->table()->hasFocus());
    EXPECT_TRUE(ended.isEmpty());
    EXPECT_EQ(closed, 1);
}

TEST_F(GridEditTest, EveryWayOfLeavingEndsTheEditAsEnterDoesAndEscAloneCancels)
{
    QWidget another;
    auto* anotherBox = new QLineEdit(&another);
    const struct {
        const char* how;
        std::function<void()> leave;
        bool stored;
    } cases[] = {
        {"Enter", [&] { QTest::keyClick(editor, Qt::Key_Return); }, true},
        {"Tab", [&] { QTest::keyClick(editor, Qt::Key_Tab); }, true},
        {"click", [&] { QTest::mouseClick(other, Qt::LeftButton); }, true},
        {"another cell", [&] { grid->selectCell(1, 1); }, true},
        {"another window",
         [&] {
             another.show();
             another.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&another));
             anotherBox->setFocus();
         },
         true},
        {"closing", [&] { window.close(); }, true},
        {"Esc", [&] { QTest::keyClick(editor, Qt::Key_Escape); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        grid->selectCell(2, 2);
        ended.clear();
        closed = 0;
        edit();
        QTest::keyClicks(editor, QStringLiteral("12"));
        c.leave();
        EXPECT_FALSE(grid->inEdit());
        EXPECT_FALSE(editor->isVisible());
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(ended, c.stored ? QStringList{QStringLiteral("12")} : QStringList{});
        EXPECT_EQ(grid->cellText(2, 2), c.stored ? QStringLiteral("12") : QStringLiteral("7"));
        grid->setCellValue(2, 2, QStringLiteral("7"));
        another.hide();
    }
}

TEST_F(GridEditTest, AnEditTheHostKeepsGoingStaysOpenUntilItsEditorIsLeft)
{
    stay = true;
    edit();
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(grid->inEdit());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(closed, 0);

    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(ended.size(), 2);
    EXPECT_FALSE(grid->inEdit());
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(other->hasFocus());
}

// A box shown while the edit ends takes the focus: that is no second leaving.
TEST_F(GridEditTest, TheFocusTakenWhileTheEditEndsEndsNothingMore)
{
    onEnd = [&] { other->setFocus(); };
    edit();
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(ended.size(), 1);
    EXPECT_FALSE(grid->inEdit());
    EXPECT_EQ(closed, 1);
}

TEST_F(GridEditTest, ADecimalEditorEntersThePointAsTheCommaTypedOrPasted)
{
    const struct {
        bool decimal;
        const char* typed;
        const char* pasted;
        const char* expected;
    } cases[] = {
        {true, "1.5x", "2.25", "1,52,25"},
        {false, "1.5x", "2.25", "1.52.25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.decimal);
        decimal = c.decimal;
        keys.clear();
        edit();
        editor->clear();
        QTest::keyClicks(editor, QString::fromLatin1(c.typed));
        QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        editor->paste();
        EXPECT_EQ(editor->text(), QString::fromLatin1(c.expected));
        EXPECT_EQ(keys, (std::vector<int>{'1', c.decimal ? ',' : '.', '5', 'x'}));
        QTest::keyClick(editor, Qt::Key_Escape);
    }
}
