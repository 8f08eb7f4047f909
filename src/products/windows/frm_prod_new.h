#pragma once

#include "products/meh_obr.h"
#include "products/nac_rules.h"
#include "products/price_lines.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class Grid;
class ImageList;
class PopupMenu;
class QCheckBox;
class QComboBox;
class QFocusEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class cboProd;
enum class ProdMove;

// The products window: one product of the products table at a time, with its
// names, its seasonal flag and the grids of its price lines, markup rules and
// processing losses. The shown product's code is lblCodeActProd's caption, its
// row in the products table actRow_; every command finds that row again before
// it acts.
//
// This file's source holds the window as a whole (controls, opening, layout,
// showing and enabling); frm_prod_new_menu.cpp the popup menus and the
// window's own mouse and keys; frm_prod_new_commands.cpp the buttons, the name
// boxes and the seasonal box; frm_prod_new_editors.cpp the grids' cell editors;
// frm_prod_new_price.cpp and frm_prod_new_meh.cpp the grids.
class frmProdNew : public QWidget {
    Q_OBJECT
public:
    explicit frmProdNew(const ImageList& imlMain, QWidget* parent = nullptr);
    ~frmProdNew() override;

    // Shows connection "2"'s current record as the current product.
    void Show_Act_Prod();
    // Enables the commands for the current position.
    void Button();

    // The pick list while it is open; null once closed.
    cboProd* pickList() const;

