#pragma once

#include "common/errors.h"

#include <QString>

#include <exception>
#include <utility>

// The text of the box that reports an error nobody handled.
QString Unhandled_Error_Text(int number, const QString& description);
void Show_Unhandled_Error(int number, const QString& description);

// The boundary of an event handler: an operation the user stopped ends
// quietly, any other error is shown in one box; nothing escapes into Qt.
// Returns true when the handler ran to its end.
template <class F>
bool Run_Guarded(F&& handler)
{
    try {
        std::forward<F>(handler)();
        return true;
    } catch (const OperationCancelled&) {
        return false;
    } catch (const AppError& e) {
        Show_Unhandled_Error(e.number(), e.description());
    } catch (const std::exception& e) {
        Show_Unhandled_Error(0, QString::fromLocal8Bit(e.what()));
    }
    return false;
}
