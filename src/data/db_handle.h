#pragma once

#include <QString>

struct sqlite3;

// An open SQLite database handle, closed when it goes. It converts to the
// raw handle for the engine's calls.
class DbHandle {
public:
    enum class Mode { Existing, CreateIfMissing };

    DbHandle() = default;
    // Opens the file with a busy timeout and extended result codes. A failure
    // throws the engine's AppError and leaves no handle open.
    static DbHandle open(const QString& path, Mode mode);

    ~DbHandle();
    DbHandle(DbHandle&& other) noexcept;
    DbHandle& operator=(DbHandle&& other) noexcept;
    DbHandle(const DbHandle&) = delete;
    DbHandle& operator=(const DbHandle&) = delete;

    operator sqlite3*() const { return db_; }

private:
    explicit DbHandle(sqlite3* db) : db_(db) {}
    void close();

    sqlite3* db_ = nullptr;
};
