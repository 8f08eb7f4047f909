/*
 * Changes single records of the table that config().Real_Table names. Rename and delete go through
 * Activate_Base first, because Rec_Edit and Rec_Delete take no ID and work on the record that is
 * current.
 */
#include "reference/real_points.h"

#include "config/configuration.h"
#include "data/connection_layer.h"
#include "reference/table_rows.h"

namespace {

QString table()
{
    return config().Real_Table;
}

} // namespace

bool Activate_Base(qint64 id)
{
    return openRowById(table(), id);
}

bool renameRealPoint(qint64 id, const QString& name)
{
    if (!Activate_Base(id))
        return false;
    Rec_Edit();
    Set_Field(QStringLiteral("l1"), name);
    Rec_Update();
    return true;
}

bool deleteRealPoint(qint64 id)
{
    if (!Activate_Base(id))
        return false;
    Rec_Delete();
    return true;
}

qint64 addRealPoint(const QString& name)
{
    return addRow(table(), {{QStringLiteral("l1"), name}});
}
