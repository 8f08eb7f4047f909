#pragma once

#include <QString>
#include <QtGlobal>

// The register of costing cards (Реестр_Калькуляций): one row per costing; a
// card is named by the dish alone, names compared regardless of letter case.

// Makes connection "1" current with the register's rows as its result: all
// rows when the name is empty, else the rows of that card; by Дата (then Код)
// when ordered, else in table order. False after the box of a failed read.
[[nodiscard]] bool Read_Reg_Calc(const QString& cardName, bool ordered);

// The largest card number in the register; 0 when it has no row. A failed
// read throws ShownFailure after its box.
qint32 Max_Num_Card();

// Enters one costing of the card: the card's number (a new card takes the
// largest number + 1), its next costing number and the current date and time.
// Returns the card number, the costing number, the new row's Код, its Дата and
// the date of the card's first costing, joined by "<Str>". Leaves connection
// "1" current on the whole register, positioned on the new row. A failed read
// throws ShownFailure after its box, before anything is written; other engine
// errors go to the caller.
QString Add_Reg_Calc(const QString& cardName);

// The five parts of Add_Reg_Calc's answer.
struct RegEntry {
    QString cardNumber;
    QString costingNumber;
    qint32 code = 0;
    QString date;
    bool hasFirstDate = false;
    QString firstDate;
};
// Splits an answer of Add_Reg_Calc; a Код that is not a whole number throws
// ConversionError.
RegEntry splitRegEntry(const QString& answer);
