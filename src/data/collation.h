#pragma once

#include <QString>

struct sqlite3;

// The collation that compares names without regard to letter case, Cyrillic
// included, as the original engine did: "… WHERE l1 = ? COLLATE " + kNameCollation.
inline const QString kNameCollation = QStringLiteral("UNICODE_NOCASE");

// Registers the collation on one SQLite handle; false when the engine refuses.
[[nodiscard]] bool registerNameCollation(sqlite3* db);
