/*
 * Splits a sum into roubles and kopecks by integer arithmetic on its printed decimal digits.
 */
#include "reports/rub_kop.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The whole kopecks of a non-negative sum, from its 15 significant digits.
long long kopecks(double sum)
{
    if (sum == 0 || !std::isfinite(sum))
        return 0;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", sum); // d.dddddddddddddde±XX
    long long digits = 0;
    for (const char* p = buf; *p && *p != 'e'; ++p) {
        if (*p != '.')
            digits = digits * 10 + (*p - '0');
    }
    const int exponent = std::atoi(std::strchr(buf, 'e') + 1);
    // sum = digits × 10^(exponent − 14), so kopecks = digits × 10^(exponent − 12)
    int shift = exponent - 12;
    if (shift >= 0) {
        for (; shift > 0 && digits < 1000000000000000000LL / 10; --shift)
            digits *= 10;
        return digits;
    }
    // digits is below 10^15, so a divisor of 10^17 or more rounds to 0; returning here also keeps
    // divisor within a long long.
    if (shift < -16)
        return 0;
    long long divisor = 1;
    for (; shift < 0; ++shift)
        divisor *= 10;
    // For 12.05 digits is 120500000000000 and shift is -11, so whole is 1205 and rest 0.
    const long long whole = digits / divisor;
    const long long rest = digits % divisor;
    const long long twice = rest * 2;
    // 0.125 leaves 12 and an exact half, and stays 12; 0.135 leaves 13 and a half, and becomes 14.
    if (twice > divisor || (twice == divisor && whole % 2 == 1))
        return whole + 1;
    return whole;
}

} // namespace

QString Rub_Kop(double sum)
{
    if (sum < 0)
        return u'-' + Rub_Kop(-sum);
    const long long k = kopecks(sum);
    return QString::number(k / 100) + QStringLiteral(" р. ") + QString::number(k % 100) + QStringLiteral(" к.");
}
