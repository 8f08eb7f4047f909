#pragma once

#include <QString>
#include <QtGlobal>

// Changes to the points-of-sale table (Real_Table, connection "1"), each record
// addressed by its ID; Read_Real_List (menu/real_list.h) lists them. Names are
// stored exactly as given and bound as values. A write the engine refuses
// (locked or read-only file) throws to the caller; a field the engine cannot
// take shows the box of Set_Field and the work goes on.

// Makes connection "1" current with the point of that ID as its result, so that
// a change acts on the points-of-sale table whatever query another window ran
// there in between; false when no record has the ID.
[[nodiscard]] bool Activate_Base(qint64 id);

// Renames the point; false when no record has the ID (nothing written).
[[nodiscard]] bool renameRealPoint(qint64 id, const QString& name);

// Deletes the point (its markup rules and stored menus stay); false when no
// record has the ID.
[[nodiscard]] bool deleteRealPoint(qint64 id);

// Adds a point of that name; the new record's ID.
qint64 addRealPoint(const QString& name);
