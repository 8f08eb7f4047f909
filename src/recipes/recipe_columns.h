#pragma once

#include <QString>
#include <QtGlobal>

// Readers of one column of the current row of the recipe result (the current
// connection's), by the column's name in Bl_Fields. Null, and an empty decoded
// text where a number or a flag is read, give the type's default. A text that
// does not convert throws ConversionError (OverflowError outside 16 bits).

QString Read_Bl_Text(int column); // decoded; Null gives the empty text

inline QString Read_l2() { return Read_Bl_Text(2); }
inline QString Read_l3() { return Read_Bl_Text(3); }
inline QString Read_l6() { return Read_Bl_Text(6); }
inline QString Read_l7() { return Read_Bl_Text(7); }
inline QString Read_l8() { return Read_Bl_Text(8); }
inline QString Read_l9() { return Read_Bl_Text(9); }
inline QString Read_l10() { return Read_Bl_Text(10); }
inline QString Read_l11() { return Read_Bl_Text(11); }
inline QString Read_l12() { return Read_Bl_Text(12); }
inline QString Read_l13() { return Read_Bl_Text(13); }
inline QString Read_l14() { return Read_Bl_Text(14); }
inline QString Read_l15() { return Read_Bl_Text(15); }
inline QString Read_l19() { return Read_Bl_Text(19); }
inline QString Read_l20() { return Read_Bl_Text(20); }
inline QString Read_l21() { return Read_Bl_Text(21); }
inline QString Read_l23() { return Read_Bl_Text(23); }
inline QString Read_l24() { return Read_Bl_Text(24); }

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
