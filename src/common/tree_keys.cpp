/*
 * Builds tree keys from a three-letter prefix and four-digit numbers, and reads the numbers back.
 * The fixed width lets the readers cut a key by position, so keys of several numbers must come
 * from Node_Key.
 */
#include "common/tree_keys.h"

#include "common/errors.h"
#include "common/messages.h"
#include "common/numbers.h"

bool hasKeyPrefix(const QString& text, QStringView prefix)
{
    // A prefix of any length but three never matches.
    return text.size() >= 3 && QStringView(text).left(3) == prefix;
}

QString Str4(qint64 number)
{
    const QString digits = QString::number(number);
    if (digits.size() > 4) {
        msgBox(QStringLiteral("Невозможно обработать данное число: ") + digits + u'\n'
                    + QStringLiteral("Длина больше 4"),
                MsgButtons::Ok, MsgIcon::Critical);
        return {};
    }
    return QString(4 - digits.size(), u'0') + digits;
}

QString Node_Key(QStringView prefix, std::initializer_list<int> numbers)
{
    QString key = prefix.toString();
    for (int n : numbers) {
        const QString digits = Str4(n);
        if (digits.isEmpty())
            throw OperationCancelled();
        key += digits;
    }
    return key;
}

int Key_First_Num(const QString& key)
{
    // Unlike Key_Last_Num, a bare number such as "7" is not accepted here: nothing is left after
    // the third character, and toWhole throws.
    if (key.isEmpty() || key == QStringLiteral("0"))
        return 0;
    return toWhole(key.mid(3, 4));
}

int Key_Last_Num(const QString& key)
{
    if (key.isEmpty())
        return 0;
    if (parseNumber(key))
        return toWhole(key);
    QString rest = key.mid(3);
    // Without the cut "00030012" would read as 30012 instead of 12. Testing the whole rest first
    // keeps "ab0012" an error.
    if (parseNumber(rest) && rest.size() > 4)
        rest = rest.right(4);
    return toWhole(rest);
}

bool isPfxKey(const QString& text)
{
    return hasKeyPrefix(text, QStringLiteral("pfx"));
}

bool isBldKey(const QString& text)
{
    return hasKeyPrefix(text, QStringLiteral("bld"));
}

bool isLstKey(const QString& text)
{
    return hasKeyPrefix(text, QStringLiteral("lst"));
}

bool isProKey(const QString& text)
{
    return hasKeyPrefix(text, QStringLiteral("pro"));
}
