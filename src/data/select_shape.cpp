#include "data/select_shape.h"

#include <QStringList>

namespace {

struct Token {
    QString word; // upper-cased keyword or identifier; empty for other tokens
    QChar symbol;
    qsizetype start = 0;
    qsizetype end = 0;
};

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == '_' || c == '$';
}

// Splits the text into words and symbols, skipping blanks, comments and
// quoted texts and names (which become symbol tokens '\'' or '"').
QList<Token> tokens(const QString& sql)
{
    QList<Token> out;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c == '-' && i + 1 < n && sql.at(i + 1) == '-') {
            while (i < n && sql.at(i) != '\n')
                ++i;
        } else if (c == '/' && i + 1 < n && sql.at(i + 1) == '*') {
            const qsizetype close = sql.indexOf(QLatin1String("*/"), i + 2);
            i = close < 0 ? n : close + 2;
        } else if (c == '\'' || c == '"' || c == '`' || c == '[') {
            const QChar closing = c == '[' ? QChar(']') : c;
            qsizetype j = i + 1;
            while (j < n) {
                if (sql.at(j) == closing) {
                    if (closing != ']' && j + 1 < n && sql.at(j + 1) == closing) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            out.append({QString(), c == '\'' ? QChar('\'') : QChar('"'), i, qMin(j + 1, n)});
            i = j + 1;
        } else if (isWordChar(c)) {
            qsizetype j = i;
            while (j < n && isWordChar(sql.at(j)))
                ++j;
            out.append({sql.mid(i, j - i).toUpper(), QChar(), i, j});
            i = j;
        } else {
            out.append({QString(), c, i, i + 1});
            ++i;
        }
    }
    return out;
}

bool isName(const Token& t)
{
    if (t.symbol == '"')
        return true;
    return !t.word.isEmpty() && !t.word.at(0).isDigit() && t.word.at(0) != '$';
}

// Each item of the list is `*` or a name with its qualifiers, such as
// `t.*` or `"t"."Код"`.
bool namesColumnsOnly(const QList<Token>& list, qsizetype begin, qsizetype end)
{
    bool wantName = true; // at the start of an item or after a dot
    bool itemDone = false;
    for (qsizetype k = begin; k < end; ++k) {
        const Token& t = list.at(k);
        if (t.symbol == ',' && !wantName && itemDone) {
            wantName = true;
            itemDone = false;
        } else if (wantName && (isName(t) || t.symbol == '*')) {
            wantName = false;
            itemDone = true;
            if (t.symbol == '*' && k + 1 < end && list.at(k + 1).symbol != ',')
                return false;
        } else if (t.symbol == '.' && itemDone && !wantName) {
            wantName = true;
        } else {
            return false;
        }
    }
    return itemDone && !wantName;
}

} // namespace

SelectShape Select_Shape(const QString& sql)
{
    SelectShape shape;
    const QList<Token> list = tokens(sql);
    if (list.isEmpty() || list.first().word != QLatin1String("SELECT"))
        return shape;
    if (list.size() > 1 && list.at(1).word == QLatin1String("DISTINCT"))
        return shape;
    static const QStringList refused = {QStringLiteral("GROUP"),     QStringLiteral("UNION"),
                                        QStringLiteral("INTERSECT"), QStringLiteral("EXCEPT"),
                                        QStringLiteral("WINDOW"),    QStringLiteral("HAVING")};
    int depth = 0;
    qsizetype from = -1;
    qsizetype fromToken = -1;
    bool parameters = false;
    bool inOrderBy = false;
    bool numberInOrderBy = false; // such as ORDER BY 2 or ORDER BY (1) DESC
    for (qsizetype k = 1; k < list.size(); ++k) {
        const Token& t = list.at(k);
        if (t.symbol == '(') {
            ++depth;
        } else if (t.symbol == ')') {
            --depth;
        } else if (depth == 0 && refused.contains(t.word)) {
            return shape;
        } else if (depth == 0 && from < 0 && t.word == QLatin1String("FROM")) {
            from = t.start;
            fromToken = k;
        } else if (from < 0 && (t.symbol == '?' || t.symbol == ':' || t.symbol == '@')) {
            parameters = true;
        } else if (from >= 0 && depth == 0 && t.word == QLatin1String("ORDER") && k + 1 < list.size()
                   && list.at(k + 1).word == QLatin1String("BY")) {
            inOrderBy = true;
        } else if (depth == 0 && t.word == QLatin1String("LIMIT")) {
            inOrderBy = false;
        }
        if (inOrderBy && !t.word.isEmpty() && t.word.at(0).isDigit())
            numberInOrderBy = true;
    }
    if (from < 0)
        return shape;
    shape.plain = true;
    shape.listStart = list.first().end;
    shape.fromStart = from;
    shape.columnsOnly = !parameters && !numberInOrderBy && namesColumnsOnly(list, 1, fromToken);
    return shape;
}

QString With_Select_List(const QString& sql, const SelectShape& shape, const QString& columns)
{
    return sql.left(shape.listStart) + ' ' + columns + ' ' + sql.mid(shape.fromStart);
}
