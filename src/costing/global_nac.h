#pragma once

// The global markup in percent (setting Calc\GlobalNac, default "0"); the
// empty text is 0, a text that is not a number throws ConversionError.
double Get_Global_Nac();
