/*
 * Lets the user cost one dish at a time: a double click or Enter in the tree passes the selected
 * node, the typed output and the point of sale to costCalcMini, and Show_Calc writes the rows it
 * returns into the grid. The constructor builds, places and connects the controls before Form_Load
 * fills them. Clicking a base adds its dishes to the tree. layout_ is shared by the constructor
 * and Form_Resize, which recomputes it in place. Column widths and order are stored as the user
 * changes them.
 */
#include "menu/windows/f_calc_mini.h"

#include "common/errors.h"
#include "common/guard.h"
#include "common/numbers.h"
#include "common/tree_keys.h"
#include "config/settings_store.h"
#include "menu/windows/real_list_box.h"
#include "menu/zero_costs.h"
#include "platform/controls.h"
#include "platform/decimal_input.h"
#include "platform/design_font.h"
#include "platform/grid.h"
#include "platform/grid_layout_store.h"
#include "platform/guarded_connect.h"
#include "platform/hourglass.h"
#include "platform/key_codes.h"
#include "platform/simple_tree.h"
#include "platform/twips.h"
#include "platform/window_placement.h"
#include "recipes/windows/recipe_tree.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>

namespace {

const QString kName = QStringLiteral("fCalcMini");
const QRect kDesignedPlace = twipsRect(60, 450, 10155, 6765);

struct GridColumn {
    const char16_t* key;
    const char16_t* caption;
    int width;
    bool visible;
    const char16_t* format;
};
// Show_Calc looks the columns up by these keys, so a key changed here has to change there too.
constexpr GridColumn kColumns[] = {
    {u"ном", u"№", 200, false, u""},         {u"сыр", u"Сырье", 300, true, u""},
    {u"нор", u"Норма", 200, true, u"0.000"}, {u"цен", u"Цена", 200, true, u"0.000"},
    {u"сум", u"Сумма", 200, true, u"0.000"},
};

} // namespace

fCalcMini::fCalcMini(QWidget* parent) : QWidget(parent)
{
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Предварительная калькуляция"));
    resize(kDesignedPlace.size());
    // The font the places were designed for, the grid's too.
    const QFont font = designFont();
    setFont(font);

    lblReal_ = makeLabel(this, "lblReal", QStringLiteral("Калькуляция д&ля"));
    cboReal_ = makeControl<QComboBox>(this, "cboReal");
    cboReal_->setEditable(false);
    cboReal_->setToolTip(QStringLiteral("Для кого составляется меню"));
    lblReal_->setBuddy(cboReal_);

    lblBl_ = makeLabel(this, "lblBl", QStringLiteral("&База изделий (блюд) \"Велунта...\""));
    tvBases_ = makeControl<SimpleTree>(this, "tvBases");
    lblBl_->setBuddy(tvBases_);

    lOut_ = makeLabel(this, "lOut", QStringLiteral("Выход:"));
    tOut_ = makeControl<QLineEdit>(this, "tOut");
    lOut_->setBuddy(tOut_);

    sCalc_ = makeGrid(this, "sCalc", font);

    lblReal_->move(twipsPoint(layout_.lblReal.left, layout_.lblReal.top));
    lblReal_->adjustSize();
    cboReal_->setGeometry(twipsRect(layout_.cboReal));
    lblBl_->setGeometry(twipsRect(layout_.lblBl));
    tvBases_->setGeometry(twipsRect(layout_.tvBases));
    lOut_->setGeometry(twipsRect(layout_.lOut));
    tOut_->setGeometry(twipsRect(layout_.tOut));
    sCalc_->setGeometry(twipsRect(layout_.sCalc));

    // The filter gets the key presses of the box before the box does, which lets eventFilter drop
    // a key.
    tOut_->installEventFilter(this);
    readDecimalPoint(tOut_);
    connectGuarded(tvBases_, &SimpleTree::nodeClick, this, &fCalcMini::tvBasesNodeClick);
    connectGuarded(tvBases_, &KeyedTree::doubleClicked, this, &fCalcMini::costSelectedDish);
    connectGuarded(tvBases_, &KeyedTree::keyPress, this, [this](int& charCode) {
        if (charCode == KeyCode::Return)
            costSelectedDish();
    });
    connectGuarded(sCalc_, &Grid::columnWidthChanged, this, &fCalcMini::sCalc_ColWidthChanged);
    connectGuarded(sCalc_, &Grid::columnOrderChanged, this, &fCalcMini::sCalc_ColOrderChanged);

    // Comes last because Form_Load uses the tree, the grid and the box created above.
    Run_Guarded([this] { Form_Load(); });
}

void fCalcMini::Form_Load()
{
    trShowBases(*tvBases_);
    // The node selected after filling is treated as if clicked, so a selected base gets its dishes
    // at once. With nothing selected the handler returns.
    tvBasesNodeClick(tvBases_->selectedNode());
    Form_SGR_Calc();
    Load_Real_List(*cboReal_);
}

