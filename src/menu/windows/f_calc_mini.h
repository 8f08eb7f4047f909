#pragma once

#include "menu/calc_mini.h"
#include "menu/calc_mini_layout.h"
#include "menu/working_menu.h"

#include <QWidget>

#include <vector>

class Grid;
class QComboBox;
class QLabel;
class QLineEdit;
class SimpleTree;
class TreeNode;

// The preliminary costing: a dish double-clicked (or Enter) in the tree of
// bases and dishes is costed for the chosen point of sale and the typed
// output, on a working menu of the window's own, and shown in the grid.
class fCalcMini : public QWidget {
    Q_OBJECT
public:
    explicit fCalcMini(QWidget* parent = nullptr);

    // The menu the costings work on; it holds the latest costed dish.
    WorkingMenu& menu() { return menu_; }

    // The grid's five columns, with the remembered order and sort column; no rows.
    void Form_SGR_Calc();
    // The rows of a costing in place of the previous ones, then the overflow
    // box when a value is no finite number.
    void Show_Calc(const CalcMiniGrid& grid);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Resize();
    void sCalc_ColWidthChanged(int column, int width);
    void sCalc_ColOrderChanged();
    void tvBasesNodeClick(const TreeNode& node);
    void costSelectedDish();

    WorkingMenu menu_;
    CalcMiniLayout layout_;
    bool placed_ = false;
    QLabel* lblReal_ = nullptr;
    QComboBox* cboReal_ = nullptr;
    QLabel* lblBl_ = nullptr;
    SimpleTree* tvBases_ = nullptr;
    QLabel* lOut_ = nullptr;
    QLineEdit* tOut_ = nullptr;
    Grid* sCalc_ = nullptr;
};
