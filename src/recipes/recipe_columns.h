#pragma once

#include <QString>
#include <QtGlobal>

// Readers of one column of the current row of the recipe result (the current
// connection's), by the column's name in Bl_Fields. Null, and an empty decoded
// text where a number or a flag is read, give the type's default. A text that
// does not convert throws ConversionError (OverflowError outside 16 bits).

QString readBlText(int column); // decoded; Null gives the empty text

inline QString Read_l2() { return readBlText(2); }
inline QString Read_l3() { return readBlText(3); }
inline QString Read_l6() { return readBlText(6); }
inline QString readL7() { return readBlText(7); }
inline QString readL8() { return readBlText(8); }
inline QString readL9() { return readBlText(9); }
inline QString readL10() { return readBlText(10); }
inline QString readL11() { return readBlText(11); }
inline QString readL12() { return readBlText(12); }
inline QString readL13() { return readBlText(13); }
inline QString readL14() { return readBlText(14); }
inline QString Read_l15() { return readBlText(15); }
inline QString Read_l19() { return readBlText(19); }
inline QString readL20() { return readBlText(20); }
inline QString Read_l21() { return readBlText(21); }
inline QString Read_l23() { return readBlText(23); }
inline QString Read_l24() { return readBlText(24); }

qint16 Read_l4_Int();
qint16 Read_l5_Int();
// A stored plain "0" counts as empty.
QString Read_l16();
// "." read as the decimal comma; a stored plain value that reads as 0 gives 0.
double Read_l17_Dbl();
// "." read as the decimal comma; a stored plain "0" gives 0.
double Read_l18_Dbl();
bool Read_l22_Bool();
// l25 is stored plain: its own value as a flag; Null, empty and 0 give false.
bool Get_Bl_Flag();
