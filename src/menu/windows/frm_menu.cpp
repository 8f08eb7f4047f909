#include "menu/windows/frm_menu.h"

#include "common/errors.h"
#include "common/guard.h"
#include "common/numbers.h"
#include "config/configuration.h"
#include "config/settings_store.h"
#include "menu/menu_layout.h"
#include "menu/stored_menus.h"
#include "menu/windows/real_list_box.h"
#include "menu/working_menu.h"
#include "platform/decimal_input.h"
#include "platform/design_font.h"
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
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

const QString kSection = QStringLiteral("Меню");

QLabel* label(QWidget* parent, const char* name, const QString& caption, QWidget* buddy)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    l->setBuddy(buddy);
    l->adjustSize();
    return l;
}

template <class W>
W* control(QWidget* parent, const char* name, const QString& toolTip, QSize size)
{
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    w->setToolTip(toolTip);
    w->resize(size);
    return w;
}

KeyedTree* tree(QWidget* parent, const char* name)
{
    auto* t = new KeyedTree(parent);
    t->setObjectName(QLatin1String(name));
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
    dtpDate->setDate(QDate::currentDate());
    WindowPlacement::ofMdiChild(this, {kSection, WindowStateKey::ReadAndWritten});
}

frmMenu::~frmMenu() = default;

void frmMenu::buildControls()
{
    dtpDate = control<QDateEdit>(this, "dtpDate",
                                 QStringLiteral("Дата на которую составляется (составлено) меню"),
                                 {100, 21});
    dtpDate->setCalendarPopup(true);
    dtpDate->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    cboReal = control<QComboBox>(this, "cboReal", QStringLiteral("Для кого составляется меню"),
                                 {150, 21});
    cmdReadMenu = control<QPushButton>(this, "cmdReadMenu",
                                       QStringLiteral("Загрузить выбранное меню"), {112, 23});
    cmdReadMenu->setText(QStringLiteral("Загру&зить меню"));
    cboMenu = control<QComboBox>(this, "cboMenu",
                                 QStringLiteral("список дат на которые сохранено меню"), {100, 21});
    cboMenu->setEditable(true);
    // Only stored dates are listed: Enter adds no typed text.
    cboMenu->setInsertPolicy(QComboBox::NoInsert);
    trvBl = tree(this, "trvBl");
    trvMenu = tree(this, "trvMenu");
    cmdAdd = control<QPushButton>(this, "cmdAdd", QStringLiteral("добавить рецептуру в меню"),
                                  {25, 25});
    cmdAdd->setText(QStringLiteral(">"));
    cmdDel = control<QPushButton>(this, "cmdDel", QStringLiteral("удалить рецептуру из меню"),
                                  {25, 25});
    cmdDel->setText(QStringLiteral("<"));
    txtOut = control<QLineEdit>(
        this, "txtOut",
        QStringLiteral("на какой выход пересчитать рецептуру (если не заполняется, то выход не "
                       "пересчитывается)"),
        {80, 20});

    lblDate = label(this, "lblDate", QStringLiteral("&Дата"), dtpDate);
    lblReal = label(this, "lblReal", QStringLiteral("д&ля"), cboReal);
    lblBl = label(this, "lblBl", QStringLiteral("&Блюда"), trvBl);
    lblMenu = label(this, "lblMenu", QStringLiteral("&Меню"), trvMenu);
    lblOut = label(this, "lblOut", QStringLiteral("Пересчет на в&ыход"), txtOut);
    LblBuff = label(this, "LblBuff", QString(), nullptr);
    LblBuff->setEnabled(false);
    LblBuff->resize(160, lblOut->height());
    resize(Twips_To_Pixels(5655), Twips_To_Pixels(4755));
}

void frmMenu::connectControls()
{
    txtOut->installEventFilter(this);
    readDecimalPoint(txtOut);
    connect(cmdAdd, &QPushButton::clicked, this, [this] { Run_Guarded([this] { cmdAdd_Click(); }); });
    connect(cmdDel, &QPushButton::clicked, this, [this] { Run_Guarded([this] { cmdDel_Click(); }); });
    connect(cmdReadMenu, &QPushButton::clicked, this,
            [this] { Run_Guarded([this] { cmdReadMenu_Click(); }); });

    connect(trvBl, &KeyedTree::nodeSelected, this,
            [this] { Run_Guarded([this] { trvBl_NodeSelected(); }); });
    connect(trvBl, &KeyedTree::keyDown, this,
            [this](int& code, int shift) { Run_Guarded([&] { trvBl_KeyDown(code, shift); }); });
    connect(trvBl, &KeyedTree::keyPress, this,
            [this](int& code) { Run_Guarded([&] { trvBl_KeyPress(code); }); });
    connect(trvBl, &KeyedTree::gotFocus, this, [this] { Run_Guarded([this] { trvBl_GotFocus(); }); });

    connect(trvMenu, &KeyedTree::nodeExpanded, this,
            [this](TreeNode node) { Run_Guarded([&] { trvMenu_Expand(node, true); }); });
    connect(trvMenu, &KeyedTree::nodeCollapsed, this,
            [this](TreeNode node) { Run_Guarded([&] { trvMenu_Expand(node, false); }); });
    connect(trvMenu, &KeyedTree::doubleClicked, this, [this] { Run_Guarded([this] { CorPrice(); }); });
    connect(trvMenu, &KeyedTree::keyDown, this,
            [this](int& code, int shift) { Run_Guarded([&] { trvMenu_KeyDown(code, shift); }); });
    connect(trvMenu, &KeyedTree::mouseDown, this, [this](int button, int shift, int x, int y) {
        Run_Guarded([&] { trvMenu_MouseDown(button, shift, x, y); });
    });
    // The popup opens from the mouse and key handlers only.
    trvMenu->setContextMenuPolicy(Qt::PreventContextMenu);
}

void frmMenu::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (loaded_)
        return;
    loaded_ = true;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && sub->mdiArea()) {
        connect(sub->mdiArea(), &QMdiArea::subWindowActivated, this, [this, sub](QMdiSubWindow* w) {
            if (w == sub)
                Form_Activate();
        });
        if (sub->mdiArea()->activeSubWindow() == sub)
            Form_Activate();
    }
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
    cPMenu = new PopupMenu(this);
    cPMenu->setObjectName(QStringLiteral("cPMenu"));
    cPMenu->setOwner(trvMenu);
    connect(cPMenu, &PopupMenu::click, this, [this](int n) { Run_Guarded([&] { cPMenu_Click(n); }); });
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
