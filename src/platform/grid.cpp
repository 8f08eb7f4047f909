/*
 * Wraps a QTableWidget as a grid with 1-based rows and columns, where 0 means none. columns_ runs
 * parallel to the table's logical columns and holds what the table does not; each cell keeps its
 * raw value beside the text shown. Editing is lent to a host: startEdit asks it for an editor and
 * lays that over the cell, endEdit asks it to store the entry, and cancelEdit closes the editor.
 * Event filters on the table, its viewports and the editor drive this, and a quiet counter keeps
 * changes made by code from being reported as the user's.
 */
#include "platform/grid.h"

#include "common/guard.h"

#include "common/errors.h"
#include "common/numbers.h"
#include "platform/decimal_input.h"
#include "platform/image_list.h"
#include "platform/key_codes.h"
#include "platform/quiet_scope.h"
#include "platform/twips.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace {

// The raw value lives under this role, apart from the display text, so formatting never alters
// what cellValue and sort read.
constexpr int ValueRole = Qt::UserRole;

[[noreturn]] void outOfRange()
{
    throw AppError(9, QStringLiteral("Индекс выходит за пределы допустимого диапазона"));
}

Qt::Alignment alignmentOf(int code)
{
    // Bit 2 wins over bit 1: code 0 is left, 1 centre, 2 and 3 right.
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (code & 2)
        horizontal = Qt::AlignRight;
    else if (code & 1)
        horizontal = Qt::AlignHCenter;
    return horizontal | Qt::AlignVCenter;
}

bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// A cell's value as a number for sorting: numbers as they are, texts when they read as one.
std::optional<double> sortNumber(const QVariant& v)
{
    if (isNumber(v))
        return v.toDouble();
    return parseNumber(v.toString());
}

// Negative, zero or positive as a sorts before, with or after b.
int compareCells(const QVariant& a, const QVariant& b, int type)
{
    const auto byValue = [](double x, double y) { return x < y ? -1 : (x > y ? 1 : 0); };
    switch (type) {
    case GridSort::Numeric:
        // A text that does not read as a number counts as 0 here, so it sorts between -1 and 1.
        return byValue(sortNumber(a).value_or(0), sortNumber(b).value_or(0));
    case GridSort::Text:
        return a.toString().compare(b.toString(), Qt::CaseSensitive);
    case GridSort::TextNoCase:
        return a.toString().compare(b.toString(), Qt::CaseInsensitive);
    default: {
        const auto x = sortNumber(a);
        const auto y = sortNumber(b);
        if (x && y)
            return byValue(*x, *y);
        if (x || y)
            return x ? -1 : 1; // numbers before texts
        return a.toString().compare(b.toString(), Qt::CaseInsensitive);
    }
    }
}

} // namespace

Grid::Grid(QWidget* parent) : QWidget(parent), table_(new QTableWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    setFocusProxy(table_);
    // A label whose buddy is the grid gives it the focus by its access key.
    setFocusPolicy(table_->focusPolicy());

    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    // The table's own editing is off, because editors come from the host through startEdit.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionsMovable(true);
    header->setSectionResizeMode(QHeaderView::Interactive);

    connect(header, &QHeaderView::sectionResized, this, [this](int logical, int, int width) {
        // addColumn extends the table before columns_, so an index may have no entry yet. Hiding a
        // column resizes it to 0; ignoring that keeps its real width for when it is shown again.
        if (logical >= int(columns_.size()) || width <= 0)
            return;
        columns_[size_t(logical)].width = width;
        if (quiet_ != 0)
            return;
        Q_EMIT columnWidthChanging(logical + 1, width);
        // With a mouse button down this is one step of a drag, so the final width is held back
        // until flushWidths runs on release. Dragging from 80 to 95 pixels reports each step as
        // changing, but only 95 as changed.
        if (QGuiApplication::mouseButtons() == Qt::NoButton) {
            Q_EMIT columnWidthChanged(logical + 1, width);
            return;
        }
        // One entry per column, in which the latest width replaces the earlier one.
        auto it = std::find_if(pendingWidths_.begin(), pendingWidths_.end(),
                               [&](const auto& p) { return p.first == logical + 1; });
        if (it == pendingWidths_.end())
            pendingWidths_.emplace_back(logical + 1, width);
        else
            it->second = width;
    });
    connect(header, &QHeaderView::sectionMoved, this, [this] {
        if (quiet_ == 0)
            Q_EMIT columnOrderChanged();
    });
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        // An open edit is ended before the new selection is reported. If the host refuses to end
        // it, the edit stays open although the current cell has moved.
        if (inEdit())
            endEdit();
        Q_EMIT selectionChanged(row + 1, column + 1);
    });

    // The table's filter catches keys and focus, its viewport's the mouse, and the header
    // viewport's the release that finishes a column drag.
    table_->installEventFilter(this);
    table_->viewport()->installEventFilter(this);
    header->viewport()->installEventFilter(this);
    // Focus is watched for the whole application, because the editor may lie outside the grid and
    // the focus can go to any widget.
    connect(qApp, &QApplication::focusChanged, this, &Grid::focusChanged);
}