    // The window's own popup menu, and those of the markup and processing grids.
    PopupMenu* menuForm() const { return cPMe; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void connectControls();
    void Form_Load();
    void Form_Resize();
    void Form_SGR();
    void Load_Menu_Form();
    void Load_Menu_Meh();
    void Load_Menu_Nac();
    void setLook(PopupMenu& menu) const;
    void showMenuForm();
    void cPMe_Click(int number);
    // Button and key codes of key_codes.h.
    void Form_MouseUp(int button);
    void Form_KeyUp(int keyCode);

    void sgr_Enabed(bool on);
    void select_All_Str();
    // A command's button and its item of cPMe.
    void enableCommand(QPushButton* button, int item, bool on);
    void clearGrids();

    // The grids (frm_prod_new_price.cpp: price lines and markup rules;
    // frm_prod_new_meh.cpp: processing losses).
    void connectGrids();
    // Shows the editor over the cell, as wide and high as the cell (a list keeps its height).
    void placeEditor(QWidget* editor, const Grid* grid, int row, int column);
    // Runs the focus handler of a name box or an editor.
    void controlGotFocus(QObject* control);
    // Leaving an editor for another control drops its edit.
    void editorLostFocus(QObject* editor, const QFocusEvent& focus);
    // Runs an editor's key-down and key-press handlers; true when they drop the key.
    bool editorKeyPress(QObject* editor, const QKeyEvent& key);
    // Enter ends, Esc cancels the grid's edit; either key is then dropped.
    static void editorKeyDown(int& keyCode, Grid& grid);
    // Drops (sets to 0) a typed character Key_Num refuses; with minus, "-" passes.
    static void numberKeyPress(int& KeyAscii, bool minus);
    void txtEditPrice_GotFocus();
    void txtEditPrice_KeyDown(int& keyCode);
    void txtEditPrice_KeyPress(int& KeyAscii);
    void cboEDI_KeyDown(int& keyCode);
    void txtEdit_GotFocus();
    void txtEdit_KeyDown(int& keyCode);
    void txtEdit_KeyPress(int& KeyAscii);
    void cboEdit_KeyDown(int& keyCode);
    void txtEdit2_GotFocus();
    void txtEdit2_KeyDown(int& keyCode);
    void txtEdit2_KeyPress(int& KeyAscii);
    // Selects cell (1, 1) of a grid that has rows and no selected cell.
    static void selectFirstCell(Grid& grid);
    void Show_Price(const QString& code);
    void sgrPrice_BeginEdit(int row, int column, bool& cancel);
    void sgrPrice_EndEdit(int row, int column);
    void sgrPrice_GotFocus();
    void sgrPrice_SelectionChange();
    void sgrPrice_CancelEdit();
    void sgrPrice_ColWidthChanged(int column, int width);
    void Show_Nac();
    void Nac_Add();
    void Nac_Del();
    void sgrNac_BeginEdit(int row, int column, bool& cancel);
    void sgrNac_EndEdit(int row, int column);
    void sgrNac_KeyDown(int& keyCode);
    void sgrNac_MouseUp(int button, int x, int y);
    void sgrNac_GotFocus();
    void sgrNac_CancelEdit();
    void sgrNac_ColWidthChanged(int column, int width);
    void sgrNac_ColOrderChanged();
    void cPNac_Click(int number);
    void Show_Meh();
    void cPMeh_Click(int number);
    void sgrMeh_BeginEdit(int row, int column, bool& cancel);
    void sgrMeh_EndEdit(int row, int column);
    void sgrMeh_KeyDown(int& keyCode);
    void sgrMeh_MouseUp(int button, int x, int y);
    void sgrMeh_GotFocus();
    void sgrMeh_CancelEdit();
    void sgrMeh_ColWidthChanging(int column, int width);
    int selectedSlot() const;

    // Commands (frm_prod_new_commands.cpp).
    void cmdSpis_Click();
    void cmdFirst_Click();
    void cmdBack_Click();
    void cmdForw_Click();
    void cmdEnd_Click();
    void cmdAdd_Click();
    void cmdUpdate_Click();
    void cmdDel_Click();
    void chkSez_Click();
    void txtFN_Change();
    void txtFN_GotFocus();
    void txtSN_Change();
    void txtSN_GotFocus();
    void pickChosen(int position);
    // Finds the shown product, moves from it, and shows where the products stand.
    void navigate(ProdMove move);

    // Items of cPMe.
    enum MenuItem { kSpis = 1, kFirst, kBack, kForw, kEnd, kAdd = 7, kDel, kUpdate = 10 };

    const ImageList& imlMain_;
    bool loaded_ = false;
    bool laidOut_ = true; // the last layout ran to its end

    QPushButton* cmdSpis = nullptr;
    QPushButton* cmdFirst = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdForw = nullptr;
    QPushButton* cmdEnd = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdDel = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QLabel* lblCodeActProd = nullptr;
    QLabel* lblFN = nullptr;
    QLabel* lblSN = nullptr;
    QLineEdit* txtFN = nullptr;
    QLineEdit* txtSN = nullptr;
    QLabel* lblPrice = nullptr;
    QCheckBox* chkSez = nullptr;
    Grid* sgrPrice = nullptr;
    QLabel* lblMeh = nullptr;
    Grid* sgrMeh = nullptr;
    QLabel* lblNac = nullptr;
    Grid* sgrNac = nullptr;
    QComboBox* cboEDI = nullptr;
    QLineEdit* txtEditPrice = nullptr;
    QLineEdit* txtEdit2 = nullptr;
    QLineEdit* txtEdit = nullptr;
    QComboBox* cboEdit = nullptr;

    PopupMenu* cPMe = nullptr;
    PopupMenu* cPNac = nullptr;
    PopupMenu* cPMeh = nullptr;
    QPointer<cboProd> pick_;

    ProdRow actRow_;                    // the shown product; kept while none is shown
    bool adding_ = false;               // after "+", until "#", a move or a choice
    std::vector<PriceLine> priceLines_; // one per row of sgrPrice
    std::vector<UnitItem> units_;       // the items of cboEDI
    std::vector<NacRule> rules_;        // one per row of sgrNac; an added row has ID 0
    std::vector<PointItem> points_;     // the items of cboEdit
    MehView meh_;                       // what sgrMeh shows
    bool fillingPrice_ = false;
    QString beforeEdit_; // the edited cell's text when the edit began
    int mehEditColumn_ = 0;
};
