// Holds a lock on an SQLite file from a process of its own, as another
// program would: tarvil_lock_holder FILE shared|reserved|exclusive.
// Prints "ready" once the lock is held and keeps it until its input closes.
#include <sqlite3.h>

#include <cstdio>
#include <cstring>

namespace {

int fail(sqlite3* db, const char* what)
{
    std::fprintf(stderr, "%s: %s\n", what, db ? sqlite3_errmsg(db) : "no handle");
    sqlite3_close(db);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const char* level = argv[2];
    const char* begin = nullptr;
    if (std::strcmp(level, "shared") == 0)
        begin = "BEGIN; SELECT count(*) FROM sqlite_master;";
    else if (std::strcmp(level, "reserved") == 0)
        begin = "BEGIN IMMEDIATE;";
    else if (std::strcmp(level, "exclusive") == 0)
        begin = "BEGIN EXCLUSIVE;";
    else
        return 2;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return fail(db, "open");
    if (sqlite3_exec(db, begin, nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail(db, "lock");
    std::puts("ready");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return 0;
}
