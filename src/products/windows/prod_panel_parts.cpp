/*
 * Gives the grid panels their common parts: making a grid, undoing a cell whose store failed, the
 * popup look, the first selection, and focus handlers that all run through one event filter.
 */
#include "products/windows/prod_panel_parts.h"

#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/popup_menu.h"
#include "products/prod_columns.h"

#include <QEvent>
#include <QLineEdit>

Grid* prodGrid(QWidget* window, const char* name, const QString& toolTip)
{
    Grid* g = makeGrid(window, name, window->font());
    g->setToolTip(toolTip);
    return g;
}

void storeOrRestore(Grid& grid, int row, int column, const QString& before, const std::function<void()>& store)
{
    try {
        store();
    } catch (...) {
        grid.setCellValue(row, column, before);
        // Passing the failure on also skips the steps that the caller would take after a
        // successful store.
        throw;
    }
}

void setProdPopupLook(PopupMenu& menu)
{
    const ProdPopupLook look = prodPopupLook();
    menu.setOfficeXpStyle(look.officeXpStyle);
    menu.setGradientHighlight(look.gradientHighlight);
}

void selectFirstCell(Grid& grid)
{
    if (grid.rowCount() > 0 && grid.selectedRow() == 0)
        grid.selectCell(1, 1);
}

void ProdGridPanel::onGotFocus(QLineEdit* editor, std::function<void()> handler)
{
    editor->installEventFilter(this);
    gotFocus_.emplace_back(editor, std::move(handler));
}

bool ProdGridPanel::eventFilter(QObject* watched, QEvent* event)
{
    // A filter runs before the editor handles the event itself. The base call below returns false,
    // so the editor still receives its focus event.
    if (event->type() == QEvent::FocusIn)
        for (const auto& [editor, handler] : gotFocus_)
            if (editor == watched)
                handler();
    return QObject::eventFilter(watched, event);
}
