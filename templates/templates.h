#pragma once

#include "workbook/workbook.h"

#include <QString>
#include <QStringList>

// The two workbook templates the exports fill, made by our own code.

// The costing card, shaped like the unified form ОП-1: the cells the
// default cell map writes are left empty.
Workbook Card_Template();
// The printed menu: heading, "Меню на" above A5, column heads in row 9.
Workbook Menu_Template_Book();

// Writes calc.xltx and menucalc.xltx into the folder (created) where they
// are missing; an existing template is never replaced. Returns the files
// written; WorkbookError when one cannot be.
QStringList Install_Templates(const QString& folder);
