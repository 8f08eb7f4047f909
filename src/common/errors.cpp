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
    : OperationCancelled(0, QStringLiteral("Операция прервана пользователем"))
{
}

OperationCancelled::OperationCancelled(int number, const QString& description)
    : AppError(number, description)
{
}

ShownFailure::ShownFailure()
    : OperationCancelled(0, QStringLiteral("Операция прервана после ошибки базы данных"))
{
}
