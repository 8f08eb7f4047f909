/*
 * Opens the menu window, lays it out and leads its popup commands and output keys to the handlers
 * that do the work. The constructor only builds and connects the controls; the first showEvent
 * runs Form_Load, which prepares the menu, the popup, the lists and both trees. A popup click
 * travels as an item number through menuPopupCommand to commandOf, which returns the function to
 * run. The working menu is held by reference, so changes made here are seen by everyone who shares
 * it.
 */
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
    // A stretched last section takes its width from the view and ignores ResizeToContents, so long
    // entries would be cut instead of scrolling.
    t->header()->setStretchLastSection(false);
    return t;
}

// A look setting of the popup: a text that is not a Boolean leaves the look as it is.
void readLook(const QString& key, const std::function<void(bool)>& set)
{
    // A missing setting reads as "False" and still calls set. Only a conversion failure is
    // swallowed; other exceptions go on to the caller.
    try {
        set(toBoolean(getSetting(kSection, key, QStringLiteral("False"))));
    } catch (const ConversionError&) {
    }
}

} // namespace

// Both the images and the menu are kept as references and have to outlive the window.
frmMenu::frmMenu(const ImageList& imlMainV, WorkingMenu& menu, QWidget* parent)
    : QWidget(parent), imlMainV_(imlMainV), menu_(menu)
{
    setObjectName(QStringLiteral("frmMenu"));
    setWindowTitle(kSection);
    setFont(designFont());
    buildControls();
    connectControls();
    dtpDate_->setDate(clockToday());
    WindowPlacement::ofMdiChild(this, {kSection, WindowStateKey::ReadAndWritten});
}

frmMenu::~frmMenu() = default;

void frmMenu::buildControls()
{
    dtpDate_ = makeControl<QDateEdit>(this, "dtpDate");
    dtpDate_->setToolTip(QStringLiteral("Дата на которую составляется (составлено) меню"));
    dtpDate_->resize(100, 21);
    dtpDate_->setCalendarPopup(true);
    dtpDate_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    cboReal_ = makeControl<QComboBox>(this, "cboReal");
    cboReal_->setToolTip(QStringLiteral("Для кого составляется меню"));
    cboReal_->resize(150, 21);
    cmdReadMenu_ = makeButton(this, "cmdReadMenu", QStringLiteral("Загру&зить меню"),
                              QStringLiteral("Загрузить выбранное меню"));
    cmdReadMenu_->resize(112, 23);
    cboMenu_ = makeControl<QComboBox>(this, "cboMenu");
    cboMenu_->setToolTip(QStringLiteral("список дат на которые сохранено меню"));
    cboMenu_->resize(100, 21);
    cboMenu_->setEditable(true);
    // Only stored dates are listed: Enter adds no typed text.
    cboMenu_->setInsertPolicy(QComboBox::NoInsert);
    trvBl_ = tree(this, "trvBl");
    trvMenu_ = tree(this, "trvMenu");
    cmdAdd_ = makeButton(this, "cmdAdd", QStringLiteral(">"), QStringLiteral("добавить рецептуру в меню"));
    cmdAdd_->resize(25, 25);
    cmdDel_ = makeButton(this, "cmdDel", QStringLiteral("<"), QStringLiteral("удалить рецептуру из меню"));
    cmdDel_->resize(25, 25);
    txtOut_ = makeControl<QLineEdit>(this, "txtOut");
    txtOut_->setToolTip(QStringLiteral("на какой выход пересчитать рецептуру (если не заполняется, то "
                                       "выход не пересчитывается)"));
    txtOut_->resize(80, 20);

    lblDate_ = makeLabel(this, "lblDate", QStringLiteral("&Дата"), dtpDate_);
    lblReal_ = makeLabel(this, "lblReal", QStringLiteral("д&ля"), cboReal_);
    lblBl_ = makeLabel(this, "lblBl", QStringLiteral("&Блюда"), trvBl_);
    lblMenu_ = makeLabel(this, "lblMenu", QStringLiteral("&Меню"), trvMenu_);
    lblOut_ = makeLabel(this, "lblOut", QStringLiteral("Пересчет на в&ыход"), txtOut_);
    LblBuff_ = makeLabel(this, "LblBuff", QString());
    // Sizes follow the texts and the font, which the constructor sets before it calls
    // buildControls.
    for (QLabel* l : {lblDate_, lblReal_, lblBl_, lblMenu_, lblOut_, LblBuff_})
        l->adjustSize();
    LblBuff_->setEnabled(false);
    // This label starts without text, so adjustSize gives it no useful width; it gets a fixed one.
    // The height is taken from lblOut_, which is why this follows the loop.
    LblBuff_->resize(160, lblOut_->height());
    // The size is given in twips, 1440 to the inch: at 96 dpi that is 15 to the pixel, so 377 by
    // 317 pixels.
    resize(twipsToPixels(5655), twipsToPixels(4755));
}

