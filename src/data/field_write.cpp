/*
 * Prepares a value for writing into a result's column and shows the box for one that was refused.
 */
#include "data/field_write.h"

#include "common/err_box.h"
#include "data/engine_error.h"

QVariant valueForColumn(const ResultColumn& column, const QVariant& value)
{
    QVariant stored = toStored(value, column.kind);
    // Tested after conversion, so only what would be stored counts; Null is an invalid QVariant
    // here and passes.
    if (!column.allowEmpty && stored.typeId() == QMetaType::QString && stored.toString().isEmpty())
        throw AppError(EngineErr::EmptyText, QStringLiteral("Поле не может содержать пустую строку."));
    return stored;
}

void showWriteFailure(const QString& name, const QVariant& value)
{
    Err_Box(QStringLiteral("Ошибка записи значения в ячейку: ") + name + u'\n' + QStringLiteral("значение: ")
                + valueText(value),
            QString(), QString(), 0);
}
