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
    return Open_Row_By_Id(table(), id);
}

bool Rename_Real_Point(qint64 id, const QString& name)
{
    if (!Activate_Base(id))
        return false;
    Rec_Edit();
    Set_Field(QStringLiteral("l1"), name);
    Rec_Update();
    return true;
}

bool Delete_Real_Point(qint64 id)
{
    if (!Activate_Base(id))
        return false;
    Rec_Delete();
    return true;
}

qint64 Add_Real_Point(const QString& name)
{
    return Add_Row(table(), {{QStringLiteral("l1"), name}});
}
