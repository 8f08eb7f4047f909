#include "common/errors.h"
#include "common/guard.h"
#include "platform/guarded_connect.h"
#include "platform/key_codes.h"
#include "platform/keyed_tree.h"
#include "tarvil_test.h"

#include <QPushButton>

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
        sink.clear();
        QPushButton button;
        int runs = 0;
        int finished = 0;
        connectGuarded(&button, &QPushButton::clicked, &button, [&] {
            ++runs;
            c.raise();
            ++finished;
        });
        button.click();
        EXPECT_EQ(sink.texts(), c.boxes);
        button.click();
        EXPECT_EQ(runs, 2);
        EXPECT_EQ(finished, 0);
        EXPECT_EQ(sink.records().size(), 2 * c.boxes.size());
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
    EXPECT_TRUE(sink.records().empty());
}
