// The popup menus of the products window, their look, and the window's own
// mouse and keys that open its menu.
#include "products/windows/frm_prod_new.h"

#include "platform/key_codes.h"
#include "platform/mouse_pos.h"
#include "platform/popup_menu.h"
#include "platform/grid.h"
#include "products/windows/nac_panel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

void frmProdNew::Load_Menu_Form()
{
    cPMe_->setOwner(nac_->grid());
    cPMe_->setImageList(&imlMain_);
    cPMe_->clear();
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
        cPMe_->addItem(item);
    }
    setProdPopupLook(*cPMe_);
}

void frmProdNew::showMenuForm()
{
    storeMousePos();
    cPMe_->showAtScreen(Mouse_Pos());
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
    if (button == MouseButton::Right)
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
