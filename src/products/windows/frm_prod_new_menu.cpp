// The popup menus of the products window, their look, and the window's own
// mouse and keys that open its menu.
#include "products/windows/frm_prod_new.h"

#include "common/guard.h"
#include "platform/grid.h"
#include "platform/key_codes.h"
#include "platform/mouse_pos.h"
#include "platform/popup_menu.h"
#include "products/prod_columns.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

constexpr int kRightButton = 2;

} // namespace

void frmProdNew::setLook(PopupMenu& menu) const
{
    ProdPopupLook look;
    Run_Guarded([&] { look = Prod_Popup_Look(); });
    menu.setOfficeXpStyle(look.officeXpStyle);
    menu.setGradientHighlight(look.gradientHighlight);
}

void frmProdNew::Load_Menu_Form()
{
    cPMe->setOwner(sgrNac);
    cPMe->setImageList(&imlMain_);
    cPMe->clear();
    const QString captions[] = {QStringLiteral("&Список"),   QStringLiteral("В &начало"),
                                QStringLiteral("&Предыдущий"), QStringLiteral("С&ледующий"),
                                QStringLiteral("В &конец"),   QStringLiteral("-"),
                                QStringLiteral("&Добавить..."), QStringLiteral("&Удалить"),
                                QStringLiteral("-"),          QStringLiteral("&Запомнить")};
    int number = 0;
    for (const QString& caption : captions) {
        PopupItem item;
        item.caption = caption;
        item.itemData = ++number;
        cPMe->addItem(item);
    }
    setLook(*cPMe);
}

void frmProdNew::Load_Menu_Meh()
{
    cPMeh->setOwner(sgrMeh);
    cPMeh->clear();
    cPMeh->addItem(QStringLiteral("&Добавить"), QStringLiteral("Добавление механической обработки"));
    cPMeh->addItem(QStringLiteral("&Удалить"), QStringLiteral("Удаление механической обработки"));
    cPMeh->addItem(QStringLiteral("&По-умолчанию"), QStringLiteral("Установка механической обработки по-умолчанию"));
    setLook(*cPMeh);
}

void frmProdNew::Load_Menu_Nac()
{
    cPNac->setOwner(sgrNac);
    cPNac->clear();
    cPNac->addItem(QStringLiteral("&Добавить"));
    cPNac->addItem(QStringLiteral("&Удалить"));
    setLook(*cPNac);
}

void frmProdNew::showMenuForm()
{
    Store_Mouse_Pos();
    cPMe->showAtScreen(Mouse_Pos());
}

void frmProdNew::cPMe_Click(int number)
{
    switch (number) {
    case kSpis: cmdSpis_Click(); break;
    case kFirst: cmdFirst_Click(); break;
    case kBack: cmdBack_Click(); break;
    case kForw: cmdForw_Click(); break;
    case kEnd: cmdEnd_Click(); break;
    case kAdd: cmdAdd_Click(); break;
    case kDel: cmdDel_Click(); break;
    case kUpdate: cmdUpdate_Click(); break;
    default: break;
    }
}

// Only a release on the window's own surface, not on a control, is the window's.
void frmProdNew::mouseReleaseEvent(QMouseEvent* event)
{
    if (!childAt(event->position().toPoint()))
        Form_MouseUp(mouseButtonCode(event->button()));
    QWidget::mouseReleaseEvent(event);
}

void frmProdNew::Form_MouseUp(int button)
{
    if (button == kRightButton)
        showMenuForm();
}

void frmProdNew::keyReleaseEvent(QKeyEvent* event)
{
    Form_KeyUp(keyCodeOf(*event));
    QWidget::keyReleaseEvent(event);
}

// A control's released keys that it leaves reach the window too: only the
// window's own focus counts.
void frmProdNew::Form_KeyUp(int keyCode)
{
    if (keyCode == KeyCode::Apps && QApplication::focusWidget() == this)
        showMenuForm();
}