// --- columns ------------------------------------------------------------------

const Grid::Column& Grid::column(int index) const
{
    // This check also catches the 0 that columnIndex returns for an unknown key, so the calls by
    // key fail with error 9 too.
    if (index < 1 || index > int(columns_.size()))
        outOfRange();
    return columns_[size_t(index - 1)];
}

int Grid::addColumn(const GridColumnSpec& column)
{
    QuietScope quiet(quiet_);
    int at = int(columns_.size());
    if (!column.insertBefore.isEmpty()) {
        // An unknown key leaves the new column at the end. With three columns, inserting before
        // column 2 gives at = 1: the new column gets index 2 and the former 2 and 3 become 3 and
        // 4.
        if (const int before = columnIndex(column.insertBefore))
            at = before - 1;
    }
    table_->insertColumn(at);
    Column c;
    c.key = column.key;
    c.alignment = column.alignment;
    c.iconIndex = column.iconIndex;
    c.fixedWidth = column.fixedWidth;
    c.inSelection = column.inSelection;
    c.format = column.format;
    c.width = column.width;
    // The entry must stand at the same place as the table's column before applyIcon, which reads
    // it by index.
    columns_.insert(columns_.begin() + at, c);

    auto* headerItem = new QTableWidgetItem(column.caption);
    // A caption wider than its column shows its start, whatever the cells align to.
    headerItem->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table_->setHorizontalHeaderItem(at, headerItem);
    applyIcon(at + 1);
    table_->setColumnWidth(at, column.width);
    table_->horizontalHeader()->setSectionResizeMode(
        at, column.fixedWidth ? QHeaderView::Fixed : QHeaderView::Interactive);
    // Hidden only after its width is set; the 0 that hiding reports is ignored by the resize
    // handler.
    table_->setColumnHidden(at, !column.visible);
    return at + 1;
}

int Grid::columnCount() const
{
    return int(columns_.size());
}

QString Grid::columnKey(int index) const
{
    return column(index).key;
}

int Grid::columnIndex(const QString& key) const
{
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].key == key)
            return int(i) + 1;
    return 0;
}

QString Grid::columnCaption(int index) const
{
    // Called for its range check alone, as in the methods below that drop its result.
    column(index);
    const QTableWidgetItem* item = table_->horizontalHeaderItem(index - 1);
    return item ? item->text() : QString();
}

int Grid::columnAlignment(int index) const
{
    return column(index).alignment;
}

int Grid::columnIconIndex(int index) const
{
    return column(index).iconIndex;
}

bool Grid::columnInSelection(int index) const
{
    return column(index).inSelection;
}

int Grid::columnPosition(int index) const
{
    column(index);
    // The index stays with a column for as long as none is inserted before it, while the position
    // follows the user's dragging. If column 1 of three is dragged to the end, its index is still
    // 1 and its position 3.
    return table_->horizontalHeader()->visualIndex(index - 1) + 1;
}

int Grid::columnPosition(const QString& key) const
{
    return columnPosition(columnIndex(key));
}

void Grid::setColumnPosition(int index, int position)
{
    column(index);
    if (position < 1 || position > columnCount())
        outOfRange();
    QuietScope quiet(quiet_);
    QHeaderView* header = table_->horizontalHeader();
    // moveSection counts in visual places on both sides, so the index is translated first and the
    // position only shifted to 0-based.
    header->moveSection(header->visualIndex(index - 1), position - 1);
}

