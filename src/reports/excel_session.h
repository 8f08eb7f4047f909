#pragma once

#include "workbook/workbook.h"

#include <QString>

#include <memory>
#include <vector>

// What stands in for the spreadsheet application of one export: the
// workbooks it made from templates, the last one active. Making it visible
// saves each unsaved workbook into the report folder under a new name and
// opens each saved, unopened file for the user.
class ExcelSession {
public:
    // A new workbook from the template, made the active one; WorkbookError.
    Workbook& Open(const QString& templatePath);
    // The active workbook; nullptr before the first Open.
    Workbook* ActiveWorkbook();
    int Count() const { return int(books_.size()); }

    // False after the box of a failed save (the command stops); the files
    // saved before it stay open. A file whose opening did not start gets a
    // warning that names where it was saved; it is not tried again.
    [[nodiscard]] bool Show();

    // The files saved so far, in order.
    QStringList Saved() const;

private:
    struct Book {
        Workbook workbook;
        QString templatePath;
        QString savedPath;
        bool opened = false;
    };
    std::vector<std::unique_ptr<Book>> books_;
};

// The session of the export running now (objExcel); Start_Excel replaces it
// by a new one, as each command starts its own instance.
ExcelSession& objExcel();
void Start_Excel();
