#pragma once

#include "platform/grid_edit.h"
#include "products/prod_record.h"

#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class Grid;
class PopupMenu;
class QLineEdit;

// What the grid panels of the products window share.

// The code of the product the window shows (lblCodeActProd), and its row.
using ShownCode = std::function<QString()>;
using ShownRow = std::function<ProdRow()>;

// A panel of the window: the edit host of its grid, with the focus handlers of
// its text editors.
class ProdGridPanel : public QObject, protected GridEditHost {
    Q_OBJECT
protected:
    explicit ProdGridPanel(QWidget* window) : QObject(window) {}
    // Runs the handler each time the editor gets the focus.
    void onGotFocus(QLineEdit* editor, std::function<void()> handler);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<std::pair<QObject*, std::function<void()>>> gotFocus_;
};

// A grid of the window: one line per row, as tall as the window's font needs.
Grid* prodGrid(QWidget* window, const char* name, const QString& toolTip);

// Runs the store of an edited cell; a failure puts the cell back as it was
// before the edit, then goes on to the guard of the event.
void storeOrRestore(Grid& grid, int row, int column, const QString& before, const std::function<void()>& store);

// The look of every popup menu of the window, from its settings section.
void setProdPopupLook(PopupMenu& menu);

// Selects cell (1, 1) of a grid that has rows and no selected cell.
void selectFirstCell(Grid& grid);

