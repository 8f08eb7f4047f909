#include "data/db_handle.h"

#include "data/engine_error.h"

#include <sqlite3.h>

#include <utility>

namespace {

// Waiting this long for another program's lock before the engine reports 3009.
constexpr int kBusyTimeoutMs = 200;

} // namespace

DbHandle DbHandle::open(const QString& path, Mode mode)
{
    // The engine's count of its memory takes a lock at every allocation and
    // nothing here reads it; it can only be turned off before the engine's
    // first use, and stays on where something used the engine earlier.
    static const bool countOff = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    (void)countOff;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_PRIVATECACHE;
    if (mode == Mode::CreateIfMissing)
        flags |= SQLITE_OPEN_CREATE;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &raw, flags, nullptr);
    DbHandle handle(raw); // the engine gives a handle to close even when opening fails
    if (rc != SQLITE_OK)
        throw engineError(raw, rc);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    sqlite3_extended_result_codes(raw, 1);
    return handle;
}

DbHandle::~DbHandle()
{
    close();
}

DbHandle::DbHandle(DbHandle&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

DbHandle& DbHandle::operator=(DbHandle&& other) noexcept
{
    if (this != &other) {
        close();
        db_ = std::exchange(other.db_, nullptr);
    }
    return *this;
}

void DbHandle::close()
{
    // Statements not yet finalized keep the database open until they are.
    if (db_)
        sqlite3_close_v2(db_);
    db_ = nullptr;
}
