#pragma once

#include <QString>

// A sum as roubles and kopecks: "12 р. 5 к.". The sum's value to 15
// significant digits is rounded to the kopeck, a half to the even kopeck,
// so that binary noise loses no kopeck; a negative sum is "-" and the text
// of its absolute value.
QString Rub_Kop(double sum);
