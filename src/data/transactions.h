#pragma once

#include <QString>

// Transactions on the current connection. No connection: the layer's box and
// nothing else; engine errors (3009 when another program holds the file) go
// to the caller.
void beginTrans();
void commitTrans();
void rollbackTrans();

// A change of several rows that must not be left half-done: begins on the
// current connection, and rolls back on that same connection unless commit()
// was called.
class BaseTransaction {
public:
    BaseTransaction();
    ~BaseTransaction();
    BaseTransaction(const BaseTransaction&) = delete;
    BaseTransaction& operator=(const BaseTransaction&) = delete;

    void commit();

private:
    QString path_; // empty when no transaction was begun
};

// Holds one read transaction on the connection of this name ("1", "2", …)
// while it lives, so that the queries of one operation take the file's lock
// once instead of once each. Does nothing when the connection is missing or
// already in a transaction; the current connection stays as it was.
class ReadHold {
public:
    explicit ReadHold(const QString& connection);
    ~ReadHold();
    ReadHold(const ReadHold&) = delete;
    ReadHold& operator=(const ReadHold&) = delete;

    // Ends the transaction now; the destructor then does nothing.
    void release();

private:
    QString path_; // empty when no transaction was begun
};
