/*
 * what() carries the reason as UTF-8, reason() keeps the QString.
 */
#include "workbook/workbook_error.h"

WorkbookError::WorkbookError(const QString& reason)
    : std::runtime_error(reason.toStdString()), reason_(reason)
{
}
