/*
 * Turns failures into AppError values with a fixed number and a Russian message. The four small
 * builders serve callers that detect a problem themselves, while engineError translates a failed
 * SQLite call. It picks the case from the primary result code, narrows constraint failures by the
 * extended code, and falls back to the general number with SQLite's own text. Nothing is thrown
 * here; the caller throws what it gets back.
 */
#include "data/engine_error.h"

#include <sqlite3.h>

namespace {

QString mainFile(sqlite3* db)
{
    // SQLite gives no name or an empty one for a temporary or in-memory database; both read as the
    // empty text here.
    const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
    return QString::fromUtf8(file ? file : "");
}

} // namespace

AppError noCurrentRecord()
{
    return AppError(EngineErr::NoCurrentRecord, QStringLiteral("Нет текущей записи."));
}

AppError itemNotFound()
{
    return AppError(EngineErr::ItemNotFound, QStringLiteral("Элемент не найден в этой коллекции."));
}

AppError readOnlyResult()
{
    return AppError(EngineErr::ReadOnly,
                    QStringLiteral("Невозможно обновить: результат запроса доступен только для чтения."));
}

AppError damagedBase(const QString& path, const QString& finding)
{
    return AppError(EngineErr::Damaged,
                    QStringLiteral("База данных '%1' повреждена: %2").arg(path, finding));
}

AppError engineError(sqlite3* db, int rc)
{
    // Code and text belong to the latest call on the handle, so this must run before any other
    // call on it.
    const int extended = db ? sqlite3_extended_errcode(db) : rc;
    const QString text = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    // The low byte is the primary code: SQLITE_CONSTRAINT_UNIQUE, 2067, gives 19,
    // SQLITE_CONSTRAINT.
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return AppError(EngineErr::TableLocked,
                        QStringLiteral("Таблица заблокирована: она используется другим "
                                       "пользователем или процессом (%1).")
                            .arg(text));
    case SQLITE_CORRUPT:
        return damagedBase(mainFile(db), text);
    case SQLITE_NOTADB:
        return AppError(EngineErr::UnknownFormat,
                        QStringLiteral("Нераспознанный формат базы данных '%1'.").arg(mainFile(db)));
    case SQLITE_CONSTRAINT:
        switch (extended) {
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_PRIMARYKEY:
            return AppError(EngineErr::DuplicateKey,
                            QStringLiteral("Повторяющееся значение в индексе или ключевом поле (%1).")
                                .arg(text));
        case SQLITE_CONSTRAINT_NOTNULL:
            return AppError(EngineErr::Required,
                            QStringLiteral("Поле не может содержать значение Null (%1).").arg(text));
        case SQLITE_CONSTRAINT_CHECK:
            return AppError(EngineErr::ValidationRule,
                            QStringLiteral("Значение нарушает условие на значение (%1).").arg(text));
        // Others, such as a foreign key failure, end as number 3000.
        default:
            break;
        }
        break;
    default:
        break;
    }
    return AppError(EngineErr::Engine, text);
}
