#pragma once

class WorkingMenu;

// The selling price of one portion of entry k of the menu, with the dish's
// extra markup in percent and VAT as the settings ask (dishPrice); 0 for an
// entry number outside arrBludo or an entry without lines.
double Calc_Price_Bludo(WorkingMenu& menu, int k, double extraMarkup);
// The same with the VAT in percent given, read once by a caller pricing many entries.
double Calc_Price_Bludo(WorkingMenu& menu, int k, double extraMarkup, double vatPercent);
// The same on the process's working menu.
double Calc_Price_Bludo(int k, double extraMarkup);
