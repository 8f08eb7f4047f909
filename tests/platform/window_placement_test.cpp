/*
 * Checks how WindowPlacement restores a window's size, position and state from the settings and
 * writes them back when the window changes. Settings hold twips and Qt works in pixels, 15 twips
 * to one, so the tests convert between the two. Most of them store values, open an MDI child
 * through the fixture, let queued events finish and then compare both the geometry and the
 * section. Two rules recur: opening writes nothing, and a later resize writes unless Form_Loading
 * is set. WindowStateKey decides whether the state is read, written or left alone.
 */
#include "common/errors.h"
#include "config/settings_store.h"
#include "fault_fixture.h"
#include "platform/form_loading.h"
#include "platform/window_placement.h"
#include "tarvil_test.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <map>

namespace {

const QString kSection = QStringLiteral("Меню");
// stored and clearSection look at these five names only, so any other key in the section goes
// unnoticed.
const QStringList kKeys = {QStringLiteral("Height"), QStringLiteral("Width"), QStringLiteral("Top"), QStringLiteral("Left"), QStringLiteral("WindowState")};

using Stored = std::map<QString, QString>;

void store(const QString& section, const Stored& values)
{
    for (const auto& [key, value] : values)
        saveSettingByName(section, key, value);
}

// What the section holds now, for the placement keys.
Stored stored(const QString& section)
{
    // A key that is absent stays out of the map, which keeps "never written" apart from "written
    // as empty"; an empty map means that nothing was written.
    Stored out;
    for (const QString& key : kKeys) {
        if (hasSetting(section, key))
            out[key] = getSetting(section, key, QString());
    }
    return out;
}

void clearSection(const QString& section)
{
    for (const QString& key : kKeys) {
        if (hasSetting(section, key))
            delSetting(section, key);
    }
}

// Lets Qt finish what it queues while a window is shown.
void settle()
{
    QTest::qWait(30);
}

// Each test gets a shown MDI area of 900 × 700, large enough for the normal sizes used here. Child
// windows are opened in it through open().
class PlacementTest : public TarvilTest {
protected:
    void SetUp() override
    {
        TarvilTest::SetUp();
        area_.resize(900, 700);
        area_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area_));
    }

    // Opens a child window the way the main window does.
    QMdiSubWindow* open(WindowStateKey state)
    {
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        layout->addWidget(new QTreeWidget);
        // The placement is attached while the content has no sub-window yet; the stored geometry
        // then shows up on the sub-window that addSubWindow creates around it.
        WindowPlacement::ofMdiChild(content, {kSection, state});
        QMdiSubWindow* sub = area_.addSubWindow(content);
        sub->show();
        settle();
        return sub;
    }

    QMdiArea area_;
};

} // namespace

