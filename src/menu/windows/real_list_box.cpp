/*
 * Fills the combo box of points of sale, keeping each ID as item data, and reads an ID back by
 * 1-based position.
 */
#include "menu/windows/real_list_box.h"

#include "common/messages.h"
#include "menu/real_list.h"

#include <QComboBox>

void Load_Real_List(QComboBox& list)
{
    const std::vector<RealPoint> points = Read_Real_List();
    list.clear();
    if (points.empty()) {
        msgBox(QStringLiteral("Нет точек реализации\nПеред работой необходимо их добавить"),
               MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("Точки реализации"));
        return;
    }
    for (const RealPoint& p : points)
        list.addItem(p.name, p.id);
    list.setCurrentIndex(0);
}

qint64 Get_ID_Real(const QComboBox& list, qint32 position)
{
    // With nothing selected, index −1 arrives as position 0 and is refused here.
    if (position < 1 || position > list.count()) {
        msgBox(QStringLiteral("Ошибка, точка реализации отсутствует в списке"));
        return -1;
    }
    return list.itemData(position - 1).toLongLong();
}
