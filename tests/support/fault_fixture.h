#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

#include <memory>

// Faults a database file meets outside the program: another process holding
// a lock, a damaged page, a file that cannot be written.

enum class LockLevel { Shared, Reserved, Exclusive };

// Another process holds the lock on the file while this object lives.
// SHARED lets the program read but not commit a write, RESERVED refuses every
// write at once, EXCLUSIVE refuses reads too.
class HeldLock {
public:
    HeldLock(const QString& path, LockLevel level);
    ~HeldLock();
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

    // False, with the helper's own words in error(), when the lock was not taken.
    bool held() const { return held_; }
    QString error() const { return error_; }

private:
    std::unique_ptr<QProcess> process_;
    bool held_ = false;
    QString error_;
};

QStringView lockLevelName(LockLevel level);

// Overwrites page `page` (counted from 1) of an SQLite file with zeros.
// False when the file is too short to have that page.
bool damagePage(const QString& path, int page);

// Stores 3000 product lines of "Основное меню" at point of sale 1 on
// 01.03.2027 in the calculation database at `path`, then damages the last
// page of the stored-menu table's rows (the index of dates stays whole).
// False when the page cannot be damaged.
bool damageStoredMenu(const QString& path);

// The whole file, to compare before and after.
QByteArray fileBytes(const QString& path);

// The file (or folder) cannot be written while this object lives: its write
// permissions are taken away and, for root, the permission override of the
// calling thread is dropped as well. Both come back at the end.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString& path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

private:
    QString path_;
    unsigned mode_ = 0;
    bool dropped_ = false;
};
