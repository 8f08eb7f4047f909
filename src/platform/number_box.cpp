#include "platform/number_box.h"

#include "platform/decimal_input.h"
#include "platform/key_codes.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QTimer>

namespace {

// The window a control belongs to: the content of its MDI child, or its top-level window.
const QWidget* formOf(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<const QMdiSubWindow*>(w->parentWidget()))
            return w;
        if (w->isWindow())
            return w;
    }
    return nullptr;
}

} // namespace

NumberBox::NumberBox(QWidget* parent) : QLineEdit(parent)
{
    readDecimalPoint(this);
}

void NumberBox::keyPressEvent(QKeyEvent* event)
{
    const QString typed = typedText(*event);
    if (!typed.isEmpty() && keyFilter_ && !keyFilter_(decimalKey(typed.at(0).unicode()))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumberBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // After QLineEdit's own handling, which may place the cursor on a click.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            Q_EMIT gotFocus();
    });
}

// Left only for another control of the same window: the focus going to another
// window, to a window's frame or away with a closing window is no leaving.
void NumberBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    const QWidget* next = QApplication::focusWidget();
    if (!next || next == this || formOf(next) != formOf(this))
        return;
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        Q_EMIT left();
        break;
    default:
        break;
    }
}
