#pragma once

#include <QtGlobal>

class QComboBox;

// Fills the list with the points of sale in record order, each item holding
// its point's ID, and selects the first; with no point it shows "Нет точек
// реализации" and stays empty.
void Load_Real_List(QComboBox& list);

// The ID of the point at a 1-based position of a list that Load_Real_List
// filled (the selected index + 1), as captured when it was loaded. Outside
// the list: the box "Ошибка, точка реализации отсутствует в списке" and −1.
qint64 Get_ID_Real(const QComboBox& list, qint32 position);
