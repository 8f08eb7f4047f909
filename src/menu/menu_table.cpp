#include "menu/menu_table.h"

#include "config/configuration.h"
#include "data/connection_layer.h"
#include "data/schema_upgrade.h"

QString Variant_Condition()
{
    return QStringLiteral(" WHERE %1 = ? AND %2 = ? AND %3 = ? COLLATE %4")
        .arg(Sql_Name(Menu_Col::Date), Sql_Name(Menu_Col::ID_Real), Sql_Name(Menu_Col::NameMenu),
             kNameCollation);
}

Added_Fields Added_Fields::Of_Current_Result()
{
    Added_Fields f;
    f.Code_Dish = flExist(Menu_Col::Code_Dish);
    f.Reestr_Kod = flExist(Menu_Col::Reestr_Kod);
    f.Kod_Karty = flExist(Menu_Col::Kod_Karty);
    f.Kod_Kalk = flExist(Menu_Col::Kod_Kalk);
    f.Data_Utv = flExist(Menu_Col::Data_Utv);
    f.Data_Sost = flExist(Menu_Col::Data_Sost);
    f.sOut = flExist(Menu_Col::sOut);
    f.Him_Sostav = flExist(Menu_Col::Him_Sostav);
    return f;
}

QString Menu_Table_Name()
{
    return Sql_Name(config().Menu_Table);
}

QString Variant_Exists_Sql()
{
    return QStringLiteral("SELECT 1 AS Found FROM ") + Menu_Table_Name() + Variant_Condition()
           + QStringLiteral(" LIMIT 1");
}

QString Menu_Columns_Sql()
{
    return QStringLiteral("SELECT * FROM ") + Menu_Table_Name() + QStringLiteral(" WHERE 0");
}

QString Delete_Variant_Sql()
{
    return QStringLiteral("DELETE FROM ") + Menu_Table_Name() + Variant_Condition();
}
