/*
 * Selects the focused QLineEdit's text; without a focus widget qobject_cast yields null and
 * nothing happens.
 */
#include "platform/select_all_text.h"

#include <QApplication>
#include <QLineEdit>

void Select_All_Text()
{
    if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
        edit->setSelection(0, int(edit->text().size()));
}
