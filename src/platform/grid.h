#pragma once

#include "common/grid_layout.h"
#include "platform/grid_edit.h"

#include <QPointer>
#include <QRect>
#include <QVariant>
#include <QWidget>

#include <vector>

class ImageList;
class QTableWidget;
class QTableWidgetItem;

// A grid of keyed columns over QTableWidget. Rows and columns are numbered from 1;
// columns in the order of adding, whatever their display position.
class Grid : public QWidget, public LayoutGrid {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);

    // The table inside, for placing editors and for tests.
    QTableWidget* table() const { return table_; }

    // --- columns
    int addColumn(const GridColumnSpec& column) override; // the new column's index
    int columnCount() const override;
    QString columnKey(int column) const override;
    int columnIndex(const QString& key) const; // 0 when no column has the key
    QString columnCaption(int column) const;
    int columnAlignment(int column) const;
    int columnIconIndex(int column) const;
    bool columnInSelection(int column) const;
    // Display position from 1.
    int columnPosition(int column) const override;
    int columnPosition(const QString& key) const;
    void setColumnPosition(int column, int position) override;
    int columnWidth(int column) const;
    void setColumnWidth(int column, int width);
    bool columnVisible(int column) const;
    void setColumnVisible(int column, bool visible);
    bool columnFixedWidth(int column) const;
    void setColumnFixedWidth(int column, bool fixed);
    QString columnFormat(int column) const;
    void setColumnFormat(int column, const QString& format);
    QString columnTag(int column) const;
    void setColumnTag(int column, const QString& tag);
    void setColumnTag(const QString& key, const QString& tag) override;
    bool columnHeaders() const;
    void setColumnHeaders(bool shown) override;

    // --- rows
    int addRow(); // the new row's index, which is then rowCount()
    void removeRow(int row);
    int rowCount() const;
    // Removes every row; with columnsToo the columns as well.
    void clear(bool columnsToo = false);

    // --- cells: a number is shown through its column's format, a text as it is
    QVariant cellValue(int row, int column) const;
    QString cellText(int row, int column) const;
    void setCellValue(int row, int column, const QVariant& value);
    bool cellBold(int row, int column) const;
    void setCellBold(int row, int column, bool bold);
    // The cell's rectangle in pixels, relative to the grid.
    QRect cellRect(int row, int column) const;

    // --- selection (0: none); setting a row or a column selects that cell
    int selectedRow() const;
    int selectedColumn() const;
    void setSelectedRow(int row);
    void setSelectedColumn(int column);
    void selectCell(int row, int column);

    // --- sorting by the first sort key (codes of GridSort)
    void setSortKey(int column, int order, int type);
    void sort();
    void sortRows(int column, int order, int type) override;

    // --- state
    bool redraw() const;
    void setRedraw(bool on) override;
    QString tag() const override { return tag_; }
    void setTag(const QString& tag) override { tag_ = tag; }
    void setImageList(const ImageList* images);

    // In-cell editing (grid_edit.h): the user starts an edit with a double click,
    // F2 or a typed character, which is not passed to the editor; the host gives
    // the editor or refuses the cell.
    bool editable() const { return editable_; }
    void setEditable(bool on) { editable_ = on; }
    void setEditHost(GridEditHost* host) { host_ = host; }
    bool inEdit() const { return editRow_ != 0; }
    // charCode: the typed character that started the edit, 0 for F2 and a double click.
    bool startEdit(int row, int column, int charCode = 0);
    // Enter: the host ends the edit, or keeps it going.
    void endEdit();
    // Esc: the edit is closed without storing.
    void cancelEdit();
    // The editor of the edit in progress; null without one.
    QWidget* editor() const { return editor_; }

    // --- what the layout persistence reads
    QString gridName() const override { return objectName(); }
    QString formName() const override;
    QString formCaption() const override;

Q_SIGNALS:
    // The user changed a column's width: while dragging, and once at the end.
    void columnWidthChanging(int column, int width);
    void columnWidthChanged(int column, int width);
    // The user moved a column.
    void columnOrderChanged();
    void selectionChanged(int row, int column);
    // Key codes of key_codes.h; the grid then handles the key as it does any.
    void keyDown(int keyCode, int shift);
    // Button codes of key_codes.h; x and y in pixels within the grid.
    void mouseDown(int button, int shift, int x, int y);
    void mouseUp(int button, int shift, int x, int y);
    void doubleClicked(int row, int column);
    // The grid received the keyboard focus from another control (not on the
    // window's activation, nor when a popup menu closes).
    void gotFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Column {
        QString key;
        int alignment = 0;
        int iconIndex = -1;
        bool fixedWidth = false;
        bool inSelection = true;
        QString format;
        QString tag;
        int width = 0; // kept while the column is hidden
    };

    const Column& column(int index) const; // AppError for a column the grid lacks
    const QWidget* form() const;
    void checkCell(int row, int column) const;
    QTableWidgetItem* cell(int row, int column) const; // created on demand
    void showValue(QTableWidgetItem* item, const Column& c) const;
    void applyIcon(int column);
    void flushWidths();
    bool keyPressed(QKeyEvent* event);
    void placeEditor(int row, int column);
    bool editorKeyPressed(const QKeyEvent& key);
    void focusChanged(QWidget* old, QWidget* now);
    void leaveEdit();

    QTableWidget* table_ = nullptr;
    std::vector<Column> columns_;
    QString tag_;
    const ImageList* images_ = nullptr;
    int quiet_ = 0; // above zero: no width or order notification (QuietScope)
    int sortColumn_ = 0;
    int sortOrder_ = GridSort::Ascending;
    int sortType_ = GridSort::Automatic;
    bool editable_ = false;
    GridEditHost* host_ = nullptr;
    QPointer<QWidget> editor_;
    bool decimal_ = false;
    bool ending_ = false;    // the host is ending the edit: its boxes take the focus
    bool focusAway_ = false; // the editor lost the focus to no widget or to a popup
    int editRow_ = 0;
    int editColumn_ = 0;
    std::vector<std::pair<int, int>> pendingWidths_; // (column, width) while dragging
};
