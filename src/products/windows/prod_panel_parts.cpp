#include "products/windows/prod_panel_parts.h"

#include "common/guard.h"
#include "platform/grid.h"
#include "platform/popup_menu.h"
#include "products/prod_columns.h"

#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>

Grid* prodGrid(QWidget* window, const char* name, const QString& toolTip)
{
    auto* g = new Grid(window);
    g->setObjectName(QLatin1String(name));
    g->setToolTip(toolTip);
    g->table()->setWordWrap(false);
    g->table()->verticalHeader()->setDefaultSectionSize(QFontMetrics(window->font()).height() + 6);
    return g;
}

void setProdPopupLook(PopupMenu& menu)
{
    ProdPopupLook look;
    Run_Guarded([&] { look = Prod_Popup_Look(); });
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
    if (event->type() == QEvent::FocusIn)
        for (const auto& [editor, handler] : gotFocus_)
            if (editor == watched)
                handler();
    return QObject::eventFilter(watched, event);
}
