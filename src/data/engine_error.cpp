#include "data/engine_error.h"

#include <sqlite3.h>

namespace {

QString mainFile(sqlite3* db)
{
    const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
    return QString::fromUtf8(file ? file : "");
}

} // namespace

AppError No_Current_Record()
{
    return AppError(Engine_Err::NoCurrentRecord, QStringLiteral("Нет текущей записи."));
}

AppError Item_Not_Found()
{
    return AppError(Engine_Err::ItemNotFound, QStringLiteral("Элемент не найден в этой коллекции."));
}

AppError Read_Only_Result()
{
    return AppError(Engine_Err::ReadOnly,
                    QStringLiteral("Невозможно обновить: результат запроса доступен только для чтения."));
}

AppError Damaged_Base(const QString& path, const QString& finding)
{
    return AppError(Engine_Err::Damaged,
                    QStringLiteral("База данных '%1' повреждена: %2").arg(path, finding));
}

AppError Engine_Error(sqlite3* db, int rc)
{
    const int extended = db ? sqlite3_extended_errcode(db) : rc;
    const QString text = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return AppError(Engine_Err::TableLocked,
                        QStringLiteral("Таблица заблокирована: она используется другим "
                                       "пользователем или процессом (%1).")
                            .arg(text));
    case SQLITE_CORRUPT:
        return Damaged_Base(mainFile(db), text);
    case SQLITE_NOTADB:
        return AppError(Engine_Err::UnknownFormat,
                        QStringLiteral("Нераспознанный формат базы данных '%1'.").arg(mainFile(db)));
    case SQLITE_CONSTRAINT:
        switch (extended) {
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_PRIMARYKEY:
            return AppError(Engine_Err::DuplicateKey,
                            QStringLiteral("Повторяющееся значение в индексе или ключевом поле (%1).")
                                .arg(text));
        case SQLITE_CONSTRAINT_NOTNULL:
            return AppError(Engine_Err::Required,
                            QStringLiteral("Поле не может содержать значение Null (%1).").arg(text));
        case SQLITE_CONSTRAINT_CHECK:
            return AppError(Engine_Err::ValidationRule,
                            QStringLiteral("Значение нарушает условие на значение (%1).").arg(text));
        default:
            break;
        }
        break;
    default:
        break;
    }
    return AppError(Engine_Err::Engine, text);
}
