#pragma once

#include <QString>

// Field type codes of Create_New_Fields.
namespace FieldType {
constexpr int Unset = 0;
constexpr int Integer = 3; // 16-bit
constexpr int Long = 4;    // 32-bit
constexpr int Double = 7;
constexpr int Date = 8;
constexpr int Text = 10;
} // namespace FieldType

inline const QString kRegisterTable = QStringLiteral("Реестр_Калькуляций");

// True when the current result has a field of exactly this name.
bool flExist(const QString& fieldName);
// True when the current connection's database has a table of exactly this name.
bool tbExist(const QString& tableName);
// Appends a field to a table of the current connection's database; every
// failure is shown in a box and the work goes on.
void Create_New_Fields(const QString& fieldName, const QString& tableName, int typeCode,
                       bool allowEmptyText);
// Creates the register of costing cards in the current connection's database.
void Create_Table_Reg();
// Checks the current connection's file whole with the engine's quick check.
// Damage throws AppError 3049 naming the file and the engine's first finding;
// other engine errors (a lock) go to the caller.
void checkIntact();

// Adds to the calculation database (connection "1") what it lacks: eight
// fields of the stored-menu table, its index on ("Date", "ID_Real") (a
// failure to create it shows nothing) and the register, in one transaction
// that takes the write lock first. A file held by another program or not
// writable gives one box and no change; each failed step gives one box and
// the others go on. A stored-menu table that cannot be read gets no fields.
// Reads only the design of the stored-menu table, never its rows; when it is
// to write, first checks the file whole (checkIntact: damage throws 3049 and
// nothing is written).
// Leaves connection "1" current on all rows of the points-of-sale table.
void Update_Struct();
