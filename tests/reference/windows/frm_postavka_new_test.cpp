/*
 * Tests the top-level window frmPostavkaNew with a Grid of four columns, above all how its
 * placement and column widths travel to and from the settings store. The fixture owns one window
 * at a time; open() replaces it, which is how the tests check that stored values come back.
 * Placement is stored in units of 15 to the pixel, while column widths are stored as pixels.
 * Opening must write nothing, a resize writes the placement, and dragging a column edge writes
 * that column's width.
 */
#include "reference/windows/frm_postavka_new.h"

#include "config/settings_store.h"
#include "platform/form_loading.h"
#include "platform/grid.h"
#include "fixed_clock.h"
#include "tarvil_test.h"
#include "window_test.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTableWidget>
#include <QTest>

#include <map>
#include <memory>

namespace {

const QStringList kPlacementKeys = {QStringLiteral("Height"), QStringLiteral("Width"), QStringLiteral("Top"), QStringLiteral("Left"), QStringLiteral("WindowState")};
// Listed in column order: the key of column n is at index n - 1, which the drag test relies on.
const QStringList kWidthKeys = {QStringLiteral("ncl1"), QStringLiteral("ncl2"), QStringLiteral("ncl3"), QStringLiteral("ncl4")};

class FrmPostavkaNew : public TarvilTest {
protected:
    void TearDown() override
    {
        // The window must go while the base fixture's environment still stands; left to the
        // member's destructor, it would outlive TarvilTest::TearDown().
        window_.reset();
        TarvilTest::TearDown();
    }

    static void store(const std::map<QString, QString>& values)
    {
        for (const auto& [key, value] : values)
            saveSettingByName(frmPostavkaNew::kSection, key, value);
    }

    static QString stored(const QString& key)
    {
        // The fallback text tells a key that is absent from one stored with an empty value.
        return getSetting(frmPostavkaNew::kSection, key, QStringLiteral("<none>"));
    }

    // Shown and past its opening, as the user first sees it.
    frmPostavkaNew& open()
    {
        // make_unique() builds the new window before the assignment destroys the old one, so
        // without this reset two would exist for a moment. References from an earlier open() are
        // invalid from here on.
        window_.reset();
        window_ = std::make_unique<frmPostavkaNew>();
        window_->show();
        // An ASSERT macro returns without a value, so it can't be used in a function that returns
        // a reference; a failure here is recorded and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        QTest::qWait(20);
        return *window_;
    }

    // Needs an earlier open(), as window_ is dereferenced without a check.
    Grid& grid() const { return control<Grid>(*window_, QStringLiteral("sgrNakl")); }

    std::vector<int> widths() const
    {
        std::vector<int> w;
        // Grid counts columns from 1, unlike the Qt header used in dragColumnEdge().
        for (int c = 1; c <= grid().columnCount(); ++c)
            w.push_back(grid().columnWidth(c));
        return w;
    }

    // Drags the right edge of column n's header by dx pixels.
    void dragColumnEdge(int column, int dx) const
    {
        QHeaderView* header = grid().table()->horizontalHeader();
        // The last pixel of the section, where the header offers its resize handle. With widths
        // 200 and 50 and no scrolling, column 1 gives 199 and column 2 gives 200 + 50 - 1 = 249.
        const int edge = header->sectionViewportPosition(column - 1) + header->sectionSize(column - 1) - 1;
        const QPoint from(edge, header->height() / 2);
        QTest::mousePress(header->viewport(), Qt::LeftButton, Qt::NoModifier, from);
        // The drag goes in two moves, half way and then the full distance, with the button held
        // between press and release.
        QTest::mouseMove(header->viewport(), from + QPoint(dx / 2, 0));
        QTest::mouseMove(header->viewport(), from + QPoint(dx, 0));
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier, from + QPoint(dx, 0));
    }

    std::unique_ptr<frmPostavkaNew> window_;
};

} // namespace

