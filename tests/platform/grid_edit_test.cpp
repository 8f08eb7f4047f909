/*
 * Drives in-cell editing of the grid with simulated keys, clicks, pastes and focus changes, the
 * fixture itself being the grid's edit host. The grid asks the host for an editor, offers it typed
 * characters, has it take the text when the edit ends and tells it when the edit is over. The host
 * logs these calls, and the tests compare the logs with what the cell and the editor show. Flags
 * and a callback decide how the host answers, so a test sets them before the step they affect.
 */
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
        window_.resize(400, 300);
        grid_ = new Grid(&window_);
        grid_->setGeometry(20, 30, 300, 200);
        for (QStringView key : {u"a", u"b"}) {
            GridColumnSpec c;
            c.key = key.toString();
            c.caption = c.key;
            c.width = 100;
            grid_->addColumn(c);
        }
        grid_->addRow();
        grid_->addRow();
        // The 7 is the starting text that a refused or cancelled edit has to leave in the cell.
        grid_->setCellValue(2, 2, QStringLiteral("7"));
        grid_->setEditable(true);
        grid_->setEditHost(this);
        // The editor is a child of the window, not of the grid, so its geometry is in window
        // coordinates and a placement test must add the grid's position.
        editor_ = new QLineEdit(&window_);
        editor_->hide();
        other_ = new QPushButton(QStringLiteral("other"), &window_);
        other_->setGeometry(330, 30, 60, 25);
        window_.show();
        window_.activateWindow();
        // Focus reaches a widget only in the active window, so this wait has to come before the
        // table is focused.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        grid_->selectCell(2, 2);
        grid_->table()->setFocus();
    }

    CellEditor cellEditor(int row, int column, int charCode) override
    {
        // Logged before the refusal, so a request that is turned down counts too. An empty
        // CellEditor is the refusal.
        begun_.push_back({row, column, charCode});
        if (refuse_)
            return {};
        editor_->setText(grid_->cellText(row, column));
        return {editor_, decimal_};
    }
    // Gets the character after the grid has replaced a decimal point, and keeps an x out of the
    // editor by returning false.
    bool editorKeyPasses(int, int, int charCode) override
    {
        keys_.push_back(charCode);
        return charCode != 'x';
    }
    bool endEdit(int row, int column) override
    {
        // Logged before the callback runs and before the answer is known, so a repeated or nested
        // ending shows up as an extra entry.
        ended_.push_back(editor_->text());
        if (onEnd_)
            onEnd_();
        // False means the text is not accepted: the cell keeps its value and the grid may leave
        // the edit open.
        if (stay_)
            return false;
        grid_->setCellValue(row, column, editor_->text());
        return true;
    }
    void editClosed() override { ++closed_; }

    // Starts an edit of cell (2, 2) with F2.
    void edit()
    {
        grid_->table()->setFocus();
        QTest::keyClick(grid_->table(), Qt::Key_F2);
        ASSERT_TRUE(grid_->inEdit());
        ASSERT_TRUE(editor_->hasFocus());
        // With the old text selected, typing 12 over 7 gives 12 and not 712.
        editor_->selectAll();
    }

    QWidget window_;
    Grid* grid_ = nullptr;
    QLineEdit* editor_ = nullptr;
    QPushButton* other_ = nullptr;
    bool refuse_ = false;
    bool decimal_ = false;
    bool stay_ = false;
    std::function<void()> onEnd_;
    std::vector<std::vector<int>> begun_;
    std::vector<int> keys_;
    QStringList ended_;
    int closed_ = 0;
};

} // namespace

