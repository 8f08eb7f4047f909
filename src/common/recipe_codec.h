#pragma once

#include <QString>

// The recipe base's text codec: each character is stored as four decimal
// digits, its Windows-1251 code plus the codec offset.

// The offset in use (default 100); the configuration sets it at start-up.
// Offsets above kMaxCodecOffset would give code 255 a fifth digit.
constexpr int kDefaultCodecOffset = 100;
constexpr int kMaxCodecOffset = 9999 - 255;
int Codec_Offset();
void setCodecOffset(int offset);
void resetCodecOffset();

// Encodes a text. A character outside the code page is taken as "?".
// A text longer than 32 766 characters throws OverflowError; a group that
// does not fit four digits (an offset out of range) throws ShownFailure after
// Str4's box.
QString Get_Str(const QString& text);

// Decodes an encoded text: groups of four digits, a shorter last group read
// as it stands, one digit left over ignored. A group that is not a number or
// gives no code 0–255, or a text longer than 32 765 characters, asks
// whether to go on: Yes gives the empty text, No throws OperationCancelled.
QString Set_Str(const QString& encoded);
