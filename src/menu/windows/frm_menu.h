#pragma once

#include "menu/menu_popup.h"
#include "menu/menu_tree_nodes.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class ImageList;
class KeyedTree;
class PopupMenu;
class QComboBox;
class QDateEdit;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class TreeNode;
class WorkingMenu;
struct MenuLayout;
struct MenuPick;

// The menu window: the recipe tree on the left, the menu tree on the right,
// the add and delete buttons between them, the date and point of sale above.
// It works on the working menu and the images its factory hands it.
//
// The handlers are split by control: this file's source holds the window as a
// whole (opening, layout, the popup menu, Button), frm_menu_recipe_tree.cpp
// the recipe tree, frm_menu_menu_tree.cpp the menu tree and
// frm_menu_commands.cpp the commands that change the menu, frm_menu_stored.cpp
// storing and loading menus.
class frmMenu : public QWidget {
    Q_OBJECT
public:
    frmMenu(const ImageList& imlMainV, WorkingMenu& menu, QWidget* parent = nullptr);
    ~frmMenu() override;

    WorkingMenu& menu() const { return menu_; }

    // cboReal enabled exactly while the first variant has no children.
    void Button();
    // Rebuilds the menu tree from the menu, expanded nodes as remembered.
    void Generate_Tree_Menu();
    // With ask, only after the user's Yes: an empty menu of the settings' variants.
    void Clear_Menu(bool ask);
    // The price correction of the selected dish entry.
    void CorPrice();

    // The 1-based index of the node in the order of adding; −1 when absent.
    static int GetIndexByKey(const QString& key, const KeyedTree& tree);
    bool ShowExpandByKey(const QString& key) const { return Expand_Memory_.ShowExpandByKey(key); }

    // Window members the commands share.
    QString Search_Buffer_;
    bool Refresh_Tree_ = false;
    bool Tree_Rebuilding_ = false;
    QString Newest_Dish_Node_; // key of the entry added last
    ExpandMemory Expand_Memory_;
    QStringList storedVariantNames_;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void connectControls();
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    MenuLayout currentLayout() const;

    void Load_Menu_Menu();
    void cPMenuClick(int number);
    // What an item of the popup runs; empty while the command is not built.
    std::function<void()> commandOf(MenuCommand command);

    // Whether the key reaches the box; Enter adds the selected dish.
    bool txtOutKeyPress(const QKeyEvent& key);

    // Recipe tree.
    void Prepare_Tree_Bl();
    void trvBlNodeSelected();
    void Show_Spis_Prod(const TreeNode& dish);
    void trvBlKeyPress(int& charCode);
    void trvBl_KeyDown(int& keyCode, int shift);
    void trvBl_GotFocus();
    void searchFrom(const TreeNode& selected);
    void showSearchBuffer();

    // Menu tree.
    void Prepare_Tree_Menu();
    void trvMenuExpand(const TreeNode& node, bool expanded);
    void trvMenuKeyDown(int& keyCode, int shift);
    void trvMenuMouseDown(int button, int shift, int x, int y);
    void selectMenuNode(const QString& key);
    MenuPick pickOf(const TreeNode& node) const;

    // Stored menus.
    // Fills cboMenu with the stored dates, keeping the chosen one; nothing stored leaves it as it is.
    void Load_Menu_Dates();
    void Save_All_Menu();
    void cmdReadMenuClick();

    // Commands.
    void cmdAdd_Click();
    void Add_All_Rec_To_Menu();
    void cmdDel_Click();

    const ImageList& imlMainV_;
    WorkingMenu& menu_;
    bool loaded_ = false;

    QLabel* lblDate_ = nullptr;
    QDateEdit* dtpDate_ = nullptr;
    QLabel* lblReal_ = nullptr;
    QComboBox* cboReal_ = nullptr;
    QPushButton* cmdReadMenu_ = nullptr;
    QComboBox* cboMenu_ = nullptr;
    QLabel* lblBl_ = nullptr;
    KeyedTree* trvBl_ = nullptr;
    QPushButton* cmdAdd_ = nullptr;
    QPushButton* cmdDel_ = nullptr;
    QLabel* lblMenu_ = nullptr;
    KeyedTree* trvMenu_ = nullptr;
    QLabel* LblBuff_ = nullptr;
    QLabel* lblOut_ = nullptr;
    QLineEdit* txtOut_ = nullptr;
    PopupMenu* cPMenu_ = nullptr;
};
