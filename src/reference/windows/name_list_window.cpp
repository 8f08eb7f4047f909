/*
 * Joins a NameListPanel to the derived window: the panel's signals end in the virtual methods that
 * do the actual work. The panel is created in the initializer list, so it exists before the first
 * resize event needs it.
 */
#include "reference/windows/name_list_window.h"

#include "common/messages.h"
#include "platform/design_font.h"
#include "platform/guarded_connect.h"
#include "platform/twips.h"
#include "reference/windows/name_list_panel.h"

NameListWindow::NameListWindow(QWidget* parent, const QString& caption, QSize designTwips,
                               const QString& listName, QPoint buttonsAt, int listTop)
    : QWidget(parent), panel_(new NameListPanel(this, listName, buttonsAt, listTop)), designTwips_(designTwips)
{
    setWindowTitle(caption);
    setFont(designFont());
    // The lambdas make the virtual call when the signal arrives, not now, when the derived part is
    // not yet constructed.
    connectGuarded(panel_, &NameListPanel::renameAsked, this, [this](int row) { renameRow(row); });
    connectGuarded(panel_, &NameListPanel::deleteAsked, this, [this](int row) { deleteRow(row); });
    connectGuarded(panel_, &NameListPanel::addAsked, this, [this] { addName(); });
}

QSize NameListWindow::sizeHint() const
{
    return twipsRect(0, 0, designTwips_.width(), designTwips_.height()).size();
}

void NameListWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    panel_->layout();
}

// Reads the line's text directly, so the row must exist.
bool NameListWindow::confirmDelete(int row) const
{
    return msgBox(QStringLiteral("Удалить - '") + panel_->list()->item(row)->text() + QStringLiteral("' ?"),
                  MsgButtons::YesNo, MsgIcon::Question)
           == MsgAnswer::Yes;
}