void frmMenu::connectControls()
{
    txtOut_->installEventFilter(this);
    readDecimalPoint(txtOut_);
    connectGuarded(cmdAdd_, &QPushButton::clicked, this, &frmMenu::cmdAdd_Click);
    connectGuarded(cmdDel_, &QPushButton::clicked, this, &frmMenu::cmdDel_Click);
    connectGuarded(cmdReadMenu_, &QPushButton::clicked, this, &frmMenu::cmdReadMenuClick);

    connectGuarded(trvBl_, &KeyedTree::nodeSelected, this, &frmMenu::trvBlNodeSelected);
    connectGuarded(trvBl_, &KeyedTree::keyDown, this, &frmMenu::trvBl_KeyDown);
    connectGuarded(trvBl_, &KeyedTree::keyPress, this, &frmMenu::trvBlKeyPress);
    connectGuarded(trvBl_, &KeyedTree::gotFocus, this, &frmMenu::trvBl_GotFocus);

    // Expanding and collapsing share one handler; the lambdas add the flag that tells them apart.
    connectGuarded(trvMenu_, &KeyedTree::nodeExpanded, this, [this](TreeNode node) { trvMenuExpand(node, true); });
    connectGuarded(trvMenu_, &KeyedTree::nodeCollapsed, this, [this](TreeNode node) { trvMenuExpand(node, false); });
    connectGuarded(trvMenu_, &KeyedTree::doubleClicked, this, &frmMenu::CorPrice);
    connectGuarded(trvMenu_, &KeyedTree::keyDown, this, &frmMenu::trvMenuKeyDown);
    connectGuarded(trvMenu_, &KeyedTree::mouseDown, this, &frmMenu::trvMenuMouseDown);
    // The popup opens from the mouse and key handlers only.
    trvMenu_->setContextMenuPolicy(Qt::PreventContextMenu);
}

void frmMenu::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window gets a show event each time it is shown again. Loading twice would replace the menu
    // being worked on and create a second popup.
    if (loaded_)
        return;
    loaded_ = true;
    // The window may already be the active child when the hook is set, and that activation would
    // be missed, so Form_Activate is then called directly. Either way this comes before Form_Load.
    if (onActivation(this, [this] { Form_Activate(); }) && isActiveChild(this))
        Form_Activate();
    Run_Guarded([this] { Form_Load(); });
}

void frmMenu::Form_Load()
{
    Hourglass wait;
    Tree_Rebuilding_ = false;
    cboMenu_->clear();
    // The variants have to be set before Clear_Menu and Prepare_Tree_Menu below, which build on
    // them.
    menu_.setVariants(config().Menu_Types);
    // One empty name is also what loadStoredMenu leaves here when nothing is stored for the chosen
    // day and point.
    storedVariantNames_ = QStringList{QString()};
    Load_Menu_Menu();
    Load_Menu_Dates();
    Load_Real_List(*cboReal_);
    Prepare_Tree_Bl();
    // The false skips the question: at opening the menu is emptied without asking.
    Clear_Menu(false);
    Prepare_Tree_Menu();
    // Cleared after both trees are prepared, so nothing remembered while they were built carries
    // over.
    Expand_Memory_.clear();
}

void frmMenu::Form_Activate()
{
    // Activation only raises the flag; nothing is rebuilt at this moment.
    Refresh_Tree_ = true;
}

void frmMenu::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Qt calls this handler directly, not through connectGuarded, and an exception must not travel
    // through Qt's event delivery.
    Run_Guarded([this] { Form_Resize(); });
}

MenuLayout frmMenu::currentLayout() const
{
    // The places are filled in by position, so their order has to match the fields of MenuLayout.
    // Two swapped entries would still compile and would put one control in the other's place.
    // Every control is read here, so buildControls must have run.
    return {twipsPlace(lblDate_->geometry()), twipsPlace(dtpDate_->geometry()), twipsPlace(lblReal_->geometry()), twipsPlace(cboReal_->geometry()),
            twipsPlace(cmdReadMenu_->geometry()), twipsPlace(cboMenu_->geometry()), twipsPlace(lblBl_->geometry()), twipsPlace(trvBl_->geometry()),
            twipsPlace(cmdAdd_->geometry()), twipsPlace(cmdDel_->geometry()), twipsPlace(lblMenu_->geometry()), twipsPlace(trvMenu_->geometry()),
            twipsPlace(LblBuff_->geometry()), twipsPlace(lblOut_->geometry()), twipsPlace(txtOut_->geometry())};
}