int Grid::columnWidth(int index) const
{
    // Read from columns_ rather than the table, which gives 0 for a hidden column.
    return column(index).width;
}

void Grid::setColumnWidth(int index, int width)
{
    column(index);
    QuietScope quiet(quiet_);
    // Stored directly, since the resize handler ignores widths of 0 or less and is not called when
    // the size stays the same.
    columns_[size_t(index - 1)].width = width;
    table_->setColumnWidth(index - 1, width);
}

bool Grid::columnVisible(int index) const
{
    column(index);
    return !table_->isColumnHidden(index - 1);
}

void Grid::setColumnVisible(int index, bool visible)
{
    column(index);
    QuietScope quiet(quiet_);
    table_->setColumnHidden(index - 1, !visible);
    // Brings back the width remembered in columns_, including one set while the column was hidden.
    if (visible)
        table_->setColumnWidth(index - 1, columns_[size_t(index - 1)].width);
}

bool Grid::columnFixedWidth(int index) const
{
    return column(index).fixedWidth;
}

void Grid::setColumnFixedWidth(int index, bool fixed)
{
    column(index);
    columns_[size_t(index - 1)].fixedWidth = fixed;
    table_->horizontalHeader()->setSectionResizeMode(
        index - 1, fixed ? QHeaderView::Fixed : QHeaderView::Interactive);
}

QString Grid::columnFormat(int index) const
{
    return column(index).format;
}

void Grid::setColumnFormat(int index, const QString& format)
{
    column(index);
    Column& c = columns_[size_t(index - 1)];
    c.format = format;
    // Only the texts are made anew from the raw values, so changing from a short format to a
    // longer one brings the digits back. Cells never filled have no item and are passed over.
    for (int r = 0; r < table_->rowCount(); ++r)
        if (QTableWidgetItem* item = table_->item(r, index - 1))
            showValue(item, c);
}

QString Grid::columnTag(int index) const
{
    return column(index).tag;
}

void Grid::setColumnTag(int index, const QString& tag)
{
    column(index);
    columns_[size_t(index - 1)].tag = tag;
}

void Grid::setColumnTag(const QString& key, const QString& tag)
{
    setColumnTag(columnIndex(key), tag);
}

bool Grid::columnHeaders() const
{
    // isHidden tells the header's own setting; isVisible would be false as long as the window
    // itself is not shown.
    return !table_->horizontalHeader()->isHidden();
}

void Grid::setColumnHeaders(bool shown)
{
    table_->horizontalHeader()->setVisible(shown);
}

void Grid::applyIcon(int index)
{
    QTableWidgetItem* item = table_->horizontalHeaderItem(index - 1);
    const int icon = columns_[size_t(index - 1)].iconIndex;
    // iconIndex counts from 0 and the list from 1, so index 0 takes image 1. A negative index or a
    // missing list sets an empty icon, which removes an earlier one.
    if (item)
        item->setIcon(images_ && icon >= 0 ? images_->image(icon + 1) : QIcon());
}

void Grid::setImageList(const ImageList* images)
{
    // The pointer is kept because addColumn uses it for later columns; null clears the icons.
    images_ = images;
    for (int i = 1; i <= columnCount(); ++i)
        applyIcon(i);
}

// --- rows -----------------------------------------------------------------------

int Grid::addRow()
{
    QuietScope quiet(quiet_);
    // The new row goes last, so the new count is also its 1-based number.
    const int row = table_->rowCount() + 1;
    table_->setRowCount(row);
    return row;
}

void Grid::removeRow(int row)
{
    if (row < 1 || row > rowCount())
        outOfRange();
    // Cancelled before the removal, because the removal can move the current cell, and that
    // handler would ask the host to store an edit of the row being removed.
    if (inEdit() && editRow_ == row)
        cancelEdit();
    table_->removeRow(row - 1);
}

int Grid::rowCount() const
{
    return table_->rowCount();
}

