// The hidden cell editors of the products window's grids, and the keys and
// focus of its text boxes.
#include "products/windows/frm_prod_new.h"

#include "common/base_func.h"
#include "platform/grid.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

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

bool frmProdNew::editorKey(QKeyEvent& key, Grid* grid, EditorKeys keys)
{
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        grid->endEdit();
        return true;
    }
    if (key.key() == Qt::Key_Escape) {
        grid->cancelEdit();
        return true;
    }
    const QString text = key.text();
    if (keys == EditorKeys::Any || text.isEmpty())
        return false;
    const QChar c = text.at(0);
    return !(Key_Num(c.unicode(), false) || (keys == EditorKeys::NumberOrMinus && c == '-'));
}

bool frmProdNew::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && qobject_cast<QLineEdit*>(watched))
        select_All_Str();
    // Leaving an editor for another control drops its edit (a list's own popup keeps it).
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            if (watched == txtEditPrice || watched == cboEDI)
                sgrPrice->cancelEdit();
            else if (watched == txtEdit || watched == cboEdit)
                sgrNac->cancelEdit();
            else if (watched == txtEdit2)
                sgrMeh->cancelEdit();
        }
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto& key = *static_cast<QKeyEvent*>(event);
    if (watched == txtEditPrice)
        return editorKey(key, sgrPrice, EditorKeys::Number);
    if (watched == cboEDI)
        return editorKey(key, sgrPrice, EditorKeys::Any);
    if (watched == txtEdit)
        return editorKey(key, sgrNac, EditorKeys::NumberOrMinus);
    if (watched == cboEdit) {
        if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && cboEdit->currentIndex() < 0)
            return true;
        return editorKey(key, sgrNac, EditorKeys::Any);
    }
    if (watched == txtEdit2)
        return editorKey(key, sgrMeh, mehEditColumn_ == 2 ? EditorKeys::Number : EditorKeys::Any);
    return QWidget::eventFilter(watched, event);
}
