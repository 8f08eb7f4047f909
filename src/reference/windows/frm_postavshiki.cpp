/*
 * Shows the suppliers in a grid and carries each change through to the stored table. Mouse and
 * keyboard requests for the popup meet in one handler, and the chosen item leads to adding or
 * deleting. Text edits come from the grid instead, which asks this window for an editor and later
 * tells it to end the edit. Every change of an existing supplier finds its record through the ID
 * in the hidden column, and the storage call comes before the grid is changed.
 */
#include "reference/windows/frm_postavshiki.h"

#include "common/guard.h"
#include "common/messages.h"
#include "platform/controls.h"
#include "platform/design_font.h"
#include "platform/grid.h"
#include "platform/guarded_connect.h"
#include "platform/key_codes.h"
#include "platform/popup_menu.h"
#include "platform/twips.h"
#include "platform/window_placement.h"
#include "reference/suppliers.h"

#include <QLineEdit>

namespace {

// These numbers count from 1 and must follow the order in which Form_SGR_Postav adds the columns.
constexpr int kName = 1;
constexpr int kComment = 2;
constexpr int kId = 3;

GridColumnSpec column(QStringView key, QStringView caption, int width, int alignment, bool visible)
{
    GridColumnSpec c;
    c.key = key.toString();
    c.caption = caption.toString();
    c.width = width;
    c.alignment = alignment;
    c.visible = visible;
    return c;
}

} // namespace

frmPostavshiki::frmPostavshiki(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Поставщики"));
    setFont(designFont());
    sgrPostav_ = makeControl<Grid>(this, "sgrPostav");
    txtEdit_ = makeEditor<QLineEdit>(this, "txtEdit");
    cPPostav_ = makeControl<PopupMenu>(this, "cPPostav");

    connectGuarded(sgrPostav_, &Grid::mouseUp, this,
                   [this](int button, int, int x, int y) { sgrPostav_MouseUp(button, x, y); });
    connectGuarded(sgrPostav_, &Grid::keyDown, this, &frmPostavshiki::sgrPostav_KeyDown);
    connectGuarded(cPPostav_, &PopupMenu::click, this, &frmPostavshiki::cPPostav_Click);
    // GridEditHost is a private base, so only code inside this class can pass the window as the
    // host.
    sgrPostav_->setEditHost(this);

    // The columns must exist before Load_Data writes cells into them. An exception from one step
    // skips the steps after it.
    Run_Guarded([&] {
        Form_SGR_Postav();
        Load_Menu_Poastav();
        Load_Data();
    });
}

QSize frmPostavshiki::sizeHint() const
{
    return twipsRect(0, 0, 4680, 3195).size();
}

void frmPostavshiki::Form_SGR_Postav()
{
    const SupplierGridSettings s = readSupplierGridSettings();
    sgrPostav_->setRedraw(false);
    sgrPostav_->addColumn(column(u"colName", u"Название", s.col1, 0, true));
    sgrPostav_->addColumn(column(u"colComm", u"Комментарий", s.col2, 0, true));
    sgrPostav_->addColumn(column(u"colID", u"ID", 50, 2, false));
    // The tag carries the number of the sort column as text.
    sgrPostav_->setTag(QString::number(s.sortCol));
    if (s.ordersApply()) {
        sgrPostav_->setColumnPosition(kName, s.col1Order);
        sgrPostav_->setColumnPosition(kComment, s.col2Order);
    }
    sgrPostav_->setEditable(true);
    sgrPostav_->setRedraw(true);
}

void frmPostavshiki::Load_Menu_Poastav()
{
    cPPostav_->setOwner(sgrPostav_);
    cPPostav_->clear();
    cPPostav_->addItem(QStringLiteral("&Добавить"));
    cPPostav_->addItem(QStringLiteral("&Удалить"));
    const PopupLook look = readPopupLook();
    cPPostav_->setOfficeXpStyle(look.officeXpStyle);
    cPPostav_->setGradientHighlight(look.gradientHighlight);
    cPPostav_->setButtonHighlight(look.buttonHighlight);
    cPPostav_->setHeaderStyle(look.headerStyle);
}

