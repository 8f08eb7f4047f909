#pragma once

#include "workbook/cell_ref.h"

#include <QString>

class colBludo;

// The cell map of a costing card (section Calc), read anew for every card.
// A value the card cannot use throws BadSetting.
struct CardSettings {
    CellRef sNameOrg, sNamePOP, sNameCard, sTitleCard, sDay, sMonth, sYear, sRask, sNumCard, sNumCalc,
        sDateStamp;
    int lNum = 1;
    int lName = 2;
    int lNorm = 9;
    int lPrice = 10; // given as letters
    int lSumm = 12;  // given as letters
    int lFSTr = 7;
    double dSumm = 0;
    double dKoefPrice = 1;
};

CardSettings readCardSettings();

// The unit to recalculate the prices to, when bReCalcPrice and lCodeReCalc
// are both other than "0"; 0 otherwise. BadSetting for a unit not a whole number.
int cardRecalcUnit();

// The VAT in percent the prices take (vatRate); 0 when there is none.
double cardVat();

// BadSetting when a card of these lines, with the extra markup dDopNac and
// the VAT vat, would have a row below the sheet (lFSTr) or a number that is
// not finite where the lines alone give one (dKoefPrice, dNDS).
void checkCardFits(const CardSettings& s, const colBludo& lines, double dDopNac, double vat);
