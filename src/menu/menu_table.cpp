/*
 * Builds the SQL for the stored-menu table and finds out which of its optional columns exist.
 * Values stay as ? marks for binding, and the existence test and the deletion share one condition,
 * so both address the same rows.
 */
#include "menu/menu_table.h"

#include "config/configuration.h"
#include "data/connection_layer.h"
#include "data/schema_upgrade.h"

QString variantCondition()
{
    return QStringLiteral(" WHERE %1 = ? AND %2 = ? AND %3 = ? COLLATE %4")
        .arg(sqlName(MenuCol::Date), sqlName(MenuCol::ID_Real), sqlName(MenuCol::NameMenu),
             kNameCollation);
}

AddedFields AddedFields::ofCurrentResult()
{
    // The answers describe whatever result is current, so the query of menuColumnsSql has to run
    // just before.
    AddedFields f;
    f.Code_Dish = flExist(MenuCol::Code_Dish);
    f.reestrKod = flExist(MenuCol::reestrKod);
    f.kodKarty = flExist(MenuCol::kodKarty);
    f.kodKalk = flExist(MenuCol::kodKalk);
    f.dataUtv = flExist(MenuCol::dataUtv);
    f.dataSost = flExist(MenuCol::dataSost);
    f.sOut = flExist(MenuCol::sOut);
    f.himSostav = flExist(MenuCol::himSostav);
    return f;
}

QString menuTableName()
{
    return sqlName(config().Menu_Table);
}

QString variantExistsSql()
{
    return QStringLiteral("SELECT 1 AS Found FROM ") + menuTableName() + variantCondition()
           + QStringLiteral(" LIMIT 1");
}

QString menuColumnsSql()
{
    // The condition matches no row, yet the result still carries the column list.
    return QStringLiteral("SELECT * FROM ") + menuTableName() + QStringLiteral(" WHERE 0");
}

QString deleteVariantSql()
{
    return QStringLiteral("DELETE FROM ") + menuTableName() + variantCondition();
}
