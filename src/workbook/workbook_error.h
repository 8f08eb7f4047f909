#pragma once

#include <QString>

#include <stdexcept>

// A workbook that cannot be read or written; the reason is shown to the user.
class WorkbookError : public std::runtime_error {
public:
    explicit WorkbookError(const QString& reason);
    const QString& reason() const { return reason_; }

private:
    QString reason_;
};
