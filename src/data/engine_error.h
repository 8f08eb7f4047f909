#pragma once

#include "common/errors.h"

#include <QString>

struct sqlite3;

// The engine's error numbers that callers and boxes rely on.
namespace EngineErr {
constexpr int Engine = 3000;            // any other engine failure: SQLite's own text
constexpr int InvalidArgument = 3001;
constexpr int TableLocked = 3009;       // busy or locked database
constexpr int NoEditMode = 3020;
constexpr int NoCurrentRecord = 3021;
constexpr int DuplicateKey = 3022;
constexpr int ReadOnly = 3027;
constexpr int RecordDeleted = 3167;
constexpr int Damaged = 3049;          // the file fails the engine's check
constexpr int InvalidFieldType = 3259;
constexpr int ItemNotFound = 3265;
constexpr int Required = 3314;
constexpr int EmptyText = 3315;
constexpr int ValidationRule = 3317;
constexpr int Conversion = 3421;
constexpr int UnknownFormat = 3343;
} // namespace EngineErr

AppError noCurrentRecord();
AppError itemNotFound();
// 3027: a result that is not of one table cannot be changed.
AppError readOnlyResult();
// 3049: the file is damaged; `finding` is the engine's word on it.
AppError damagedBase(const QString& path, const QString& finding);

// The engine's error for a failed SQLite call on `db` with result code `rc`.
AppError engineError(sqlite3* db, int rc);
