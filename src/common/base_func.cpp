#include "common/base_func.h"

#include "common/numbers.h"

#include <array>
#include <cmath>

double Sum_Parts(const QString& text)
{
    QString t = text;
    t.replace(u'/', QStringLiteral("<DR>"));
    t.replace(u'\\', QStringLiteral("<DR>"));
    double sum = 0;
    for (const QString& part : t.split(QStringLiteral("<DR>"))) {
        if (!part.isEmpty())
            sum += toNumber(part);
    }
    return requireFinite(sum);
}

QString Month_Name(const QVariant& month, bool genitive)
{
    static const std::array<const char16_t*, 12> nominative = {
        u"январь", u"февраль", u"март",     u"апрель",  u"май",    u"июнь",
        u"июль",   u"август",  u"сентябрь", u"октябрь", u"ноябрь", u"декабрь"};
    static const std::array<const char16_t*, 12> genitiveNames = {
        u"января", u"февраля", u"марта",    u"апреля",  u"мая",    u"июня",
        u"июля",   u"августа", u"сентября", u"октября", u"ноября", u"декабря"};

    double n = 0;
    if (month.typeId() == QMetaType::QString) {
        const auto v = parseNumber(month.toString());
        if (!v)
            return {};
        n = *v;
    } else {
        bool ok = false;
        n = month.toDouble(&ok);
        if (!ok)
            return {};
    }
    if (n < 1 || n > 12 || n != std::floor(n))
        return {};
    const auto i = static_cast<size_t>(n) - 1;
    return QString::fromUtf16(genitive ? genitiveNames[i] : nominative[i]);
}

bool Key_Num(int keyCode, bool allowSlash)
{
    if (keyCode >= 0 && keyCode <= 26)
        return true;
    const QString allowed = allowSlash ? QStringLiteral("0123456789,\\/") : QStringLiteral("0123456789,");
    return keyCode > 0 && keyCode <= 0xFFFF && allowed.contains(QChar(keyCode));
}
