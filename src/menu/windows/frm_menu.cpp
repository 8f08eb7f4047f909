#include "menu/windows/frm_menu.h"

#include "common/clock.h"
#include "common/errors.h"
#include "common/guard.h"
#include "common/numbers.h"
#include "config/configuration.h"
#include "config/settings_store.h"
#include "menu/menu_layout.h"
#include "menu/stored_menus.h"
#include "menu/windows/real_list_box.h"
#include "menu/working_menu.h"
#include "platform/controls.h"
#include "platform/decimal_input.h"
#include "platform/design_font.h"
#include "platform/guarded_connect.h"
#include "platform/hourglass.h"
#include "platform/key_codes.h"
#include "platform/keyed_tree.h"
#include "platform/popup_menu.h"
#include "platform/twips.h"
#include "platform/window_placement.h"
#include "reports/windows/menu_exports.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kSection = QStringLiteral("Меню");

KeyedTree* tree(QWidget* parent, const char* name)
{
    auto* t = makeControl<KeyedTree>(parent, name);
    // Long entries scroll sideways rather than being cut.
    t->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->header()->setStretchLastSection(false);
    return t;
}

// A look setting of the popup: a text that is not a Boolean leaves the look as it is.
void readLook(const QString& key, const std::function<void(bool)>& set)
{
    try {
        set(toBoolean(Get_Setting(kSection, key, QStringLiteral("False"))));
    } catch (const ConversionError&) {
    }
}

} // namespace

frmMenu::frmMenu(const ImageList& imlMainV, WorkingMenu& menu, QWidget* parent)
    : QWidget(parent), imlMainV_(imlMainV), menu_(menu)
{
    setObjectName(QStringLiteral("frmMenu"));
    setWindowTitle(kSection);
    setFont(Design_Font());
    buildControls();
    connectControls();
    dtpDate->setDate(clockToday());
    WindowPlacement::ofMdiChild(this, {kSection, WindowStateKey::ReadAndWritten});
}

frmMenu::~frmMenu() = default;

void frmMenu::buildControls()
{
    dtpDate = makeControl<QDateEdit>(this, "dtpDate");
    dtpDate->setToolTip(QStringLiteral("Дата на которую составляется (составлено) меню"));
    dtpDate->resize(100, 21);
    dtpDate->setCalendarPopup(true);
    dtpDate->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    cboReal = makeControl<QComboBox>(this, "cboReal");
    cboReal->setToolTip(QStringLiteral("Для кого составляется меню"));
    cboReal->resize(150, 21);
    cmdReadMenu = makeButton(this, "cmdReadMenu", QStringLiteral("Загру&зить меню"),
                             QStringLiteral("Загрузить выбранное меню"));
    cmdReadMenu->resize(112, 23);
    cboMenu = makeControl<QComboBox>(this, "cboMenu");
    cboMenu->setToolTip(QStringLiteral("список дат на которые сохранено меню"));
    cboMenu->resize(100, 21);
    cboMenu->setEditable(true);
    // Only stored dates are listed: Enter adds no typed text.
    cboMenu->setInsertPolicy(QComboBox::NoInsert);
    trvBl = tree(this, "trvBl");
    trvMenu = tree(this, "trvMenu");
    cmdAdd = makeButton(this, "cmdAdd", QStringLiteral(">"), QStringLiteral("добавить рецептуру в меню"));
    cmdAdd->resize(25, 25);
    cmdDel = makeButton(this, "cmdDel", QStringLiteral("<"), QStringLiteral("удалить рецептуру из меню"));
    cmdDel->resize(25, 25);
    txtOut = makeControl<QLineEdit>(this, "txtOut");
    txtOut->setToolTip(QStringLiteral("на какой выход пересчитать рецептуру (если не заполняется, то "
                                      "выход не пересчитывается)"));
    txtOut->resize(80, 20);

    lblDate = makeLabel(this, "lblDate", QStringLiteral("&Дата"), dtpDate);
    lblReal = makeLabel(this, "lblReal", QStringLiteral("д&ля"), cboReal);
    lblBl = makeLabel(this, "lblBl", QStringLiteral("&Блюда"), trvBl);
    lblMenu = makeLabel(this, "lblMenu", QStringLiteral("&Меню"), trvMenu);
    lblOut = makeLabel(this, "lblOut", QStringLiteral("Пересчет на в&ыход"), txtOut);
    LblBuff = makeLabel(this, "LblBuff", QString());
    for (QLabel* l : {lblDate, lblReal, lblBl, lblMenu, lblOut, LblBuff})
        l->adjustSize();
    LblBuff->setEnabled(false);
    LblBuff->resize(160, lblOut->height());
    resize(Twips_To_Pixels(5655), Twips_To_Pixels(4755));
}