TEST_F(PlacementTest, StoredStatesGiveTheGeometryAndOpeningWritesNothing)
{
    // At 15 twips to a pixel, 5655 / 15 = 377 and 4755 / 15 = 317.
    const QRect byDefault(0, 0, 377, 317); // 5655 × 4755 twips at 0, 0
    // values is the section before opening. normal is the geometry expected when not maximised;
    // for a maximised case it is checked after showNormal.
    struct Case {
        const char* name;
        WindowStateKey state;
        Stored values;
        QRect normal;
        bool maximised;
    };
    // In the "numbers" case Left 150, Top 300, Width 7500 and Height 6000 divide by 15 to give
    // QRect(10, 20, 500, 400). A comma is read as the decimal sign, so 6000,4 still gives 400
    // pixels, while "1.5" with a point is no number and falls back to the default. Each key falls
    // back alone: a bad Width beside Height 6000 gives 377 × 400. Stored state 2 means maximised,
    // and 1 also opens maximised.
    const Case cases[] = {
        {"nothing stored", WindowStateKey::ReadAndWritten, {}, byDefault, false},
        {"numbers", WindowStateKey::ReadAndWritten,
         {{QStringLiteral("Height"), QStringLiteral("6000")}, {QStringLiteral("Width"), QStringLiteral("7500")}, {QStringLiteral("Top"), QStringLiteral("300")}, {QStringLiteral("Left"), QStringLiteral("150")},
          {QStringLiteral("WindowState"), QStringLiteral("0")}},
         QRect(10, 20, 500, 400), false},
        {"decimal comma", WindowStateKey::None, {{QStringLiteral("Height"), QStringLiteral("6000,4")}, {QStringLiteral("Width"), QStringLiteral("7500,4")}},
         QRect(0, 0, 500, 400), false},
        {"non-numbers give each key's default", WindowStateKey::ReadAndWritten,
         {{QStringLiteral("Height"), QStringLiteral("abc")}, {QStringLiteral("Width"), QStringLiteral("")}, {QStringLiteral("Top"), QStringLiteral("1.5")}, {QStringLiteral("Left"), QStringLiteral("x")}, {QStringLiteral("WindowState"), QStringLiteral("да")}},
         byDefault, false},
        {"sizes not above 0", WindowStateKey::None, {{QStringLiteral("Height"), QStringLiteral("0")}, {QStringLiteral("Width"), QStringLiteral("-300")}}, byDefault,
         false},
        {"one key not a number", WindowStateKey::None, {{QStringLiteral("Height"), QStringLiteral("6000")}, {QStringLiteral("Width"), QStringLiteral("широко")}},
         QRect(0, 0, 377, 400), false},
        {"maximised", WindowStateKey::ReadAndWritten,
         {{QStringLiteral("Height"), QStringLiteral("6000")}, {QStringLiteral("Width"), QStringLiteral("7500")}, {QStringLiteral("WindowState"), QStringLiteral("2")}}, QRect(0, 0, 500, 400),
         true},
        {"closed minimised opens maximised", WindowStateKey::ReadAndWritten,
         {{QStringLiteral("WindowState"), QStringLiteral("1")}}, byDefault, true},
        {"a window that does not read its state", WindowStateKey::Written,
         {{QStringLiteral("WindowState"), QStringLiteral("2")}}, byDefault, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // store only overwrites the keys it is given, so values left by the previous case would
        // otherwise leak into this one.
        clearSection(kSection);
        store(kSection, c.values);

        QMdiSubWindow* sub = open(c.state);
        EXPECT_EQ(sub->isMaximized(), c.maximised);
        if (c.maximised) {
            EXPECT_EQ(sub->geometry(), area_.viewport()->rect());
            // The section is compared before showNormal, because a change of size after opening is
            // written.
            EXPECT_EQ(stored(kSection), c.values);
            sub->showNormal();
            settle();
        } else {
            EXPECT_EQ(stored(kSection), c.values);
        }
        EXPECT_EQ(sub->geometry(), c.normal);
        // The window has to go before the next case: the area would maximise a new window if the
        // active one were maximised.
        delete sub;
    }
}

// The MDI area maximises a window opened while the active one is maximised: the
// stored placement is the one it returns to, and opening still writes nothing.
TEST_F(PlacementTest, AWindowOpenedWhileAnotherIsMaximisedKeepsItsPlacementForLater)
{
    // This window has no placement attached, so it writes nothing itself; it only has to be active
    // and maximised when the next one opens.
    QMdiSubWindow* other = area_.addSubWindow(new QWidget);
    other->showMaximized();
    settle();
    const Stored values{{QStringLiteral("Height"), QStringLiteral("6000")}, {QStringLiteral("Width"), QStringLiteral("7500")}, {QStringLiteral("Top"), QStringLiteral("300")}, {QStringLiteral("Left"), QStringLiteral("150")}};
    store(kSection, values);

    // With None the stored state plays no part, so the maximising seen here comes from the area
    // alone.
    QMdiSubWindow* sub = open(WindowStateKey::None);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(sub->geometry(), area_.viewport()->rect());
    EXPECT_EQ(stored(kSection), values);
    sub->showNormal();
    EXPECT_EQ(sub->geometry(), QRect(10, 20, 500, 400));
}

TEST_F(PlacementTest, ResizingAfterOpeningWritesThePlacementInTwips)
{
    QMdiSubWindow* sub = open(WindowStateKey::ReadAndWritten);
    // The move is not written by itself, but the next resize stores the position along with the
    // size: 30 * 15 = 450 for Left and 45 * 15 = 675 for Top.
    sub->move(30, 45);
    EXPECT_TRUE(stored(kSection).empty()) << "a move alone writes nothing";

    sub->resize(600, 450);
    // Given the content widget, outerSizeTwips measures the sub-window around it: 600 * 15 = 9000
    // and 450 * 15 = 6750.
    EXPECT_EQ(outerSizeTwips(sub->widget()), QSize(9000, 6750));
    const Stored normal = {
        {QStringLiteral("Height"), QStringLiteral("6750")}, {QStringLiteral("Width"), QStringLiteral("9000")}, {QStringLiteral("Top"), QStringLiteral("675")}, {QStringLiteral("Left"), QStringLiteral("450")}, {QStringLiteral("WindowState"), QStringLiteral("0")}};
    EXPECT_EQ(stored(kSection), normal);

    sub->showMaximized();
    // A maximised window fills the viewport, so that is the width written, again times 15.
    const QSize full = area_.viewport()->size();
    EXPECT_EQ(stored(kSection).at(QStringLiteral("WindowState")), QStringLiteral("2"));
    EXPECT_EQ(stored(kSection).at(QStringLiteral("Width")), QString::number(full.width() * 15));

    sub->showNormal();
    // Going back to normal writes the earlier size and position again, with state 0.
    EXPECT_EQ(stored(kSection), normal);
    sub->showMinimized();
    Stored minimised = normal;
    // Minimising changes the state alone; the small size of the minimised window must not replace
    // the stored one.
    minimised[QStringLiteral("WindowState")] = QStringLiteral("1");
    EXPECT_EQ(stored(kSection), minimised) << "the normal size is kept";
}

TEST_F(PlacementTest, NothingIsWrittenWhileFormLoadingIsSet)
{
    QMdiSubWindow* sub = open(WindowStateKey::ReadAndWritten);
    {
        // The flag is set only inside these braces, so the resize falls within the scope and the
        // checks after it.
        FormLoadingScope loading;
        sub->resize(600, 450);
    }
    EXPECT_TRUE(stored(kSection).empty());
    EXPECT_FALSE(Form_Loading());

    // A window that keeps no state writes the other four.
    QMdiSubWindow* products = open(WindowStateKey::None);
    // With None there is no WindowState key among the results, and the untouched position is
    // written as 0, 0.
    products->resize(600, 450);
    EXPECT_EQ(stored(kSection), (Stored{{QStringLiteral("Height"), QStringLiteral("6750")}, {QStringLiteral("Width"), QStringLiteral("9000")}, {QStringLiteral("Top"), QStringLiteral("0")},
                                        {QStringLiteral("Left"), QStringLiteral("0")}}));
}

TEST_F(PlacementTest, ARefusedWriteEndsQuietly)
{
    // The same refusal is tried in both modes, and neither may let the error out of the resize or
    // show a box.
    for (bool stop : {false, true}) {
        SCOPED_TRACE(stop ? "stopping at the failed write" : "trying each key");
        // This has to come before the files are made read-only, while the store still accepts
        // writes.
        store(kSection, {{QStringLiteral("Height"), QStringLiteral("6000")}});
        auto* content = new QWidget;
        PlacementKeys keys{kSection, WindowStateKey::Written};
        keys.stopAtFailedWrite = stop;
        WindowPlacement::ofMdiChild(content, keys);
        QMdiSubWindow* sub = area_.addSubWindow(content);
        sub->show();
        settle();
        {
            // The folder is closed as well as the file, since a file can be replaced through a
            // writable folder. Both locks end with this block, so the next round can store its
            // value.
            ReadOnlyFile folder(settingsDir_.path());
            ReadOnlyFile file(settingsDir_.path() + QStringLiteral("/Велунта.ini"));
            // Proves that writes really are refused; without it the next check would pass even if
            // the resize had been stored.
            ASSERT_THROW(saveSettingByName(kSection, QStringLiteral("probe"), QStringLiteral("1")), AppError) << "the store must refuse";
            EXPECT_NO_THROW(sub->resize(600, 450));
        }
        EXPECT_TRUE(sink_.records().empty());
        delete sub;
    }
}

TEST_F(PlacementTest, TopLevelWindowIsPlacedOnTheScreen)
{
    const QString section = QStringLiteral("Поставка продуктов");
    // Top 1500 / 15 = 100 and Left 750 / 15 = 50. Height and Width are absent, so the size is the
    // default 377 × 317.
    store(section, {{QStringLiteral("Top"), QStringLiteral("1500")}, {QStringLiteral("Left"), QStringLiteral("750")}, {QStringLiteral("WindowState"), QStringLiteral("2")}});
    QWidget window;
    // For a top-level window size and position are set at once, so they can be checked before it
    // is shown.
    WindowPlacement::ofTopLevel(&window, {section, WindowStateKey::Written});
    EXPECT_EQ(window.size(), QSize(377, 317));
    EXPECT_EQ(window.pos(), QPoint(50, 100));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    settle();
    EXPECT_FALSE(window.isMaximized()) << "its state is written, never read";
    EXPECT_EQ(stored(section).at(QStringLiteral("WindowState")), QStringLiteral("2")) << "opening writes nothing";

    // The resize rewrites all five keys: 400 * 15 = 6000 and 300 * 15 = 4500, the position
    // unchanged, and the stored state 2 replaced by 0.
    window.resize(400, 300);
    EXPECT_EQ(stored(section), (Stored{{QStringLiteral("Height"), QStringLiteral("4500")}, {QStringLiteral("Width"), QStringLiteral("6000")}, {QStringLiteral("Top"), QStringLiteral("1500")},
                                       {QStringLiteral("Left"), QStringLiteral("750")}, {QStringLiteral("WindowState"), QStringLiteral("0")}}));
}

TEST(FormLoading, TheScopeClearsTheFlagAlsoWhenTheLoadThrows)
{
    EXPECT_FALSE(Form_Loading());
    try {
        FormLoadingScope loading;
        EXPECT_TRUE(Form_Loading());
        // Leaving the block by an exception still destroys the scope object, and that is what
        // clears the flag.
        throw AppError(5, QStringLiteral("load failed"));
    } catch (const AppError&) {
    }
    EXPECT_FALSE(Form_Loading());
}

TEST_F(PlacementTest, AMaximisedWindowStaysStoredMaximisedWhenTheMainWindowIsResized)
{
    QMdiSubWindow* sub = open(WindowStateKey::ReadAndWritten);
    sub->showMaximized();
    ASSERT_EQ(stored(kSection).at(QStringLiteral("WindowState")), QStringLiteral("2"));
    // One size is smaller and one larger than the area's first 900 × 700. The maximised child is
    // resized with the area and its new width is written, but that must not turn the stored state
    // back to normal.
    for (const QSize size : {QSize(600, 450), QSize(1000, 800)}) {
        area_.resize(size);
        settle();
        EXPECT_TRUE(sub->isMaximized());
        EXPECT_EQ(stored(kSection).at(QStringLiteral("WindowState")), QStringLiteral("2"));
        EXPECT_EQ(stored(kSection).at(QStringLiteral("Width")), QString::number(area_.viewport()->width() * 15));
    }
}
