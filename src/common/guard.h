#pragma once

#include "common/errors.h"

#include <QString>

#include <exception>
#include <utility>

// The text of the box that reports an error nobody handled.
QString unhandledErrorText(int number, const QString& description);
void showUnhandledError(int number, const QString& description);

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
        showUnhandledError(e.number(), e.description());
    } catch (const std::exception& e) {
        showUnhandledError(0, QString::fromLocal8Bit(e.what()));
    }
    return false;
}
