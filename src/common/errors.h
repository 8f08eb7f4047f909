#pragma once

#include <QString>

#include <stdexcept>

// A run-time error with the number and description the user is shown.
class AppError : public std::runtime_error {
public:
    AppError(int number, const QString& description);

    int number() const { return number_; }
    const QString& description() const { return description_; }

private:
    int number_;
    QString description_;
};

// A text that does not convert to a number.
class ConversionError : public AppError {
public:
    explicit ConversionError(const QString& text);
    const QString& text() const { return text_; }

private:
    QString text_;
};

// A number too large for the whole-number kind it is converted to.
class OverflowError : public AppError {
public:
    OverflowError();
};

// The user chose to stop the current operation; nothing was changed.
class OperationCancelled : public AppError {
public:
    OperationCancelled();

protected:
    OperationCancelled(int number, const QString& description);
};

// A failure already shown in its box (a read or write the engine refused):
// the operation stops as after a cancel, with nothing changed and no second box.
class ShownFailure : public OperationCancelled {
public:
    ShownFailure();
};
