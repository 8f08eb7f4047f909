#pragma once

#include <QString>
#include <QStringList>

// The type-ahead of the recipe tree: a search text collected from the typed
// characters selects the first node of a scope whose text contains it.

// The search text after one typed character: Backspace (8) drops the last
// character, Esc (27) empties it, any other character below 32 leaves it,
// every other one is appended.
QString nextSearchBuffer(const QString& buffer, int charCode);

// Whether the text contains the search text, both lower-cased; the empty
// search text matches every node.
bool searchMatches(const QString& text, const QString& buffer);

// Where the search looks for the selected node: among its children from the
// first (the root, and an expanded base or dish with children), else among
// its siblings from the node itself.
enum class SearchScope { Children, Siblings };
SearchScope typeAheadScope(const QString& key, bool hasChildren, bool expanded);

// Positions from 1 in a list of node texts; 0 when none matches.
// The first match at `from` or after it.
int firstMatch(const QStringList& texts, int from, const QString& buffer);
// The nearest match before `position`, and after it.
int previousMatch(const QStringList& texts, int position, const QString& buffer);
int nextMatch(const QStringList& texts, int position, const QString& buffer);
