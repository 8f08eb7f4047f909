#pragma once

#include <QString>

// The stored-menu table as the stored menus use it.
namespace MenuCol {
inline const QString ID = QStringLiteral("ID");
inline const QString KodProd = QStringLiteral("KodProd");
inline const QString Out = QStringLiteral("Out");
inline const QString sOut = QStringLiteral("sOut");
inline const QString NameBl = QStringLiteral("NameBl");
inline const QString himSostav = QStringLiteral("Хим_состав");
inline const QString Kol = QStringLiteral("Kol");
inline const QString Price = QStringLiteral("Price");
inline const QString dataUtv = QStringLiteral("Дата_Утв");
inline const QString dataSost = QStringLiteral("Дата_Сост");
inline const QString Brutto = QStringLiteral("Brutto");
inline const QString Netto = QStringLiteral("Netto");
inline const QString SN = QStringLiteral("SN");
inline const QString FN = QStringLiteral("FN");
inline const QString BaseName = QStringLiteral("BaseName");
inline const QString Date = QStringLiteral("Date");
inline const QString ID_Real = QStringLiteral("ID_Real");
inline const QString Code_Dish = QStringLiteral("Code_Dish");
inline const QString NameMenu = QStringLiteral("NameMenu");
inline const QString reestrKod = QStringLiteral("Реестр_Код");
inline const QString kodKarty = QStringLiteral("Код_Карты");
inline const QString kodKalk = QStringLiteral("Код_Калькуляции");
} // namespace MenuCol

// Which of the fields that the upgrade adds the table has, as the current
// result shows them (flExist). A missing one is neither written nor read.
struct AddedFields {
    bool Code_Dish = false;
    bool reestrKod = false;
    bool kodKarty = false;
    bool kodKalk = false;
    bool dataUtv = false;
    bool dataSost = false;
    bool sOut = false;
    bool himSostav = false;

    static AddedFields ofCurrentResult();
};

// " WHERE <the rows of one variant>" with the date text, the point and the
// name bound in that order.
QString variantCondition();
// One row (the number 1) when the variant has stored rows, none otherwise.
QString variantExistsSql();
// "SELECT * FROM <Menu_Table> WHERE 0": the table's columns without rows.
QString menuColumnsSql();
// "DELETE FROM …" of the same rows.
QString deleteVariantSql();
// The quoted table name.
QString menuTableName();