void frmPostavshiki::Load_Data()
{
    const std::vector<Supplier> suppliers = readSuppliers();
    // With no suppliers the method returns before clear(), so whatever the grid holds stays.
    if (suppliers.empty())
        return;
    sgrPostav_->clear();
    for (const Supplier& s : suppliers) {
        const int row = sgrPostav_->addRow();
        sgrPostav_->setCellValue(row, kName, s.name);
        sgrPostav_->setCellValue(row, kComment, s.comment);
        sgrPostav_->setCellValue(row, kId, s.id);
    }
}

// Width and height are handled separately, so one that comes out at 0 or less keeps its former
// value while the other still follows the window. An outer size of 4680 by 3195 twips gives a grid
// of 4380 by 2595.
void frmPostavshiki::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize outer = outerSizeTwips(this);
    sgrPostav_->move(twipsPoint(100, 100));
    const int width = outer.width() - 300;
    const int height = outer.height() - 600;
    if (width > 0)
        sgrPostav_->resize(twipsToPixels(width), sgrPostav_->height());
    if (height > 0)
        sgrPostav_->resize(sgrPostav_->width(), twipsToPixels(height));
}

void frmPostavshiki::sgrPostav_MouseUp(int button, int x, int y)
{
    if (button != MouseButton::Right)
        return;
    // Item 2 is the delete entry, counted from 1 in the order Load_Menu_Poastav adds them. Adding
    // needs no selected row, so item 1 is left alone.
    cPPostav_->setEnabled(2, sgrPostav_->selectedRow() > 0);
    cPPostav_->show(x, y);
}

// Goes through the mouse handler so that the key and the right button enable the items alike.
// Unlike the mouse, the key opens nothing without a selected row.
void frmPostavshiki::sgrPostav_KeyDown(int keyCode)
{
    if (keyCode != KeyCode::Apps || sgrPostav_->selectedRow() <= 0)
        return;
    // The grid's place in the window, taken as a point of the grid.
    sgrPostav_MouseUp(MouseButton::Right, sgrPostav_->x(), sgrPostav_->y());
}

void frmPostavshiki::cPPostav_Click(int item)
{
    if (item == 1)
        addPostav();
    else if (item == 2)
        delPostav();
}

// A cell whose value does not convert to a number gives 0.
qint64 frmPostavshiki::rowId(int row) const
{
    return sgrPostav_->cellValue(row, kId).toLongLong();
}

void frmPostavshiki::addPostav()
{
    // The record is created first because the new row needs its ID; if this throws, no row
    // appears.
    const qint64 id = addSupplier();
    const int row = sgrPostav_->addRow();
    sgrPostav_->setCellValue(row, kId, id);
    sgrPostav_->setSelectedRow(row);
}

void frmPostavshiki::delPostav()
{
    const int row = sgrPostav_->selectedRow();
    if (row <= 0)
        return;
    // The question is built from the supplier's name and what supplierPriceLines returns for its
    // ID. Any answer but Yes leaves table and grid untouched.
    const QString question =
        deleteSupplierQuestion(sgrPostav_->cellText(row, kName), supplierPriceLines(rowId(row)));
    if (msgBox(question, MsgButtons::YesNo, MsgIcon::Question, windowTitle()) != MsgAnswer::Yes)
        return;
    // The ID is read from the row, so this has to come before removeRow; an exception here also
    // leaves the row in place.
    deleteSupplier(rowId(row));
    sgrPostav_->removeRow(row);
}

// A typed key starts no edit.
CellEditor frmPostavshiki::cellEditor(int row, int column, int charCode)
{
    // An empty CellEditor refuses the edit, which keeps the ID column from being changed by hand.
    if (charCode != 0 || (column != kName && column != kComment))
        return {};
    // One line edit serves all cells, so it is refilled from the cell at each start.
    txtEdit_->setText(sgrPostav_->cellText(row, column));
    txtEdit_->selectAll();
    return {txtEdit_};
}

bool frmPostavshiki::endEdit(int row, int column)
{
    storeEdit(row, column);
    // The result is true whether or not storeEdit changed the cell.
    return true;
}

void frmPostavshiki::storeEdit(int row, int column)
{
    const QString text = txtEdit_->text();
    // Any column other than the name counts as the comment; cellEditor lets only these two
    // through.
    const auto which = column == kName ? SupplierText::Name : SupplierText::Comment;
    // The cell takes the new text only after setSupplierText returns true; otherwise it keeps the
    // old one.
    if (setSupplierText(rowId(row), which, text))
        sgrPostav_->setCellValue(row, column, text);
}