void frmMenu::connectControls()
{
    txtOut->installEventFilter(this);
    readDecimalPoint(txtOut);
    connectGuarded(cmdAdd, &QPushButton::clicked, this, &frmMenu::cmdAdd_Click);
    connectGuarded(cmdDel, &QPushButton::clicked, this, &frmMenu::cmdDel_Click);
    connectGuarded(cmdReadMenu, &QPushButton::clicked, this, &frmMenu::cmdReadMenu_Click);

    connectGuarded(trvBl, &KeyedTree::nodeSelected, this, &frmMenu::trvBl_NodeSelected);
    connectGuarded(trvBl, &KeyedTree::keyDown, this, &frmMenu::trvBl_KeyDown);
    connectGuarded(trvBl, &KeyedTree::keyPress, this, &frmMenu::trvBl_KeyPress);
    connectGuarded(trvBl, &KeyedTree::gotFocus, this, &frmMenu::trvBl_GotFocus);

    connectGuarded(trvMenu, &KeyedTree::nodeExpanded, this, [this](TreeNode node) { trvMenu_Expand(node, true); });
    connectGuarded(trvMenu, &KeyedTree::nodeCollapsed, this, [this](TreeNode node) { trvMenu_Expand(node, false); });
    connectGuarded(trvMenu, &KeyedTree::doubleClicked, this, &frmMenu::CorPrice);
    connectGuarded(trvMenu, &KeyedTree::keyDown, this, &frmMenu::trvMenu_KeyDown);
    connectGuarded(trvMenu, &KeyedTree::mouseDown, this, &frmMenu::trvMenu_MouseDown);
    // The popup opens from the mouse and key handlers only.
    trvMenu->setContextMenuPolicy(Qt::PreventContextMenu);
}

void frmMenu::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (loaded_)
        return;
    loaded_ = true;
    if (onActivation(this, [this] { Form_Activate(); }) && isActiveChild(this))
        Form_Activate();
    Run_Guarded([this] { Form_Load(); });
}

void frmMenu::Form_Load()
{
    Hourglass wait;
    Tree_Rebuilding = false;
    cboMenu->clear();
    menu_.Set_Variants(config().Menu_Types);
    Stored_Variant_Names = QStringList{QString()};
    Load_Menu_Menu();
    Load_Menu_Dates();
    Load_Real_List(*cboReal);
    Prepare_Tree_Bl();
    Clear_Menu(false);
    Prepare_Tree_Menu();
    Expand_Memory.clear();
}

void frmMenu::Form_Activate()
{
    Refresh_Tree = true;
}

void frmMenu::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Run_Guarded([this] { Form_Resize(); });
}

MenuLayout frmMenu::currentLayout() const
{
    return {Twips_Place(lblDate->geometry()), Twips_Place(dtpDate->geometry()), Twips_Place(lblReal->geometry()), Twips_Place(cboReal->geometry()),
            Twips_Place(cmdReadMenu->geometry()), Twips_Place(cboMenu->geometry()), Twips_Place(lblBl->geometry()), Twips_Place(trvBl->geometry()),
            Twips_Place(cmdAdd->geometry()), Twips_Place(cmdDel->geometry()), Twips_Place(lblMenu->geometry()), Twips_Place(trvMenu->geometry()),
            Twips_Place(LblBuff->geometry()), Twips_Place(lblOut->geometry()), Twips_Place(txtOut->geometry())};
}