void Grid::clear(bool columnsToo)
{
    // An open edit is dropped unsaved first; otherwise the change of the current cell caused by
    // emptying the table would make the host store it.
    cancelEdit();
    QuietScope quiet(quiet_);
    table_->setRowCount(0);
    if (columnsToo) {
        table_->setColumnCount(0);
        columns_.clear();
    }
}

// --- cells ----------------------------------------------------------------------

void Grid::checkCell(int row, int index) const
{
    column(index);
    if (row < 1 || row > rowCount())
        outOfRange();
}

QTableWidgetItem* Grid::cell(int row, int index) const
{
    checkCell(row, index);
    QTableWidgetItem* item = table_->item(row - 1, index - 1);
    // Items are made when a cell is first written, and take the column's alignment then. The
    // reading methods ask the table directly and treat a missing item as an empty cell.
    if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(alignmentOf(columns_[size_t(index - 1)].alignment));
        table_->setItem(row - 1, index - 1, item);
    }
    return item;
}

void Grid::showValue(QTableWidgetItem* item, const Column& c) const
{
    const QVariant value = item->data(ValueRole);
    QString text;
    // Numbers are written by the column's format, or by numberText when it has none; any other
    // value shows as its text, an invalid one as empty.
    if (isNumber(value))
        text = c.format.isEmpty() ? numberText(value.toDouble())
                                  : formatNumber(value.toDouble(), c.format);
    else
        text = value.toString();
    item->setText(text);
}

QVariant Grid::cellValue(int row, int index) const
{
    checkCell(row, index);
    const QTableWidgetItem* item = table_->item(row - 1, index - 1);
    return item ? item->data(ValueRole) : QVariant();
}

QString Grid::cellText(int row, int index) const
{
    checkCell(row, index);
    const QTableWidgetItem* item = table_->item(row - 1, index - 1);
    return item ? item->text() : QString();
}

void Grid::setCellValue(int row, int index, const QVariant& value)
{
    QTableWidgetItem* item = cell(row, index);
    // The raw value goes in first, since showValue reads it back to make the text.
    item->setData(ValueRole, value);
    showValue(item, columns_[size_t(index - 1)]);
}

bool Grid::cellBold(int row, int index) const
{
    checkCell(row, index);
    const QTableWidgetItem* item = table_->item(row - 1, index - 1);
    return item && item->font().bold();
}

void Grid::setCellBold(int row, int index, bool bold)
{
    QTableWidgetItem* item = cell(row, index);
    QFont font = item->font();
    font.setBold(bold);
    item->setFont(font);
}

QRect Grid::cellRect(int row, int index) const
{
    checkCell(row, index);
    // visualRect answers in viewport coordinates; mapping them to the grid adds the offset of the
    // header.
    const QRect r = table_->visualRect(table_->model()->index(row - 1, index - 1));
    return QRect(table_->viewport()->mapTo(this, r.topLeft()), r.size());
}

// --- selection ------------------------------------------------------------------

int Grid::selectedRow() const
{
    // The table gives -1 when no cell is current, which becomes 0 here.
    return table_->currentRow() + 1;
}

int Grid::selectedColumn() const
{
    return table_->currentColumn() + 1;
}

void Grid::setSelectedRow(int row)
{
    // With nothing selected, row 3 selects cell (3, 1), as the missing column is raised to 1. Row
    // 0 leaves the column alone and clears the selection in selectCell.
    selectCell(row, std::max(selectedColumn(), row == 0 ? 0 : 1));
}

void Grid::setSelectedColumn(int index)
{
    // The row is raised to 1 in the same way, so on a grid without rows a nonzero column fails
    // with error 9.
    selectCell(std::max(selectedRow(), index == 0 ? 0 : 1), index);
}

void Grid::selectCell(int row, int index)
{
    if (row == 0 || index == 0) {
        // Leaves no current cell; a change to this state is reported as selectionChanged(0, 0).
        table_->setCurrentCell(-1, -1);
        return;
    }
    checkCell(row, index);
    table_->setCurrentCell(row - 1, index - 1);
}

// --- sorting --------------------------------------------------------------------

void Grid::setSortKey(int index, int order, int type)
{
    column(index);
    // Only remembers the key; the rows stay as they are until sort is called.
    sortColumn_ = index;
    sortOrder_ = order;
    sortType_ = type;
}

