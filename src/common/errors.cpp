#include "common/errors.h"

AppError::AppError(int number, const QString& description)
    : std::runtime_error(description.toStdString()), number_(number), description_(description)
{
}

ConversionError::ConversionError(const QString& text)
    : AppError(13, QStringLiteral("Несоответствие типа")), text_(text)
{
}

OverflowError::OverflowError() : AppError(6, QStringLiteral("Переполнение")) {}

OperationCancelled::OperationCancelled()
    : AppError(0, QStringLiteral("Операция прервана пользователем"))
{
}
