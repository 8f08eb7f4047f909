#pragma once

#include <QString>

// Transactions on the current connection. No connection: the layer's box and
// nothing else; engine errors (3009 when another program holds the file) go
// to the caller.
void Begin_Trans();
void Commit_Trans();
void Rollback_Trans();

// A change of several rows that must not be left half-done: begins on the
// current connection, and rolls back on that same connection unless commit()
// was called.
class Base_Transaction {
public:
    Base_Transaction();
    ~Base_Transaction();
    Base_Transaction(const Base_Transaction&) = delete;
    Base_Transaction& operator=(const Base_Transaction&) = delete;

    void commit();

private:
    QString path_; // empty when no transaction was begun
};

// Holds one read transaction on the connection of this name ("1", "2", …)
// while it lives, so that the queries of one operation take the file's lock
// once instead of once each. Does nothing when the connection is missing or
// already in a transaction; the current connection stays as it was.
class Read_Hold {
public:
    explicit Read_Hold(const QString& connection);
    ~Read_Hold();
    Read_Hold(const Read_Hold&) = delete;
    Read_Hold& operator=(const Read_Hold&) = delete;

    // Ends the transaction now; the destructor then does nothing.
    void release();

private:
    QString path_; // empty when no transaction was begun
};
