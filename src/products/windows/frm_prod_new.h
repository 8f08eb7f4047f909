#pragma once

#include "products/prod_record.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class ImageList;
class MehPanel;
class NacPanel;
class PopupMenu;
class PricePanel;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class cboProd;
enum class ProdMove;

// The products window: one product of the products table at a time, with its
// names, its seasonal flag and the panels of its price lines, markup rules and
// processing losses (price_panel.h, nac_panel.h, meh_panel.h), each with its
// grid, editors and popup. The shown product's code is lblCodeActProd's
// caption, its row in the products table actRow_; every command finds that row
// again before it acts.
//
// This file's source holds the window as a whole (controls, opening, layout,
// showing and enabling); frm_prod_new_menu.cpp the window's popup menu and its
// own mouse and keys; frm_prod_new_commands.cpp the buttons, the name boxes and
// the seasonal box.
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

    // The window's own popup menu.
    PopupMenu* menuForm() const { return cPMe_; }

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

    QPushButton* cmdSpis_ = nullptr;
    QPushButton* cmdFirst_ = nullptr;
    QPushButton* cmdBack_ = nullptr;
    QPushButton* cmdForw_ = nullptr;
    QPushButton* cmdEnd_ = nullptr;
    QPushButton* cmdAdd_ = nullptr;
    QPushButton* cmdDel_ = nullptr;
    QPushButton* cmdUpdate_ = nullptr;
    QLabel* lblCodeActProd_ = nullptr;
    QLabel* lblFN_ = nullptr;
    QLabel* lblSN_ = nullptr;
    QLineEdit* txtFN_ = nullptr;
    QLineEdit* txtSN_ = nullptr;
    QLabel* lblPrice_ = nullptr;
    QCheckBox* chkSez_ = nullptr;
    PricePanel* price_ = nullptr;
    QLabel* lblMeh_ = nullptr;
    MehPanel* meh_ = nullptr;
    QLabel* lblNac_ = nullptr;
    NacPanel* nac_ = nullptr;

    PopupMenu* cPMe_ = nullptr;
    QPointer<cboProd> pick_;

    ProdRow actRow_;      // the shown product; kept while none is shown
    bool adding_ = false; // after "+", until "#", a move or a choice
};
