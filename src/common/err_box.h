#pragma once

#include <QString>

// The program's one error box: text, module, procedure and "Код: " on four lines.
void Err_Box(const QString& text, const QString& module, const QString& procedure, int code);
