#pragma once

#include <QString>

// The stored-menu table as the stored menus use it.
namespace Menu_Col {
inline const QString ID = QStringLiteral("ID");
inline const QString KodProd = QStringLiteral("KodProd");
inline const QString Out = QStringLiteral("Out");
inline const QString sOut = QStringLiteral("sOut");
inline const QString NameBl = QStringLiteral("NameBl");
inline const QString Him_Sostav = QStringLiteral("Хим_состав");
inline const QString Kol = QStringLiteral("Kol");
inline const QString Price = QStringLiteral("Price");
inline const QString Data_Utv = QStringLiteral("Дата_Утв");
inline const QString Data_Sost = QStringLiteral("Дата_Сост");
inline const QString Brutto = QStringLiteral("Brutto");
inline const QString Netto = QStringLiteral("Netto");
inline const QString SN = QStringLiteral("SN");
inline const QString FN = QStringLiteral("FN");
inline const QString BaseName = QStringLiteral("BaseName");
inline const QString Date = QStringLiteral("Date");
inline const QString ID_Real = QStringLiteral("ID_Real");
inline const QString Code_Dish = QStringLiteral("Code_Dish");
inline const QString NameMenu = QStringLiteral("NameMenu");
inline const QString Reestr_Kod = QStringLiteral("Реестр_Код");
inline const QString Kod_Karty = QStringLiteral("Код_Карты");
inline const QString Kod_Kalk = QStringLiteral("Код_Калькуляции");
} // namespace Menu_Col

// Which of the fields that the upgrade adds the table has, as the current
// result shows them (flExist). A missing one is neither written nor read.
struct Added_Fields {
    bool Code_Dish = false;
    bool Reestr_Kod = false;
    bool Kod_Karty = false;
    bool Kod_Kalk = false;
    bool Data_Utv = false;
    bool Data_Sost = false;
    bool sOut = false;
    bool Him_Sostav = false;

    static Added_Fields Of_Current_Result();
};

// " WHERE <the rows of one variant>" with the date text, the point and the
// name bound in that order.
QString Variant_Condition();
// One row (the number 1) when the variant has stored rows, none otherwise.
QString Variant_Exists_Sql();
// "SELECT * FROM <Menu_Table> WHERE 0": the table's columns without rows.
QString Menu_Columns_Sql();
// "DELETE FROM …" of the same rows.
QString Delete_Variant_Sql();
// The quoted table name.
QString Menu_Table_Name();
