/*
 * Turns single columns of the current recipe row into text, numbers and flags. The readers fetch
 * the raw field by its configured name, settle Null and a stored plain zero first, then decode
 * with Set_Str and convert; Get_Bl_Flag leaves out the decoding. The caller must already have
 * placed the result on the wanted row.
 */
#include "recipes/recipe_columns.h"

#include "common/errors.h"
#include "common/numbers.h"
#include "common/recipe_codec.h"
#include "data/record_ops.h"
#include "recipes/recipe_format.h"

#include <limits>

namespace {

Field field(int column)
{
    return Get_Field(blField(column));
}

qint16 small(const QString& text)
{
    if (text.isEmpty())
        return 0;
    const qint32 v = toWhole(text);
    // The cast below would change a larger value without notice: 32767 passes, 32768 throws.
    if (v < std::numeric_limits<qint16>::min() || v > std::numeric_limits<qint16>::max())
        throw OverflowError();
    return static_cast<qint16>(v);
}

// Whether the text reads as the number 0. Plain digits with one that is not 0
// cannot (the common encoded case), which needs no parsing.
bool readsAsZero(const QString& text)
{
    bool digits = !text.isEmpty();
    bool nonZero = false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            digits = false;
            break;
        }
        nonZero = nonZero || c != u'0';
    }
    if (digits && nonZero)
        return false;
    // Reached by texts such as "0", "000" or "0.00", while "205" has already returned false. The
    // point becomes a comma for parseNumber, so "0.00" is parsed as "0,00".
    QString stored = text;
    stored.replace(u'.', u',');
    return parseNumber(stored) == 0.0;
}

double decimal(const QString& text)
{
    return text.isEmpty() ? 0.0 : toRecipeNumber(text);
}

} // namespace

QString readBlText(int column)
{
    const Field f = field(column);
    return f.isNull() ? QString() : Set_Str(f.text());
}

qint16 Read_l4_Int()
{
    return small(readBlText(4));
}

qint16 Read_l5_Int()
{
    return small(readBlText(5));
}

QString Read_l16()
{
    const Field f = field(16);
    // The stored text is compared, not the decoded one, so a value that decodes to "0" is still
    // returned as "0".
    if (f.isNull() || f.text() == QStringLiteral("0"))
        return {};
    return Set_Str(f.text());
}

double Read_l17_Dbl()
{
    const Field f = field(17);
    if (f.isNull())
        return 0;
    const QString stored = f.text();
    // Wider than the test in Read_l18_Dbl: a plain "0.00" also counts as zero here, while there
    // only the exact text "0" does. Anything else is taken as encoded.
    if (readsAsZero(stored))
        return 0;
    return decimal(Set_Str(stored));
}

double Read_l18_Dbl()
{
    const Field f = field(18);
    if (f.isNull() || f.text() == QStringLiteral("0"))
        return 0;
    return decimal(Set_Str(f.text()));
}

bool Read_l22_Bool()
{
    const QString text = readBlText(22);
    return !text.isEmpty() && toBoolean(text);
}

bool Get_Bl_Flag()
{
    const Field f = field(25);
    if (f.isEmpty())
        return false;
    const QVariant v = f.value();
    // SQLite gives each value its own type, so the flag can arrive as a number or as text. A
    // number is true when it is not 0; a text goes through toBoolean.
    if (v.typeId() != QMetaType::QString)
        return v.toDouble() != 0.0;
    return toBoolean(v.toString());
}
