/*
 * Gives every subscript failure the same error number, 9, and message.
 */
#include "model/subscript.h"

SubscriptError::SubscriptError()
    : AppError(9, QStringLiteral("Индекс выходит за пределы допустимого диапазона"))
{
}
