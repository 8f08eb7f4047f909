/*
 * Keeps the search text and finds nodes by it without any state of its own: the caller holds the
 * buffer, passes the node texts of the chosen scope and gets back a position.
 */
#include "menu/type_ahead.h"

#include "menu/menu_node_keys.h"

namespace {

constexpr int kBackspace = 8;
constexpr int kEscape = 27;

} // namespace

QString nextSearchBuffer(const QString& buffer, int charCode)
{
    // On an empty buffer left(-1) returns the whole string, which is still empty.
    if (charCode == kBackspace)
        return buffer.left(buffer.size() - 1);
    if (charCode == kEscape)
        return {};
    if (charCode < 32)
        return buffer;
    return buffer + QString(QChar(char16_t(charCode)));
}

bool searchMatches(const QString& text, const QString& buffer)
{
    return text.toLower().contains(buffer.toLower());
}

SearchScope typeAheadScope(const QString& key, bool hasChildren, bool expanded)
{
    if (isMBase(key))
        return SearchScope::Children;
    if ((isBB(key) || isBl(key)) && hasChildren && expanded)
        return SearchScope::Children;
    return SearchScope::Siblings;
}

int firstMatch(const QStringList& texts, int from, const QString& buffer)
{
    for (int i = from < 1 ? 1 : from; i <= texts.size(); ++i)
        if (searchMatches(texts.at(i - 1), buffer))
            return i;
    return 0;
}

int previousMatch(const QStringList& texts, int position, const QString& buffer)
{
    // A position past the end is allowed: with 3 texts and position 10, the steps 9 to 4 are
    // skipped before text 3 is tried.
    for (int i = position - 1; i >= 1; --i)
        if (i <= texts.size() && searchMatches(texts.at(i - 1), buffer))
            return i;
    return 0;
}

int nextMatch(const QStringList& texts, int position, const QString& buffer)
{
    return firstMatch(texts, position + 1, buffer);
}