TEST_F(GridEditTest, TheHostGivesOrRefusesTheEditorThatTheGridPlacesOverTheCell)
{
    refuse_ = true;
    QTest::keyClick(grid_->table(), Qt::Key_F2);
    EXPECT_FALSE(grid_->inEdit());
    EXPECT_FALSE(editor_->isVisible());

    refuse_ = false;
    QTest::keyClick(grid_->table(), Qt::Key_5); // the key starts the edit and is not typed
    ASSERT_TRUE(grid_->inEdit());
    // The refused F2 comes first. F2 carries no character and reports 0, while the digit key
    // reports its own code.
    EXPECT_EQ(begun_, (std::vector<std::vector<int>>{{2, 2, 0}, {2, 2, '5'}}));
    EXPECT_EQ(editor_->text(), QStringLiteral("7"));
    EXPECT_EQ(grid_->editor(), editor_);
    EXPECT_TRUE(editor_->hasFocus());
    // 10 twips in from the cell's corner and one pixel lower, 10 twips larger.
    const QRect cell = grid_->cellRect(2, 2).translated(grid_->pos());
    // Ten twips come to one pixel here: x moves by 1, y by 1 plus the extra pixel, which makes 2,
    // and both sides grow by 1.
    EXPECT_EQ(editor_->geometry(), QRect(cell.x() + 1, cell.y() + 2, cell.width() + 1, cell.height() + 1));

    // Only one edit at a time.
    EXPECT_FALSE(grid_->startEdit(1, 1));
    QTest::keyClick(editor_, Qt::Key_Escape);
    EXPECT_FALSE(grid_->inEdit());
    EXPECT_FALSE(editor_->isVisible());
    EXPECT_TRUE(grid_->table()->hasFocus());
    // Esc closes the edit without asking endEdit, yet the host still hears of the closing once.
    // The refused start added no closing.
    EXPECT_TRUE(ended_.isEmpty());
    EXPECT_EQ(closed_, 1);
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
        {"Enter", [&] { QTest::keyClick(editor_, Qt::Key_Return); }, true},
        {"Tab", [&] { QTest::keyClick(editor_, Qt::Key_Tab); }, true},
        {"click", [&] { QTest::mouseClick(other_, Qt::LeftButton); }, true},
        {"another cell", [&] { grid_->selectCell(1, 1); }, true},
        {"another window",
         [&] {
             another.show();
             another.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&another));
             anotherBox->setFocus();
         },
         true},
        {"closing", [&] { window_.close(); }, true},
        {"Esc", [&] { QTest::keyClick(editor_, Qt::Key_Escape); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // A case may have closed the window or activated the other one, so each pass shows and
        // activates it again.
        window_.show();
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        grid_->selectCell(2, 2);
        ended_.clear();
        closed_ = 0;
        edit();
        QTest::keyClicks(editor_, QStringLiteral("12"));
        c.leave();
        EXPECT_FALSE(grid_->inEdit());
        EXPECT_FALSE(editor_->isVisible());
        EXPECT_EQ(closed_, 1);
        EXPECT_EQ(ended_, c.stored ? QStringList{QStringLiteral("12")} : QStringList{});
        EXPECT_EQ(grid_->cellText(2, 2), c.stored ? QStringLiteral("12") : QStringLiteral("7"));
        // Puts back the starting text, as the Esc case expects the 7 to survive and not the 12 of
        // an earlier case.
        grid_->setCellValue(2, 2, QStringLiteral("7"));
        another.hide();
    }
}

TEST_F(GridEditTest, AnEditTheHostKeepsGoingStaysOpenUntilItsEditorIsLeft)
{
    stay_ = true;
    edit();
    QTest::keyClick(editor_, Qt::Key_Return);
    EXPECT_TRUE(grid_->inEdit());
    EXPECT_TRUE(editor_->isVisible());
    EXPECT_EQ(closed_, 0);

    QTest::mouseClick(other_, Qt::LeftButton);
    // Enter was refused and left the edit open; the click asks a second time, is refused again,
    // but closes the edit all the same. Hence two endings and one closing.
    EXPECT_EQ(ended_.size(), 2);
    EXPECT_FALSE(grid_->inEdit());
    EXPECT_FALSE(editor_->isVisible());
    EXPECT_EQ(closed_, 1);
    EXPECT_TRUE(other_->hasFocus());
}

// A box shown while the edit ends takes the focus: that is no second leaving.
TEST_F(GridEditTest, TheFocusTakenWhileTheEditEndsEndsNothingMore)
{
    // Runs inside endEdit, while the editor is still open, so the editor loses the focus in the
    // middle of the ending. Were that taken as leaving, a second text would be logged.
    onEnd_ = [&] { other_->setFocus(); };
    edit();
    QTest::keyClick(editor_, Qt::Key_Return);
    EXPECT_EQ(ended_.size(), 1);
    EXPECT_FALSE(grid_->inEdit());
    EXPECT_EQ(closed_, 1);
}

TEST_F(GridEditTest, ADecimalEditorEntersThePointAsTheCommaTypedOrPasted)
{
    // The x is refused, so typing leaves 1,5 or 1.5, and the paste goes in at the cursor behind
    // it: 1,5 and 2,25 make 1,52,25.
    const struct {
        bool decimal;
        QStringView typed;
        QStringView pasted;
        QStringView expected;
    } cases[] = {
        {true, u"1.5x", u"2.25", u"1,52,25"},
        {false, u"1.5x", u"2.25", u"1.52.25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.decimal);
        // cellEditor hands this flag over when the edit starts, so it must be set before edit().
        decimal_ = c.decimal;
        keys_.clear();
        edit();
        editor_->clear();
        QTest::keyClicks(editor_, c.typed.toString());
        QApplication::clipboard()->setText(c.pasted.toString());
        editor_->paste();
        EXPECT_EQ(editor_->text(), c.expected.toString());
        // The refused x is logged as well, but the pasted characters are not: they don't pass
        // through the key check.
        EXPECT_EQ(keys_, (std::vector<int>{'1', c.decimal ? ',' : '.', '5', 'x'}));
        QTest::keyClick(editor_, Qt::Key_Escape);
    }
}
