/*
 * Checks the helper that window tests use to open windows, by menu item or by name, and to reach
 * their controls. Before each test a small frmMenu with two line edits is registered. Failures are
 * compared as whole texts for the most part, so rewording a helper's message breaks these tests.
 */
#include "empty_bases_test.h"
#include "window_test.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

class WindowTestHelper : public WindowTest<EmptyBasesTest> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        registerWindow(QStringLiteral("frmMenu"), [](mdiMain&) {
            auto w = std::make_unique<QWidget>();
            (new QLineEdit(w.get()))->setObjectName(QStringLiteral("txtProbe"));
            (new QLineEdit(w.get()))->setObjectName(QStringLiteral("txtAnother"));
            return w;
        });
    }

    // Turns an expected WindowTestFailure into its text, so that it can be compared like a value.
    // An exception of another type passes through and fails the test.
    template <class F>
    static std::string failureOf(F&& f)
    {
        try {
            f();
        } catch (const WindowTestFailure& e) {
            return e.what();
        }
        return "no failure";
    }
};

} // namespace

TEST_F(WindowTestHelper, OpensAWindowByItsMenuItemOrNameAndFindsItsControls)
{
    QWidget& byItem = openWindow(QStringLiteral("menu"));
    EXPECT_EQ(byItem.objectName(), QStringLiteral("frmMenu"));
    EXPECT_EQ(&openNamed(QStringLiteral("frmMenu")), &byItem);
    EXPECT_EQ(control<QLineEdit>(byItem, QStringLiteral("txtProbe")).objectName(), QStringLiteral("txtProbe"));

    // The message lists only controls of the class asked for, which is why the QComboBox case
    // below reports none although two line edits exist.
    EXPECT_EQ(failureOf([&] { control<QLineEdit>(byItem, QStringLiteral("txtNone")); }),
              "no QLineEdit \"txtNone\" in frmMenu; it holds: txtAnother, txtProbe");
    EXPECT_EQ(failureOf([&] { control<QComboBox>(byItem, QStringLiteral("txtProbe")); }),
              "no QComboBox \"txtProbe\" in frmMenu; it holds: none");
    EXPECT_EQ(failureOf([&] { openWindow<QComboBox>(QStringLiteral("menu")); }), "frmMenu is no QComboBox");
}

TEST_F(WindowTestHelper, AnItemWithoutAWindowOrAMissingItemFailsClearly)
{
    // An empty builder counts as no line in the window table, for the menu item and for the name
    // alike.
    registerWindow(QStringLiteral("frmProdNew"), {});
    EXPECT_EQ(failureOf([&] { openWindow(QStringLiteral("base_prod")); }),
              "menu item \"base_prod\" is disabled: its window has no line in the window table");
    EXPECT_EQ(failureOf([&] { openNamed(QStringLiteral("frmProdNew")); }),
              "frmProdNew has no line in the window table");
    EXPECT_NE(failureOf([&] { openWindow(QStringLiteral("nosuch")); }).find("no menu item \"nosuch\"; the items: "),
              std::string::npos);
}
