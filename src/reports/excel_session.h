#pragma once

#include "common/command_notes.h"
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
    Workbook* activeWorkbook();
    int Count() const { return int(books_.size()); }

    // False after the box of a failed save (the command stops); the files
    // saved before it stay open. A file whose opening did not start is not
    // tried again; one warning names where the files that did not open were
    // saved, at the end of the outermost UnopenedScope.
    [[nodiscard]] bool show();

    // The files saved so far, in order.
    QStringList saved() const;

private:
    struct Book {
        Workbook workbook;
        QString templatePath;
        QString savedPath;
        bool opened = false;
    };
    std::vector<std::unique_ptr<Book>> books_;
};

struct UnopenedBook {
    QString path; // full, with the system's separators
    QString why;
};

// The warning's text: "Книга сохранена:" with the path for one file,
// "Книги сохранены:" with a path per line for several (a long list ends with
// the count of the files not shown), then the reasons, each once.
QString unopenedText(const std::vector<UnopenedBook>& books);

// Shows the warning of unopenedText.
void tellUnopened(const std::vector<UnopenedBook>& books);

// The saved files whose opening did not start, with the reasons, while a
// scope is open; the outermost scope of one command (a card for each dish of
// a variant, every card of the menu; one Show) tells them in one warning
// when it ends.
using UnopenedScope = CommandNotes<UnopenedBook, &tellUnopened>;

// The session of the export running now (objExcel); Start_Excel replaces it
// by a new one, as each command starts its own instance.
ExcelSession& objExcel();
void Start_Excel();
