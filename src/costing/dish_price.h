#pragma once

class colBludo;

// The selling price of one portion from a dish entry's product lines: the sum
// of their costs (En), raised by the extra markup in percent, then by the VAT
// rate the settings give (vatRate). OverflowError (6) when it is no finite
// number (a stored cost of 1e308 raised past the range).
double dishPrice(const colBludo& lines, double extraMarkup);
// The same with the VAT in percent given (0 for none), for callers pricing many dishes.
double dishPrice(const colBludo& lines, double extraMarkup, double vatPercent);