void Grid::sort()
{
    if (sortColumn_ == 0)
        return;
    // Columns may have gone since the key was set. Checking again here throws before any cell has
    // been taken out of the table.
    column(sortColumn_);
    const int rows = rowCount();
    const int cols = columnCount();
    // takeItem hands the items over, and until setItem returns them this vector is the only place
    // that holds them. Cells never filled are null and travel with their row.
    std::vector<std::vector<QTableWidgetItem*>> taken(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            taken[size_t(r)].push_back(table_->takeItem(r, c));
    const auto valueAt = [&](int r) {
        QTableWidgetItem* item = taken[size_t(r)][size_t(sortColumn_ - 1)];
        return item ? item->data(ValueRole) : QVariant();
    };
    std::vector<int> order(static_cast<size_t>(rows));
    std::iota(order.begin(), order.end(), 0);
    // Rows that compare equal keep their order, so sorting by one column and then by another gives
    // a two-level order. Descending tests for c > 0 instead of reversing the result, which keeps
    // equal rows in order there too.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = compareCells(valueAt(a), valueAt(b), sortType_);
        return sortOrder_ == GridSort::Descending ? c > 0 : c < 0;
    });
    // order[r] is the old row that moves to r: values 3, 1, 2 sorted ascending give order 1, 2, 0.
    // Whole items move, so value, text and font stay together. The current cell keeps its row
    // number, not its record.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            table_->setItem(r, c, taken[size_t(order[size_t(r)])][size_t(c)]);
}

void Grid::sortRows(int index, int order, int type)
{
    setSortKey(index, order, type);
    sort();
}

// --- state ----------------------------------------------------------------------

bool Grid::redraw() const
{
    return table_->updatesEnabled();
}

void Grid::setRedraw(bool on)
{
    table_->setUpdatesEnabled(on);
}

bool GridEditHost::editorKeyPasses(int, int, int)
{
    // A host that does not override this lets every character into the editor.
    return true;
}

void GridEditHost::editClosed() {}

bool Grid::startEdit(int row, int index, int charCode)
{
    // Refused without a host or while another edit is open. Row or column 0, as selectedRow and
    // selectedColumn give with nothing selected, is refused here as well.
    if (!editable_ || !host_ || inEdit() || row < 1 || row > rowCount() || index < 1
        || index > columnCount())
        return false;
    // Each hook of the host runs guarded: a failure shows its box and the grid goes on.
    CellEditor cell;
    Run_Guarded([&] { cell = host_->cellEditor(row, index, charCode); });
    // A host returns no editor for a cell that is not to be edited; nothing has been changed by
    // then.
    if (!cell.editor)
        return false;
    // Recorded before the editor is shown, because giving it the focus calls focusChanged, which
    // reads this state.
    editRow_ = row;
    editColumn_ = index;
    editor_ = cell.editor;
    decimal_ = cell.decimal;
    focusAway_ = false;
    if (auto* box = qobject_cast<QLineEdit*>(cell.editor))
        readDecimalPoint(box, decimal_);
    cell.editor->installEventFilter(this);
    placeEditor(row, index);
    return true;
}

// Over the cell, 10 twips in and as much larger; a list keeps its own height.
void Grid::placeEditor(int row, int index)
{
    QWidget* editor = editor_;
    QWidget* parent = editor->parentWidget();
    const QRect cell = cellRect(row, index);
    // An editor that is a sibling of the grid needs the place in their common parent's
    // coordinates; a child of the grid takes the cell's place unchanged.
    const QPoint at = parent && parent->isAncestorOf(this) ? mapTo(parent, cell.topLeft())
                                                            : cell.topLeft();
    const int height = qobject_cast<QComboBox*>(editor)
                           ? pixelsToTwips(editor->sizeHint().height())
                           : pixelsToTwips(cell.height()) + 10;
    // Computed in twips, with one pixel more added to the top.
    editor->setGeometry(twipsRect(pixelsToTwips(at.x()) + 10,
                                  pixelsToTwips(at.y()) + 10 + kTwipsPerPixel,
                                  pixelsToTwips(cell.width()) + 10, height));
    editor->raise();
    editor->show();
    // Last, since a hidden widget does not receive the focus.
    editor->setFocus(Qt::OtherFocusReason);
}