// The placement itself is saved by the window's placement helper.
void frmMenu::Form_Resize()
{
    const QSize outer = outerSizeTwips(this);
    // The layout starts from the present places and is changed in place, so a control's width or
    // height that the calculation leaves alone is carried over.
    MenuLayout l = currentLayout();
    layOutMenuWindow(l, outer.width(), outer.height());
    lblDate_->setGeometry(twipsRect(l.lblDate));
    dtpDate_->setGeometry(twipsRect(l.dtpDate));
    lblReal_->setGeometry(twipsRect(l.lblReal));
    cboReal_->setGeometry(twipsRect(l.cboReal));
    cmdReadMenu_->setGeometry(twipsRect(l.cmdReadMenu));
    cboMenu_->setGeometry(twipsRect(l.cboMenu));
    lblBl_->setGeometry(twipsRect(l.lblBl));
    trvBl_->setGeometry(twipsRect(l.trvBl));
    cmdAdd_->setGeometry(twipsRect(l.cmdAdd));
    cmdDel_->setGeometry(twipsRect(l.cmdDel));
    lblMenu_->setGeometry(twipsRect(l.lblMenu));
    trvMenu_->setGeometry(twipsRect(l.trvMenu));
    LblBuff_->setGeometry(twipsRect(l.LblBuff));
    lblOut_->setGeometry(twipsRect(l.lblOut));
    txtOut_->setGeometry(twipsRect(l.txtOut));
}

void frmMenu::Load_Menu_Menu()
{
    // cPMenu_ stays null until this point, that is, until the window is first shown.
    cPMenu_ = makeControl<PopupMenu>(this, "cPMenu");
    cPMenu_->setOwner(trvMenu_);
    connectGuarded(cPMenu_, &PopupMenu::click, this, &frmMenu::cPMenuClick);
    cPMenu_->clear();
    try {
        int number = 0;
        for (const MenuPopupItem& item : menuPopupItems()) {
            // Items are numbered from 1 in the order they are added. cPMenuClick hands the clicked
            // number to menuPopupCommand just as this loop does, so an item skipped here would
            // shift the commands of those after it.
            ++number;
            // A parent named by key is looked up among the items already added, so it has to stand
            // before its children in the list; without a key the parent's number is used as given.
            const int parent = item.parentKey.isEmpty() ? item.parent : cPMenu_->itemNumber(item.parentKey);
            const MenuCommand command = menuPopupCommand(number, item.key);
            // commandOf is called only to see whether it returns a function; nothing runs. An item
            // without a command keeps its own enabled state, while one whose command has no
            // function is greyed out.
            const bool built = command == MenuCommand::None || bool(commandOf(command));
            cPMenu_->addItem(item.caption, item.helpText, parent, item.enabled && built, item.key);
        }
    } catch (const AppError&) {
        // The window opens with the items added so far.
    }
    // Read outside the try block, so the look is applied even when adding the items broke off
    // early.
    readLook(QStringLiteral("Popup_Meh_XP"), [this](bool on) { cPMenu_->setOfficeXpStyle(on); });
    readLook(QStringLiteral("Popup_Meh_GradientHighlight"),
             [this](bool on) { cPMenu_->setGradientHighlight(on); });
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
        // The exporter is created when the command runs, not when the function is made, so it
        // takes the date chosen at that moment. Button then brings the state of the point-of-sale
        // box in line with the tree.
        return [this] {
            MenuExports(menu_, *trvMenu_, dtpDate_->date()).Preview_All_Menu();
            Button();
        };
    case MenuCommand::Calc_Prev:
        return [this] { MenuExports(menu_, *trvMenu_, dtpDate_->date()).Calc_Prev(); };
    case MenuCommand::Calc_Prev_All:
        return [this] { MenuExports(menu_, *trvMenu_, dtpDate_->date()).Calc_Prev_All(); };
    case MenuCommand::Preview_Select_Menu:
        return [this] { MenuExports(menu_, *trvMenu_, dtpDate_->date()).Preview_Select_Menu(); };
    case MenuCommand::None:
        break;
    }
    return {};
}

void frmMenu::cPMenuClick(int number)
{
    // An item without a function gives an empty std::function, which tests false, so clicking it
    // does nothing.
    if (const auto run = commandOf(menuPopupCommand(number, cPMenu_->item(number).key)))
        run();
}

void frmMenu::Button()
{
    // The count is tested first because an empty tree has no node 1 to ask. With the first variant
    // holding one entry, childCount is 1 and the box is disabled; a variant further down does not
    // affect it.
    cboReal_->setEnabled(trvMenu_->count() == 0 || trvMenu_->node(1).childCount() == 0);
}

bool frmMenu::eventFilter(QObject* watched, QEvent* event)
{
    // The result is negated because txtOutKeyPress tells whether the key may reach the box, while
    // a filter returns true to stop it.
    if (watched == txtOut_ && event->type() == QEvent::KeyPress)
        return !txtOutKeyPress(*static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

bool frmMenu::txtOutKeyPress(const QKeyEvent& key)
{
    // Qt reports the main Enter key as Key_Return and the one on the keypad as Key_Enter.
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        // The command is guarded here because this call comes from the event filter and not from a
        // guarded connection.
        Run_Guarded([this] { cmdAdd_Click(); });
        trvBl_->setFocus();
        // Enter is used up here and never reaches the box.
        return false;
    }
    return outputKeyPasses(key);
}
