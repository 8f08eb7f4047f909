#include "data/field_write.h"

#include "common/err_box.h"
#include "data/engine_error.h"

QVariant Value_For_Column(const ResultColumn& column, const QVariant& value)
{
    QVariant stored = To_Stored(value, column.kind);
    if (!column.allowEmpty && stored.typeId() == QMetaType::QString && stored.toString().isEmpty())
        throw AppError(Engine_Err::EmptyText, QStringLiteral("Поле не может содержать пустую строку."));
    return stored;
}

void Show_Write_Failure(const QString& name, const QVariant& value)
{
    Err_Box(QStringLiteral("Ошибка записи значения в ячейку: ") + name + u'\n' + QStringLiteral("значение: ")
                + Value_Text(value),
            QString(), QString(), 0);
}