void Grid::endEdit()
{
    // While the host stores the entry it may move the current cell or show a message, and either
    // can lead back here; ending_ stops that second call.
    if (!inEdit() || ending_)
        return;
    // Copied, because the host may close this edit, or even open another one, before it returns.
    const int row = editRow_;
    const int index = editColumn_;
    bool done = false;
    ending_ = true;
    // A failed end closes the edit after its box, as one that stored.
    if (!Run_Guarded([&] { done = host_->endEdit(row, index); }))
        done = true;
    ending_ = false;
    // The host may have closed the edit itself, by refilling the grid.
    if (done && inEdit() && editRow_ == row && editColumn_ == index)
        cancelEdit();
}

void Grid::cancelEdit()
{
    if (!inEdit())
        return;
    // The edit is marked closed before the host is told and the editor hidden, so the focus and
    // cell changes these cause find no edit to end.
    editRow_ = 0;
    editColumn_ = 0;
    // Guarded pointers, as the host may delete the editor or the focused widget in editClosed.
    const QPointer<QWidget> editor = editor_;
    editor_ = nullptr;
    // Noted before hiding, which moves the focus elsewhere.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    if (editor)
        editor->removeEventFilter(this);
    if (host_)
        Run_Guarded([this] { host_->editClosed(); });
    if (editor)
        editor->hide();
    // An editor hidden while it has the focus gives it back to the grid, not to
    // the next control of the window.
    if (focused && focused != table_ && !focused->isVisible())
        table_->setFocus(Qt::OtherFocusReason);
}

// Leaving the editor ends the edit as Enter does; an edit the host keeps going
// is closed, as its editor is no longer where the user works.
void Grid::leaveEdit()
{
    endEdit();
    // Does nothing if endEdit has closed the edit; otherwise the entry the host would not take is
    // dropped.
    cancelEdit();
}

// The focus may leave through no widget at all: another window of the program
// takes it only after this one has let it go, as another application does until
// the user comes back.
void Grid::focusChanged(QWidget* old, QWidget* now)
{
    if (!inEdit() || ending_ || !editor_)
        return;
    // Inner widgets count as the editor, such as the line edit inside an editable list.
    const auto within = [this](const QWidget* w) { return w == editor_ || editor_->isAncestorOf(w); };
    if (now && within(now)) {
        focusAway_ = false;
        return;
    }
    // Switching to another application gives now = null, so focusAway_ is set and the edit stays
    // open. Coming back to the editor clears the flag above; coming back to another control has no
    // old widget, so fromAway is true and the edit is ended.
    const bool fromEditor = old && within(old);
    const bool fromAway = focusAway_ && (!old || old->window()->windowType() == Qt::Popup);
    if (!fromEditor && !fromAway)
        return;
    // A list's own drop-down and a box's context menu keep the edit.
    if (!now || now->window()->windowType() == Qt::Popup) {
        focusAway_ = true;
        return;
    }
    leaveEdit();
}

// Closing the window hides its grids: an edit in progress is ended first.
void Grid::hideEvent(QHideEvent* event)
{
    // When the host hides the grid while storing, endEdit is still running and closes the edit
    // itself.
    if (inEdit() && !ending_)
        leaveEdit();
    QWidget::hideEvent(event);
}

bool Grid::editorKeyPressed(const QKeyEvent& key)
{
    const int code = keyCodeOf(key);
    if (code == KeyCode::Return) {
        // The key is swallowed even if the host refuses the entry and the edit stays open.
        endEdit();
        return true;
    }
    if (code == KeyCode::Escape) {
        // Closes without calling the host's endEdit, so nothing is stored.
        cancelEdit();
        return true;
    }
    // Ctrl with a letter is the box's own key (copy, paste), as a control code is.
    const QString typed = typedText(key);
    // Keys without text, such as the arrows, and the keys of editors other than a line edit go
    // through unasked.
    if (typed.isEmpty() || key.modifiers().testFlag(Qt::ControlModifier) || !qobject_cast<QLineEdit*>(editor_))
        return false;
    // The host is asked about the character that will be entered: in a decimal cell a typed "." is
    // checked as ",".
    const int charCode = decimal_ ? decimalKey(typed.at(0).unicode()) : typed.at(0).unicode();
    // Stays false when the host's check fails, so that key is not entered.
    bool passes = false;
    Run_Guarded([&] { passes = host_->editorKeyPasses(editRow_, editColumn_, charCode); });
    return !passes;
}