// The placement itself is saved by the window's placement helper.
void frmMenu::Form_Resize()
{
    const QSize outer = Outer_Size_Twips(this);
    MenuLayout l = currentLayout();
    layOutMenuWindow(l, outer.width(), outer.height());
    lblDate->setGeometry(Twips_Rect(l.lblDate));
    dtpDate->setGeometry(Twips_Rect(l.dtpDate));
    lblReal->setGeometry(Twips_Rect(l.lblReal));
    cboReal->setGeometry(Twips_Rect(l.cboReal));
    cmdReadMenu->setGeometry(Twips_Rect(l.cmdReadMenu));
    cboMenu->setGeometry(Twips_Rect(l.cboMenu));
    lblBl->setGeometry(Twips_Rect(l.lblBl));
    trvBl->setGeometry(Twips_Rect(l.trvBl));
    cmdAdd->setGeometry(Twips_Rect(l.cmdAdd));
    cmdDel->setGeometry(Twips_Rect(l.cmdDel));
    lblMenu->setGeometry(Twips_Rect(l.lblMenu));
    trvMenu->setGeometry(Twips_Rect(l.trvMenu));
    LblBuff->setGeometry(Twips_Rect(l.LblBuff));
    lblOut->setGeometry(Twips_Rect(l.lblOut));
    txtOut->setGeometry(Twips_Rect(l.txtOut));
}

void frmMenu::Load_Menu_Menu()
{
    cPMenu = makeControl<PopupMenu>(this, "cPMenu");
    cPMenu->setOwner(trvMenu);
    connectGuarded(cPMenu, &PopupMenu::click, this, &frmMenu::cPMenu_Click);
    cPMenu->clear();
    try {
        int number = 0;
        for (const MenuPopupItem& item : menuPopupItems()) {
            ++number;
            const int parent = item.parentKey.isEmpty() ? item.parent : cPMenu->itemNumber(item.parentKey);
            const MenuCommand command = menuPopupCommand(number, item.key);
            const bool built = command == MenuCommand::None || bool(commandOf(command));
            cPMenu->addItem(item.caption, item.helpText, parent, item.enabled && built, item.key);
        }
    } catch (const AppError&) {
        // The window opens with the items added so far.
    }
    readLook(QStringLiteral("Popup_Meh_XP"), [this](bool on) { cPMenu->setOfficeXpStyle(on); });
    readLook(QStringLiteral("Popup_Meh_GradientHighlight"),
             [this](bool on) { cPMenu->setGradientHighlight(on); });
}

// One line per command; the stored menus and the exports add theirs here.
std::function<void()> frmMenu::commandOf(MenuCommand command)
{
    switch (command) {
    case MenuCommand::Clear_Menu:
        return [this] { Clear_Menu(true); };
    case MenuCommand::CorPrice:
        return [this] { CorPrice(); };
    case MenuCommand::Save_All_Menu:
        return [this] { Save_All_Menu(); };
    case MenuCommand::Preview_All_Menu:
        return [this] {
            MenuExports(menu_, *trvMenu, dtpDate->date()).Preview_All_Menu();
            Button();
        };
    case MenuCommand::Calc_Prev:
        return [this] { MenuExports(menu_, *trvMenu, dtpDate->date()).Calc_Prev(); };
    case MenuCommand::Calc_Prev_All:
        return [this] { MenuExports(menu_, *trvMenu, dtpDate->date()).Calc_Prev_All(); };
    case MenuCommand::Preview_Select_Menu:
        return [this] { MenuExports(menu_, *trvMenu, dtpDate->date()).Preview_Select_Menu(); };
    case MenuCommand::None:
        break;
    }
    return {};
}

void frmMenu::cPMenu_Click(int number)
{
    if (const auto run = commandOf(menuPopupCommand(number, cPMenu->item(number).key)))
        run();
}

void frmMenu::Button()
{
    cboReal->setEnabled(trvMenu->count() == 0 || trvMenu->node(1).childCount() == 0);
}

bool frmMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtOut && event->type() == QEvent::KeyPress)
        return !txtOut_KeyPress(*static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

bool frmMenu::txtOut_KeyPress(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        Run_Guarded([this] { cmdAdd_Click(); });
        trvBl->setFocus();
        return false;
    }
    return outputKeyPasses(key);
}
