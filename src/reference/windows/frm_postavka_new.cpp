/*
 * Builds a delivery-note window whose placement and grid column widths persist in one settings
 * section. The constructor creates the controls, applies the placement and then adds the grid's
 * columns; that order matters because the grid pointer is null until the controls exist. A width
 * changed later goes back under the same key that the next window reads, so both directions share
 * one key function.
 */
#include "reference/windows/frm_postavka_new.h"

#include "common/clock.h"
#include "common/numbers.h"
#include "config/settings_store.h"
#include "platform/controls.h"
#include "platform/design_font.h"
#include "platform/form_loading.h"
#include "platform/grid.h"
#include "platform/guarded_connect.h"
#include "platform/twips.h"
#include "platform/window_placement.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

// Serves as both the window title and the settings section, so a new caption would leave the
// stored placement and widths behind under the old one.
const QString frmPostavkaNew::kSection = QStringLiteral("Поставка продуктов");

namespace {

struct NaklColumn {
    const char16_t* key;
    const char16_t* caption;
    int defaultWidth;
};

// The order here fixes each column's number and so its settings key: the third entry, "kol01", is
// stored as "ncl3". Moving an entry would give it the width saved for another column.
constexpr NaklColumn kColumns[] = {
    {u"pro01", u"Продукт", 200},
    {u"prc01", u"Цена за 1 ед.", 50},
    {u"kol01", u"Количество", 50},
    {u"nac01", u"Наценка, %", 50},
};

constexpr int kRightAligned = 2;

QString widthKey(int column)
{
    return QStringLiteral("ncl") + QString::number(column);
}

// The stored width of a column, or its default for one that is no whole number above 0.
int storedWidth(int column, int defaultWidth)
{
    const auto stored = parseNumber(getSetting(frmPostavkaNew::kSection, widthKey(column),
                                               QString::number(defaultWidth)));
    // The negated range test also sends a NaN to the default. A stored "0", "-5" or "abc" gives
    // the default too, while "120" passes; the upper bound keeps the value within reach of an int.
    if (!stored || !(*stored >= 0.5 && *stored < 2147483647.5))
        return defaultWidth;
    return toWhole(*stored);
}

} // namespace

frmPostavkaNew::frmPostavkaNew(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmPostavkaNew"));
    setWindowTitle(kSection);
    setFont(designFont());
    buildControls();

    // Lives to the end of the constructor, so it spans both the placement and the filling of the
    // grid.
    FormLoadingScope loading;
    PlacementKeys keys{kSection, WindowStateKey::Written};
    keys.height = 4755;
    keys.width = 5655;
    keys.top = 0;
    keys.left = 0;
    keys.stopAtFailedWrite = true;
    WindowPlacement::ofTopLevel(this, keys);
    Form_SGR();
}

void frmPostavkaNew::buildControls()
{
    makePlaced<QLabel>(this, "Label1", {120, 120, 1095, 255})->setText(QStringLiteral("Накладная №"));
    auto* number = makePlaced<QLineEdit>(this, "txtNumNak", {1200, 120, 615, 285});
    number->setEnabled(false);
    number->setAlignment(Qt::AlignCenter);
    makePlaced<QLabel>(this, "Label5", {1815, 165, 495, 375})->setText(QStringLiteral("/"));
    makePlaced<QLineEdit>(this, "txtSubNumNak", {1920, 120, 1095, 285});
    makePlaced<QLabel>(this, "Label3", {3120, 120, 495, 255})->setText(QStringLiteral("от"));
    auto* date = makePlaced<QDateEdit>(this, "dtpDate", {3360, 120, 1215, 285});
    date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    date->setCalendarPopup(true);
    date->setDate(clockToday());
    makePlaced<QLabel>(this, "Label2", {120, 480, 1215, 255})->setText(QStringLiteral("Поставщик"));
    auto* seller = makePlaced<QComboBox>(this, "cboSeller", {1200, 480, 3375, 315});
    seller->setEditable(true);
    seller->setEditText(QStringLiteral("Combo1"));
    makePlaced<QLabel>(this, "Label4", {120, 720, 2535, 255})->setText(QStringLiteral("Накладная"));
    sgrNakl_ = makePlaced<Grid>(this, "sgrNakl", {120, 960, 6255, 3135});
    connectGuarded(sgrNakl_, &Grid::columnWidthChanged, this, &frmPostavkaNew::sgrNakl_ColWidthChanged);
}

void frmPostavkaNew::Form_SGR()
{
    for (const NaklColumn& c : kColumns) {
        GridColumnSpec column;
        column.key = QString::fromUtf16(c.key);
        column.caption = QString::fromUtf16(c.caption);
        column.alignment = kRightAligned;
        column.iconIndex = -1;
        column.visible = true;
        column.fixedWidth = false;
        // The count is read before the column is added, hence the + 1: the first pass asks for
        // "ncl1", the fourth for "ncl4". A second call of this method would append four more
        // columns.
        column.width = storedWidth(sgrNakl_->columnCount() + 1, c.defaultWidth);
        sgrNakl_->addColumn(column);
    }
}

void frmPostavkaNew::sgrNakl_ColWidthChanged(int column, int width)
{
    saveSettingByName(kSection, widthKey(column), QString::number(width));
}