TEST_F(FrmPostavkaNew, ControlsCarryTheirNamesTextsAndPlaces)
{
    const QDate day(2027, 3, 5);
    // Has to be set before open(), since the date box takes its day from the clock while the
    // window opens.
    const FixedClock clock(day);
    frmPostavkaNew& w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Поставка продуктов"));
    EXPECT_TRUE(w.isWindow());
    EXPECT_EQ(w.parentWidget(), nullptr);

    const std::pair<QStringView, QString> labels[] = {
        {u"Label1", QStringLiteral("Накладная №")}, {u"Label5", QStringLiteral("/")}, {u"Label3", QStringLiteral("от")},
        {u"Label2", QStringLiteral("Поставщик")}, {u"Label4", QStringLiteral("Накладная")}};
    for (const auto& [name, text] : labels)
        EXPECT_EQ(control<QLabel>(w, name.toString()).text(), text) << name.toString().toStdString();

    QLineEdit& number = control<QLineEdit>(w, QStringLiteral("txtNumNak"));
    EXPECT_FALSE(number.isEnabled());
    // The mask removes the vertical flags, so only the horizontal alignment is compared.
    EXPECT_EQ(number.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(number.geometry(), QRect(80, 8, 41, 19));
    EXPECT_TRUE(control<QLineEdit>(w, QStringLiteral("txtSubNumNak")).isEnabled());
    QDateEdit& date = control<QDateEdit>(w, QStringLiteral("dtpDate"));
    EXPECT_TRUE(date.calendarPopup());
    EXPECT_EQ(date.date(), day);
    QComboBox& seller = control<QComboBox>(w, QStringLiteral("cboSeller"));
    EXPECT_TRUE(seller.isEditable());
    // "Combo1" is text in the edit field, not an entry: the list itself is empty.
    EXPECT_EQ(seller.currentText(), QStringLiteral("Combo1"));
    EXPECT_EQ(seller.count(), 0);
    EXPECT_EQ(grid().geometry(), QRect(8, 64, 417, 209));
    EXPECT_EQ(grid().font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(grid().font().pointSizeF(), 8.25);

    // Stops the test on a wrong count, so the loop below doesn't ask for columns that aren't
    // there.
    ASSERT_EQ(grid().columnCount(), 4);
    const std::pair<QString, QString> columns[] = {
        {QStringLiteral("pro01"), QStringLiteral("Продукт")}, {QStringLiteral("prc01"), QStringLiteral("Цена за 1 ед.")},
        {QStringLiteral("kol01"), QStringLiteral("Количество")}, {QStringLiteral("nac01"), QStringLiteral("Наценка, %")}};
    for (int c = 1; c <= 4; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(grid().columnKey(c), columns[c - 1].first);
        EXPECT_EQ(grid().columnCaption(c), columns[c - 1].second);
        EXPECT_EQ(grid().columnAlignment(c), 2);
        EXPECT_EQ(grid().columnIconIndex(c), -1);
        EXPECT_TRUE(grid().columnVisible(c));
        EXPECT_FALSE(grid().columnFixedWidth(c));
    }
    EXPECT_EQ(grid().rowCount(), 0);
}

TEST_F(FrmPostavkaNew, OpensAtTheStoredPlacementAndWidthsOrTheirDefaults)
{
    struct Case {
        const char* name;
        std::map<QString, QString> stored;
        QRect geometry; // pixels
        std::vector<int> widths;
    };
    // Geometry is left, top, width, height, each the stored value divided by 15: 3000, 1500, 7500
    // and 6000 give 200, 100, 500 and 400, and "4800,6" gives 320. Widths are taken undivided, so
    // "80" is 80 pixels. Each key falls back by itself: texts, zero and negative sizes, and a
    // width of "0,4", which rounds to zero, yield the default.
    const Case cases[] = {
        {"nothing stored", {}, {0, 0, 377, 317}, {200, 50, 50, 50}},
        {"all four and some widths",
         {{QStringLiteral("Height"), QStringLiteral("6000")}, {QStringLiteral("Width"), QStringLiteral("7500")}, {QStringLiteral("Top"), QStringLiteral("1500")}, {QStringLiteral("Left"), QStringLiteral("3000")},
          {QStringLiteral("ncl2"), QStringLiteral("80")}, {QStringLiteral("ncl4"), QStringLiteral("120")}},
         {200, 100, 500, 400},
         {200, 80, 50, 120}},
        {"height with a decimal comma", {{QStringLiteral("Height"), QStringLiteral("4800,6")}}, {0, 0, 377, 320}, {200, 50, 50, 50}},
        {"non-numbers",
         {{QStringLiteral("Height"), QStringLiteral("высокий")}, {QStringLiteral("Width"), QStringLiteral("")}, {QStringLiteral("Top"), QStringLiteral("1.5")}, {QStringLiteral("Left"), QStringLiteral("x")}, {QStringLiteral("ncl1"), QStringLiteral("широкий")},
          {QStringLiteral("ncl3"), QStringLiteral("5,5,5")}},
         {0, 0, 377, 317},
         {200, 50, 50, 50}},
        {"zeros and below",
         {{QStringLiteral("Height"), QStringLiteral("0")}, {QStringLiteral("Width"), QStringLiteral("-150")}, {QStringLiteral("ncl1"), QStringLiteral("0")}, {QStringLiteral("ncl2"), QStringLiteral("-40")}, {QStringLiteral("ncl3"), QStringLiteral("0,4")}},
         {0, 0, 377, 317},
         {200, 50, 50, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Settings outlive the window, so the keys of the previous row are cleared before the new
        // ones are stored.
        for (const QString& key : kPlacementKeys + kWidthKeys)
            if (hasSetting(frmPostavkaNew::kSection, key))
                delSetting(frmPostavkaNew::kSection, key);
        store(c.stored);
        frmPostavkaNew& w = open();
        EXPECT_EQ(QRect(w.pos(), w.size()), c.geometry);
        EXPECT_EQ(widths(), c.widths);
        EXPECT_TRUE(sink_.records().empty());
    }
}

TEST_F(FrmPostavkaNew, OpeningWritesNothingAndAResizeWritesThePlacement)
{
    frmPostavkaNew& w = open();
    // The loading flag must be down again after opening, so that the resize below counts as the
    // user's.
    EXPECT_FALSE(Form_Loading());
    for (const QString& key : kPlacementKeys + kWidthKeys)
        EXPECT_FALSE(hasSetting(frmPostavkaNew::kSection, key)) << key.toStdString();

    // 300 × 15 = 4500 for the height and 420 × 15 = 6300 for the width.
    w.resize(420, 300);
    QTest::qWait(10);
    EXPECT_EQ(stored(QStringLiteral("Height")), QStringLiteral("4500"));
    EXPECT_EQ(stored(QStringLiteral("Width")), QStringLiteral("6300"));
    EXPECT_EQ(stored(QStringLiteral("Top")), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("Left")), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("WindowState")), QStringLiteral("0"));

    // State 2 is the maximized window; the normal one above was stored as 0. The widths are still
    // unwritten, as neither change touched a column.
    w.showMaximized();
    QTest::qWait(20);
    EXPECT_EQ(stored(QStringLiteral("WindowState")), QStringLiteral("2"));
    for (const QString& key : kWidthKeys)
        EXPECT_FALSE(hasSetting(frmPostavkaNew::kSection, key)) << key.toStdString();
}

// The store is kept between rounds, so widths add up: {230, 50, 50, 50} after the first drag,
// {230, 80, 50, 50} after the second. Each round must add just its own column's key.
TEST_F(FrmPostavkaNew, AWidthDraggedOnAColumnIsStoredForItAloneAndComesBack)
{
    for (int column = 1; column <= 4; ++column) {
        SCOPED_TRACE(column);
        open();
        std::vector<int> expected = widths();
        dragColumnEdge(column, 30);
        expected[size_t(column - 1)] += 30;
        // Also shows that the neighbours neither shrink nor stretch to make up for the 30 pixels.
        ASSERT_EQ(widths(), expected);
        EXPECT_EQ(stored(kWidthKeys.at(column - 1)), QString::number(expected[size_t(column - 1)]));
        QStringList storedKeys;
        for (const QString& key : kWidthKeys)
            if (hasSetting(frmPostavkaNew::kSection, key))
                storedKeys << key;
        // After round n exactly the first n keys exist, so a drag that stored all four widths at
        // once would fail in round 1.
        EXPECT_EQ(storedKeys, kWidthKeys.mid(0, column));

        open();
        EXPECT_EQ(widths(), expected);
    }
    EXPECT_TRUE(sink_.records().empty());
}

TEST_F(FrmPostavkaNew, ASettingsStoreThatCannotBeWrittenLeavesTheWindowQuiet)
{
    frmPostavkaNew& w = open();
    // The store's file would lie under a plain file: nothing can create it.
    const QString blocker = settingsDir_.filePath(QStringLiteral("blocker"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // setPath() affects QSettings objects created after it, so the window opened with a working
    // store and meets the unusable one at its next write.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, blocker);

    w.resize(420, 300);
    QTest::qWait(10);
    EXPECT_TRUE(sink_.records().empty());
    // The window must stay usable after the failed write, not just silent.
    control<QLineEdit>(w, QStringLiteral("txtSubNumNak")).setText(QStringLiteral("17"));
    EXPECT_EQ(control<QLineEdit>(w, QStringLiteral("txtSubNumNak")).text(), QStringLiteral("17"));
    EXPECT_TRUE(w.isVisible());
}