void fCalcMini::Form_SGR_Calc()
{
    sCalc_->clear(true);
    sCalc_->setRedraw(false);
    sCalc_->setColumnHeaders(false);
    for (const GridColumn& c : kColumns)
        Add_Col_SGR(*sCalc_, QString::fromUtf16(c.key), QString::fromUtf16(c.caption), c.width, -1, 0,
                    c.visible, false, QString::fromUtf16(c.format), QString());
    sCalc_->setColumnHeaders(true);
    Load_Col_Orders(*sCalc_);
    const QString sortColumn = getSetting(kName, QStringLiteral("sCalc@SortCol"), QString());
    if (!sortColumn.isEmpty()) {
        // Column 1 is the fallback when the stored text is not a whole number: "3" sorts by column
        // 3, a text toWhole refuses by column 1. An empty setting skips the sort altogether.
        int column = 1;
        try {
            column = toWhole(sortColumn);
        } catch (const AppError&) {
        }
        Sort_SGR(sCalc_, column);
    }
    sCalc_->setRedraw(true);
}

void fCalcMini::Show_Calc(const CalcMiniGrid& grid)
{
    sCalc_->setRedraw(false);
    // Unlike clear(true) in Form_SGR_Calc, this keeps the columns, which the lookups below rely
    // on.
    sCalc_->clear();
    // Columns are found by key rather than by their place in kColumns, so a value does not depend
    // on the order the user gave the columns.
    const int number = sCalc_->columnIndex(QStringLiteral("ном"));
    const int name = sCalc_->columnIndex(QStringLiteral("сыр"));
    const int norm = sCalc_->columnIndex(QStringLiteral("нор"));
    const int price = sCalc_->columnIndex(QStringLiteral("цен"));
    const int sum = sCalc_->columnIndex(QStringLiteral("сум"));
    for (const CalcMiniRow& r : grid.rows) {
        const int row = sCalc_->addRow();
        sCalc_->setCellValue(row, number, r.number);
        sCalc_->setCellValue(row, name, r.name);
        sCalc_->setCellValue(row, norm, r.norm);
        sCalc_->setCellValue(row, price, r.price);
        sCalc_->setCellValue(row, sum, r.sum);
        if (r.bold)
            sCalc_->setCellBold(row, name, true);
    }
    sCalc_->setRedraw(true);
    // Checked after the redraw is back on, so the rows are already in the grid when the box
    // appears, and they stay there.
    if (grid.overflow)
        showUnhandledError(OverflowError().number(), OverflowError().description());
}

void fCalcMini::showEvent(QShowEvent* event)
{
    // Shown first in its sub window: the designed place; no placement is kept.
    if (!placed_) {
        // Set before the placing, so a show event raised meanwhile or later does not move the
        // window back to the designed place.
        placed_ = true;
        // The cast gives null for a parent of another kind; the window then keeps the size the
        // constructor gave it.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            placeNormal(sub, kDesignedPlace.size(), kDesignedPlace.topLeft());
    }
    QWidget::showEvent(event);
}

void fCalcMini::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void fCalcMini::Form_Resize()
{
    // The box of points of sale and its label are not set again below: they keep the place from
    // the constructor at every window size.
    const QSize outer = outerSizeTwips(this);
    layOutCalcMiniWindow(layout_, outer.width(), outer.height());
    lblBl_->setGeometry(twipsRect(layout_.lblBl));
    tvBases_->setGeometry(twipsRect(layout_.tvBases));
    lOut_->setGeometry(twipsRect(layout_.lOut));
    tOut_->setGeometry(twipsRect(layout_.tOut));
    sCalc_->setGeometry(twipsRect(layout_.sCalc));
}

bool fCalcMini::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested before the cast, as only a key event may be read as QKeyEvent. Returning
    // true stops the event, hence the negation: a key that does not pass never reaches the box.
    if (watched == tOut_ && event->type() == QEvent::KeyPress)
        return !outputKeyPasses(static_cast<QKeyEvent&>(*event));
    return QWidget::eventFilter(watched, event);
}

void fCalcMini::sCalc_ColWidthChanged(int column, int width)
{
    // The width is stored under the column's key, so it stays with that column when the order
    // changes.
    Save_Col_Width(*sCalc_, kName, sCalc_->columnKey(column), width);
}

void fCalcMini::sCalc_ColOrderChanged()
{
    Save_Col_Orders(*sCalc_);
}

void fCalcMini::tvBasesNodeClick(const TreeNode& node)
{
    if (!node || !isLstKey(node.key()))
        return;
    // Form_Load calls this handler before it builds the grid columns; an exception let out here
    // would leave the window without columns and without its list of points of sale.
    try {
        trShowDishes(*tvBases_, node.key());
    } catch (const std::exception&) {
        // Failures of the dish list are ignored here.
    }
}

void fCalcMini::costSelectedDish()
{
    const TreeNode node = tvBases_->selectedNode();
    if (!node)
        return;
    // Declared before the hourglass and therefore destroyed after it, so the wait cursor's scope
    // has ended when the box shows.
    const ZeroCostScope zeroCosts; // its box comes after the grid is filled
    Hourglass hourglass;
    const TreeNode base = node.parent();
    // A node at the top level has no parent and passes an empty base key. The point of sale goes
    // in as a function, so it is looked up only if the costing asks for it. The box counts from 0
    // and Get_ID_Real is given a number from 1; with nothing chosen, -1 becomes 0.
    const auto grid = costCalcMini(menu_, node.key(), node.text(), base ? base.key() : QString(), tOut_->text(),
                                   [&] { return Get_ID_Real(*cboReal_, cboReal_->currentIndex() + 1); });
    // Without a result the previous costing stays in the grid.
    if (grid)
        Show_Calc(*grid);
}
