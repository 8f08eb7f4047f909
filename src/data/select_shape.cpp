/*
 * Finds where the select list and the top-level FROM lie in an SQL text, so that the list can be
 * swapped without parsing the full grammar. tokens() hides comments and quoted content, so
 * keywords inside them are not seen; selectShape() walks the tokens once, tracking parenthesis
 * depth, and namesColumnsOnly() judges those between SELECT and FROM. withSelectList() cuts the
 * text at the recorded offsets, so it needs a plain shape made from that same string.
 */
#include "data/select_shape.h"

#include <QStringList>

namespace {

// The offsets count from the start of the source text, with end exclusive. Either word is filled
// or symbol is set, so testing one of them tells the two sorts apart.
struct Token {
    QString word; // upper-cased keyword or identifier; empty for other tokens
    QChar symbol;
    qsizetype start = 0;
    qsizetype end = 0;
};

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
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
        } else if (c == u'-' && i + 1 < n && sql.at(i + 1) == u'-') {
            while (i < n && sql.at(i) != u'\n')
                ++i;
        } else if (c == u'/' && i + 1 < n && sql.at(i + 1) == u'*') {
            const qsizetype close = sql.indexOf(QStringLiteral("*/"), i + 2);
            // An unclosed comment swallows the rest of the text.
            i = close < 0 ? n : close + 2;
        } else if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            const QChar closing = c == u'[' ? u']' : c;
            qsizetype j = i + 1;
            while (j < n) {
                if (sql.at(j) == closing) {
                    // A doubled quote stands for one quote inside the text, so 'a''b' is a single
                    // token of six characters. Brackets have no such escape: the first ] closes.
                    if (closing != u']' && j + 1 < n && sql.at(j + 1) == closing) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // Backtick and bracket names get the same symbol as double-quoted ones, so isName()
            // has one case to test. Without a closing quote j equals n, and qMin keeps the end
            // inside the text.
            out.append({QString(), c == u'\'' ? u'\'' : u'"', i, qMin(j + 1, n)});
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
    if (t.symbol == u'"')
        return true;
    return !t.word.isEmpty() && !t.word.at(0).isDigit() && t.word.at(0) != u'$';
}

// Each item of the list is `*` or a name with its qualifiers, such as
// `t.*` or `"t"."Код"`.
bool namesColumnsOnly(const QList<Token>& list, qsizetype begin, qsizetype end)
{
    bool wantName = true; // at the start of an item or after a dot
    bool itemDone = false;
    // For `a.b, c` the dot and the comma each ask for a name again and c supplies the last, giving
    // true. `a b` stops at b, an alias, and `a,` ends still wanting a name; both give false.
    for (qsizetype k = begin; k < end; ++k) {
        const Token& t = list.at(k);
        if (t.symbol == u',' && !wantName && itemDone) {
            wantName = true;
            itemDone = false;
        } else if (wantName && (isName(t) || t.symbol == u'*')) {
            wantName = false;
            itemDone = true;
            // A star must end its item, so `* x` is refused.
            if (t.symbol == u'*' && k + 1 < end && list.at(k + 1).symbol != u',')
                return false;
        } else if (t.symbol == u'.' && itemDone && !wantName) {
            wantName = true;
        } else {
            return false;
        }
    }
    return itemDone && !wantName;
}

} // namespace

SelectShape selectShape(const QString& sql)
{
    SelectShape shape;
    const QList<Token> list = tokens(sql);
    if (list.isEmpty() || list.first().word != QStringLiteral("SELECT"))
        return shape;
    if (list.size() > 1 && list.at(1).word == QStringLiteral("DISTINCT"))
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
        // Words in parentheses stay below the top level: in `SELECT (SELECT a FROM b) FROM c` the
        // inner FROM is passed over at depth 1 and the outer one, at offset 25, is recorded.
        if (t.symbol == u'(') {
            ++depth;
        } else if (t.symbol == u')') {
            --depth;
        } else if (depth == 0 && refused.contains(t.word)) {
            return shape;
        } else if (depth == 0 && from < 0 && t.word == QStringLiteral("FROM")) {
            from = t.start;
            fromToken = k;
        } else if (from < 0 && (t.symbol == u'?' || t.symbol == u':' || t.symbol == u'@')) {
            // Replacing the list would drop a parameter standing in it and shift the positions of
            // later ones. A `$name` parameter is a word token here, which isName() refuses
            // instead.
            parameters = true;
        } else if (from >= 0 && depth == 0 && t.word == QStringLiteral("ORDER") && k + 1 < list.size()
                   && list.at(k + 1).word == QStringLiteral("BY")) {
            inOrderBy = true;
        } else if (depth == 0 && t.word == QStringLiteral("LIMIT")) {
            inOrderBy = false;
        }
        // Any word starting with a digit counts, at any depth, so `ORDER BY a + 1` is refused as
        // well. LIMIT ends the clause first, so its own number does not count.
        if (inOrderBy && !t.word.isEmpty() && t.word.at(0).isDigit())
            numberInOrderBy = true;
    }
    if (from < 0)
        return shape;
    shape.plain = true;
    shape.listStart = list.first().end;
    shape.fromStart = from;
    // Token 0 is SELECT, so the list runs from token 1 up to, but not including, FROM.
    shape.columnsOnly = !parameters && !numberInOrderBy && namesColumnsOnly(list, 1, fromToken);
    return shape;
}

QString withSelectList(const QString& sql, const SelectShape& shape, const QString& columns)
{
    // For `SELECT a FROM t` the offsets are 6 and 9, so `rowid` gives `SELECT rowid FROM t`. The
    // added blanks keep the words apart where the source had none, as in `SELECT"a"FROM t`.
    return sql.left(shape.listStart) + u' ' + columns + u' ' + sql.mid(shape.fromStart);
}
