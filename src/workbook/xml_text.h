#pragma once

#include <QString>

#include <optional>
#include <string>

// Text of a cell or string item as stored: characters XML cannot hold
// (controls other than tab and line feed, U+FFFE, U+FFFF, lone surrogates)
// as _xHHHH_, and a literal "_x" as "_x005F_x" so it reads back unchanged.
std::string encodeCellText(const QString& text);
QString decodeCellText(const char* stored);

// A finite double in the shortest form that reads back exactly, with ".".
std::string numberXml(double value);
std::optional<double> parseNumberXml(const char* text);

// The value of a formula that is a single text literal ("=\"2/1\"" gives 2/1).
std::optional<QString> literalFormulaText(const QString& formula);
