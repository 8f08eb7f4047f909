// The hidden cell editors of the products window's grids, and the keys and
// focus of its text boxes.
#include "products/windows/frm_prod_new.h"

#include "common/base_func.h"
#include "platform/grid.h"
#include "platform/key_codes.h"
#include "platform/twips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <utility>

void frmProdNew::placeEditor(QWidget* editor, const Grid* grid, int row, int column)
{
    const QRect cell = grid->cellRect(row, column);
    const int left = Pixels_To_Twips(grid->x() + cell.x()) + 10;
    const int top = Pixels_To_Twips(grid->y() + cell.y()) + 10 + kTwipsPerPixel;
    const int width = Pixels_To_Twips(cell.width()) + 10;
    const int height = qobject_cast<QComboBox*>(editor) ? Pixels_To_Twips(editor->sizeHint().height())
                                                        : Pixels_To_Twips(cell.height()) + 10;
    editor->setGeometry(Twips_Rect(left, top, width, height));
    editor->raise();
    editor->show();
    editor->setFocus();
}

bool frmProdNew::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        controlGotFocus(watched);
        break;
    case QEvent::FocusOut:
        editorLostFocus(watched, static_cast<const QFocusEvent&>(*event));
        break;
    case QEvent::KeyPress:
        if (editorKeyPress(watched, static_cast<const QKeyEvent&>(*event)))
            return true;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void frmProdNew::controlGotFocus(QObject* control)
{
    using Handler = void (frmProdNew::*)();
    const std::pair<QObject*, Handler> handlers[] = {
        {txtFN, &frmProdNew::txtFN_GotFocus},
        {txtSN, &frmProdNew::txtSN_GotFocus},
        {txtEditPrice, &frmProdNew::txtEditPrice_GotFocus},
        {txtEdit, &frmProdNew::txtEdit_GotFocus},
        {txtEdit2, &frmProdNew::txtEdit2_GotFocus},
    };
    for (const auto& [watched, handler] : handlers)
        if (watched == control)
            (this->*handler)();
}

// A list's own popup keeps the edit, also when its view takes the focus from
// the list, as it does the first time the popup opens.
void frmProdNew::editorLostFocus(QObject* editor, const QFocusEvent& focus)
{
    if (focus.reason() == Qt::PopupFocusReason || focus.reason() == Qt::ActiveWindowFocusReason)
        return;
    const auto* list = qobject_cast<const QComboBox*>(editor);
    const QWidget* now = QApplication::focusWidget();
    if (list && now && now->window() == list->view()->window())
        return;
    if (editor == txtEditPrice || editor == cboEDI)
        sgrPrice->cancelEdit();
    else if (editor == txtEdit || editor == cboEdit)
        sgrNac->cancelEdit();
    else if (editor == txtEdit2)
        sgrMeh->cancelEdit();
}

// The key-down handler sees every key, the key-press handler the character a
// key types.
bool frmProdNew::editorKeyPress(QObject* editor, const QKeyEvent& key)
{
    using Handler = void (frmProdNew::*)(int&);
    const struct {
        QObject* editor;
        Handler keyDown;
        Handler keyPress; // null for a list
    } handlers[] = {
        {txtEditPrice, &frmProdNew::txtEditPrice_KeyDown, &frmProdNew::txtEditPrice_KeyPress},
        {cboEDI, &frmProdNew::cboEDI_KeyDown, nullptr},
        {txtEdit, &frmProdNew::txtEdit_KeyDown, &frmProdNew::txtEdit_KeyPress},
        {cboEdit, &frmProdNew::cboEdit_KeyDown, nullptr},
        {txtEdit2, &frmProdNew::txtEdit2_KeyDown, &frmProdNew::txtEdit2_KeyPress},
    };
    for (const auto& h : handlers) {
        if (h.editor != editor)
            continue;
        const int code = keyCodeOf(key);
        int keyCode = code;
        (this->*h.keyDown)(keyCode);
        if (code != 0 && keyCode == 0)
            return true;
        const QString text = typedText(key);
        if (!h.keyPress || text.isEmpty())
            return false;
        int KeyAscii = text.at(0).unicode();
        (this->*h.keyPress)(KeyAscii);
        return KeyAscii == 0;
    }
    return false;
}

void frmProdNew::editorKeyDown(int& keyCode, Grid& grid)
{
    if (keyCode == KeyCode::Return) {
        keyCode = 0;
        grid.endEdit();
    } else if (keyCode == KeyCode::Escape) {
        keyCode = 0;
        grid.cancelEdit();
    }
}

void frmProdNew::numberKeyPress(int& KeyAscii, bool minus)
{
    if (!Key_Num(KeyAscii, false) && !(minus && KeyAscii == '-'))
        KeyAscii = 0;
}

// --- getting the focus selects the whole text

void frmProdNew::txtEditPrice_GotFocus()
{
    select_All_Str();
}

void frmProdNew::txtEdit_GotFocus()
{
    select_All_Str();
}

void frmProdNew::txtEdit2_GotFocus()
{
    select_All_Str();
}

// --- keys down: each editor ends or cancels its own grid's edit

void frmProdNew::txtEditPrice_KeyDown(int& keyCode)
{
    editorKeyDown(keyCode, *sgrPrice);
}

// Enter ends the edit also with no unit chosen.
void frmProdNew::cboEDI_KeyDown(int& keyCode)
{
    editorKeyDown(keyCode, *sgrPrice);
}

// Enter with no point chosen does nothing.
void frmProdNew::cboEdit_KeyDown(int& keyCode)
{
    if (keyCode == KeyCode::Return && cboEdit->currentIndex() < 0)
        keyCode = 0;
    else
        editorKeyDown(keyCode, *sgrNac);
}

void frmProdNew::txtEdit_KeyDown(int& keyCode)
{
    editorKeyDown(keyCode, *sgrNac);
}

void frmProdNew::txtEdit2_KeyDown(int& keyCode)
{
    editorKeyDown(keyCode, *sgrMeh);
}

// --- typed characters: a price takes a number, a markup a number or "-"

void frmProdNew::txtEditPrice_KeyPress(int& KeyAscii)
{
    numberKeyPress(KeyAscii, false);
}

void frmProdNew::txtEdit_KeyPress(int& KeyAscii)
{
    numberKeyPress(KeyAscii, true);
}

// A processing name takes any text, its value a number.
void frmProdNew::txtEdit2_KeyPress(int& KeyAscii)
{
    if (mehEditColumn_ == 2)
        numberKeyPress(KeyAscii, false);
}