// The window that holds the grid: the widget of its MDI child window, or its top window.
QString Grid::formName() const
{
    return form()->objectName();
}

QString Grid::formCaption() const
{
    return form()->windowTitle();
}

const QWidget* Grid::form() const
{
    for (const QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (const auto* sub = qobject_cast<const QMdiSubWindow*>(w)) {
            const QWidget* inner = sub->widget();
            // The sub window itself stands in when the widget it holds does not contain the grid.
            return inner && inner->isAncestorOf(this) ? inner : sub;
        }
        if (w->isWindow())
            return w;
    }
    // Reached when the grid has no parent and is a window of its own.
    return this;
}

// --- events ---------------------------------------------------------------------

void Grid::flushWidths()
{
    // Moved out before anything is emitted, so a handler that changes widths cannot alter the list
    // being walked. A release without a drag finds it empty and reports nothing.
    const auto pending = std::move(pendingWidths_);
    pendingWidths_.clear();
    for (const auto& [index, width] : pending)
        Q_EMIT columnWidthChanged(index, width);
}

bool Grid::keyPressed(QKeyEvent* event)
{
    const int pressed = keyCodeOf(*event);
    // Reported even when the grid is not editable. A handler may open an edit itself, which is why
    // inEdit is asked only afterwards.
    if (pressed != 0)
        Q_EMIT keyDown(pressed, shiftStateOf(event->modifiers()));
    if (!editable_ || inEdit())
        return false;
    // F2 reaches here only where no item of the window has that key.
    if (pressed == KeyCode::F2)
        return startEdit(selectedRow(), selectedColumn());
    const QString typed = typedText(*event);
    // Codes below 32 are control characters, such as 13 for Enter, and start no edit; a space, 32,
    // does. The character is handed to the host with the cell.
    if (!typed.isEmpty() && typed.at(0).unicode() >= 32)
        return startEdit(selectedRow(), selectedColumn(), typed.at(0).unicode());
    // False leaves the key to the table, which moves the current cell with the arrows.
    return false;
}

bool Grid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == editor_ && event->type() == QEvent::KeyPress && inEdit())
        return editorKeyPressed(static_cast<const QKeyEvent&>(*event));
    if (watched == table_ && event->type() == QEvent::KeyPress)
        return keyPressed(static_cast<QKeyEvent*>(event));
    if (watched == table_ && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Getting the focus back from another window or a closed popup is not an entry into the
        // grid, so it is not reported.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            Q_EMIT gotFocus();
    }

    if (watched == table_->horizontalHeader()->viewport()
        && event->type() == QEvent::MouseButtonRelease) {
        // The drag is over, so the held widths go out; false lets the header finish its own
        // handling of the release.
        flushWidths();
        return false;
    }

    if (watched == table_->viewport()) {
        // Null for events that carry no mouse data; the switch then takes the default branch.
        const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
        switch (mouse ? event->type() : QEvent::None) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: {
            // Reported in the grid's coordinates, the same as cellRect uses.
            const QPoint p = table_->viewport()->mapTo(this, mouse->position().toPoint());
            const int button = mouseButtonCode(mouse->button());
            const int shift = shiftStateOf(mouse->modifiers());
            if (event->type() == QEvent::MouseButtonPress)
                Q_EMIT mouseDown(button, shift, p.x(), p.y());
            else
                Q_EMIT mouseUp(button, shift, p.x(), p.y());
            break;
        }
        case QEvent::MouseButtonDblClick: {
            const QModelIndex index = table_->indexAt(mouse->position().toPoint());
            if (index.isValid()) {
                // The cell becomes current first, so that moving there ends no edit.
                table_->setCurrentCell(index.row(), index.column());
                Q_EMIT doubleClicked(index.row() + 1, index.column() + 1);
                // Comes after the signal, so if its handler has opened an edit or removed the row,
                // startEdit just refuses.
                startEdit(index.row() + 1, index.column() + 1);
            }
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
