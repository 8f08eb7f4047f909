#include "common/errors.h"
#include "common/guard.h"
#include "platform/grid.h"
#include "platform/guarded_connect.h"
#include "platform/key_codes.h"
#include "platform/keyed_tree.h"
#include "tarvil_test.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <stdexcept>

namespace {

class GuardedConnectTest : public TarvilTest {};

// A stop of the kind a logic file throws to end its own work.
struct LocalStop : OperationCancelled {};

struct Throw {
    const char* what;
    std::function<void()> raise;
    QStringList boxes;
};

// A grid host whose begin or end of an edit fails.
class FailingHost : public GridEditHost {
public:
    explicit FailingHost(QLineEdit* editor) : editor_(editor) {}
    CellEditor cellEditor(int, int, int) override
    {
        if (failBegin_)
            throw AppError(3, QStringLiteral("нет редактора"));
        return {editor_};
    }
    bool endEdit(int, int) override { throw AppError(4, QStringLiteral("не сохранено")); }
    bool failBegin_ = false;

private:
    QLineEdit* editor_;
};

} // namespace

// An error thrown from a connected handler shows at most one box for the
// event, ends the handler there, and the next click runs it again.
TEST_F(GuardedConnectTest, AnErrorOfAHandlerShowsOneBoxAndTheProgramGoesOn)
{
    const Throw cases[] = {
        {"AppError", [] { throw AppError(5, QStringLiteral("Неверный вызов процедуры")); },
         {QStringLiteral("Ошибка выполнения 5:\nНеверный вызов процедуры")}},
        {"local stop", [] { throw LocalStop(); }, {}},
        {"std::exception", [] { throw std::runtime_error("нет памяти"); },
         {QStringLiteral("Ошибка выполнения 0:\nнет памяти")}},
    };
    for (const Throw& c : cases) {
        SCOPED_TRACE(c.what);
        sink_.clear();
        QPushButton button;
        int runs = 0;
        int finished = 0;
        connectGuarded(&button, &QPushButton::clicked, &button, [&] {
            ++runs;
            c.raise();
            ++finished;
        });
        button.click();
        EXPECT_EQ(sink_.texts(), c.boxes);
        button.click();
        EXPECT_EQ(runs, 2);
        EXPECT_EQ(finished, 0);
        EXPECT_EQ(sink_.records().size(), 2 * c.boxes.size());
    }
}

// A handler takes the leading arguments it wants; one it changes through a
// reference reaches the sender, as the key handlers that drop a key need.
TEST_F(GuardedConnectTest, HandlersTakeLeadingArgumentsAndChangeThoseGivenByReference)
{
    KeyedTree tree;
    int seen = 0;
    connectGuarded(&tree, &KeyedTree::keyDown, &tree, [](int& keyCode) { keyCode = 0; });
    connectGuarded(&tree, &KeyedTree::keyDown, &tree, [&] { ++seen; });
    int keyCode = KeyCode::Delete;
    Q_EMIT tree.keyDown(keyCode, 1);
    EXPECT_EQ(keyCode, 0);
    EXPECT_EQ(seen, 1);

    // A member function of the receiver, with fewer arguments than the signal.
    QPushButton button;
    QWidget window;
    window.show();
    connectGuarded(&button, &QPushButton::clicked, &window, &QWidget::hide);
    button.click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(sink_.records().empty());
}

// The grid calls its host's edit hooks inside the guard too: a failure shows
// its one box, a failed end closes the edit, and the grid edits on.
TEST_F(GuardedConnectTest, AFailingEditHookOfAGridShowsOneBoxAndTheGridGoesOn)
{
    QWidget window;
    auto* grid = new Grid(&window);
    grid->resize(300, 200);
    GridColumnSpec column;
    column.key = QStringLiteral("a");
    column.caption = column.key;
    column.width = 100;
    grid->addColumn(column);
    grid->addRow();
    grid->setEditable(true);
    auto* editor = new QLineEdit(&window);
    editor->hide();
    FailingHost host(editor);
    grid->setEditHost(&host);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    host.failBegin_ = true;
    EXPECT_FALSE(grid->startEdit(1, 1));
    EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("Ошибка выполнения 3:\nнет редактора")});

    sink_.clear();
    host.failBegin_ = false;
    ASSERT_TRUE(grid->startEdit(1, 1));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("Ошибка выполнения 4:\nне сохранено")});
    EXPECT_FALSE(grid->inEdit());
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(grid->startEdit(1, 1));
}
