#pragma once

// Borders on the active workbook's selection: a medium frame on its four
// edges, and thin lines between its rows (a selection of one row has none;
// the error is ignored).
void Border_Box();
void Border_Inside();
