#include "platform/number_box.h"

#include "common/base_func.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

NumberBox::NumberBox(QWidget* parent, bool allowSlash) : QLineEdit(parent), allowSlash_(allowSlash)
{
}

void NumberBox::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    if (!typed.isEmpty() && !Key_Num(typed.at(0).unicode(), allowSlash_)) {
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
            selectAll();
    });
}

void NumberBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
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
