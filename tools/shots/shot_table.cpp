#include "tools/shots/shot_table.h"

#include "app/frm_about2.h"
#include "platform/grid.h"
#include "platform/keyed_tree.h"
#include "platform/simple_tree.h"
#include "products/windows/cbo_prod.h"
#include "reference/windows/frm_postavka_new.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

void menuWithDishes(QWidget& w)
{
    auto& bl = *w.findChild<KeyedTree*>(QStringLiteral("trvBl"));
    auto& menu = *w.findChild<KeyedTree*>(QStringLiteral("trvMenu"));
    auto* add = w.findChild<QPushButton*>(QStringLiteral("cmdAdd"));
    const auto addDish = [&](QStringView dish, QStringView variant) {
        bl.node(QStringLiteral("bbl0001") + dish.mid(3, 4).toString()).select();
        bl.node(dish.toString()).select();
        menu.node(variant.toString()).select();
        add->click();
    };
    addDish(u"blu00010001", u"mmn0001");
    addDish(u"blu00010003", u"mmn0001");
    addDish(u"blu00020001", u"mmn0001");
    addDish(u"blu00020002", u"mmn0002");
    for (int i = 1; i <= menu.count(); ++i)
        menu.node(i).setExpanded(true);
    bl.node(QStringLiteral("bbl00010002")).setExpanded(true);
    bl.node(QStringLiteral("blu00020001")).select();
    bl.node(QStringLiteral("blu00020001")).setExpanded(true);
}

// To add a window: its entries below, one line or a few each.
//   {"frmMenu", "", QSize(1000, 640)},                    the window as it opens, at that size
//   {"frmMenu", "dish-added", QSize(1000, 640),
//    [](QWidget& w) { /* click, type, expand through w.findChild<…>("name") */ }},
// Entries of a window of the window table are taken in order on the one open
// window, so a later state builds on the earlier ones; such a window without an
// entry is pictured as it opens. A window that the window table does not open
// gives `make`, and each of its entries makes it afresh.
std::vector<WindowShot> shotTable()
{
    const auto about = [] { return std::make_unique<frmAbout2>(); };
    const auto postavka = [] { return std::make_unique<frmPostavkaNew>(); };
    const auto pickList = [] {
        auto pick = std::make_unique<cboProd>(cboProd::Choice());
        pick->Form_Load();
        return pick;
    };
    return {
        {QStringLiteral("fCalcMini"), QStringLiteral(""), {}, {}, {}},
        {QStringLiteral("fCalcMini"), QStringLiteral("dish-costed"), QSize(900, 700),
         [](QWidget& w) {
             auto* tree = w.findChild<SimpleTree*>(QStringLiteral("tvBases"));
             tree->node(1).setExpanded(true);
             tree->node(1).child(1).select();
             Q_EMIT tree->doubleClicked();
         },
         {}},
        {QStringLiteral("fCalcMini"), QStringLiteral("amounts"), QSize(900, 700),
         [](QWidget& w) {
             QScrollBar* bar = w.findChild<Grid*>(QStringLiteral("sCalc"))->table()->horizontalScrollBar();
             bar->setValue(bar->maximum());
         },
         {}},
        {QStringLiteral("frmMenu"), QStringLiteral(""), QSize(900, 560), {}, {}},
        {QStringLiteral("frmMenu"), QStringLiteral("dishes-added"), QSize(900, 560), menuWithDishes, {}},
        {QStringLiteral("frmAbout2"), QStringLiteral(""), {}, {}, about},
        // The first sample product, seasonal, with two price lines, at the default size.
        {QStringLiteral("frmProdNew"), QStringLiteral(""), {}, {}, {}},
        // Яблоки свежие: two markup rules and two processing variants.
        {QStringLiteral("frmProdNew"), QStringLiteral("markup-rules"), QSize(680, 470),
         [](QWidget& w) {
             auto* forward = w.findChild<QPushButton*>(QStringLiteral("cmdForw"));
             for (int i = 0; i < 22; ++i)
                 forward->click();
         },
         {}},
        // Then the markup cell of its first rule in edit.
        {QStringLiteral("frmProdNew"), QStringLiteral("markup-edit"), QSize(680, 470),
         [](QWidget& w) {
             auto& nac = *w.findChild<Grid*>(QStringLiteral("sgrNac"));
             nac.selectCell(1, 2);
             nac.startEdit(1, 2);
         },
         {}},
        {QStringLiteral("frmAbout2"), QStringLiteral("credits"), {},
         [](QWidget& w) {
             for (int tick = 0; tick < 80; ++tick)
                 static_cast<frmAbout2&>(w).timTextTimer();
         },
         about},
        // The pick list as "..." opens it, a search typed.
        {QStringLiteral("cboProd"), QStringLiteral(""), {}, {}, pickList},
        {QStringLiteral("cboProd"), QStringLiteral("search"), {},
         [](QWidget& w) {
             auto* list = w.findChild<QWidget*>(QStringLiteral("cboProd"));
             for (const QChar c : QStringLiteral("мол")) {
                 QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                 QApplication::sendEvent(list, &press);
             }
         },
         pickList},
        {QStringLiteral("frmFeat"), QStringLiteral(""), {}, {}, {}},
        {QStringLiteral("frmFeat"), QStringLiteral("recalculation"), {},
         [](QWidget& w) { w.findChild<QCheckBox*>(QStringLiteral("chkReCalc"))->setChecked(true); }, {}},
        {QStringLiteral("frmPostavkaNew"), QStringLiteral(""), {}, {}, postavka},
        {QStringLiteral("frmPostavkaNew"), QStringLiteral("design-size"), QSize(464, 345), {}, postavka},
    };
}
