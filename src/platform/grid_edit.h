#pragma once

class QWidget;

// The editor a window gives its grid for one cell.
struct CellEditor {
    QWidget* editor = nullptr; // null: the cell is not edited
    bool decimal = false;      // a text box of decimal numbers: "." enters the comma
};

// A window's (or its panel's) side of in-cell editing. The grid asks for the
// editor of a cell, places it over the cell, shows and focuses it. Enter in the
// editor ends the edit, and so does leaving it: Tab, a click on another control,
// another window, closing the window. Esc cancels. Every edit is closed by
// editClosed(), after which the grid hides the editor and, when the editor had
// the focus, gives it back to the grid.
class GridEditHost {
public:
    virtual ~GridEditHost() = default;

    // The begin-edit handler: the cell's editor, filled with what it edits.
    // charCode: the typed character that started the edit, 0 for F2 and a double click.
    virtual CellEditor cellEditor(int row, int column, int charCode) = 0;
    // A character typed into a text editor (the decimal comma for "." in a
    // decimal editor): whether it goes in.
    virtual bool editorKeyPasses(int row, int column, int charCode);
    // The end-edit handler: stores the editor's value. False keeps the edit
    // going, except when the editor was left; it is then closed.
    virtual bool endEdit(int row, int column) = 0;
    // The cancel-edit handler, run at the end of every edit.
    virtual void editClosed();
};
