#pragma once

class QLineEdit;

// Boxes and cells of decimal numbers read "." as the decimal comma: a Russian
// keyboard has "." beside "ю", and pasted numbers often carry it.

// The character a typed key enters into a box of decimal numbers: the comma for
// ".", any other code as it is. Key filters ask Key_Num about this code.
int decimalKey(int charCode);

// Whether the box enters every typed or pasted "." as the decimal comma; a box
// that edits a name turns it off.
void readDecimalPoint(QLineEdit* box, bool on = true);
