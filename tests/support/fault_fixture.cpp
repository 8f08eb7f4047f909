/*
 * Produces the faults that database tests need and undoes the temporary ones. HeldLock drives a
 * helper process over its input and output, ReadOnlyFile changes permissions for its own lifetime,
 * and both put things back in their destructors. The page damage is permanent and is written
 * straight into the file, past SQLite.
 */
#include "fault_fixture.h"

#include "tools/sample_db.h"

#include <QFile>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int kStartMs = 10000;

// The effective set of the calling thread with or without CAP_DAC_OVERRIDE.
bool setOverride(bool on)
{
    // Version 3 passes the capability sets as two 32-bit halves, hence the array; pid 0 means the
    // calling thread. The sets are read first so that capset writes the other bits back unchanged.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    const unsigned bit = 1u << CAP_DAC_OVERRIDE;
    if (!(data[0].permitted & bit))
        return false;
    if (on)
        data[0].effective |= bit;
    else
        data[0].effective &= ~bit;
    return syscall(SYS_capset, &header, data) == 0;
}

} // namespace

QStringView lockLevelName(LockLevel level)
{
    switch (level) {
    case LockLevel::Shared:
        return u"shared";
    case LockLevel::Reserved:
        return u"reserved";
    case LockLevel::Exclusive:
        return u"exclusive";
    }
    return u"";
}

HeldLock::HeldLock(const QString& path, LockLevel level) : process_(std::make_unique<QProcess>())
{
    process_->start(QStringLiteral(TARVIL_LOCK_HOLDER),
                    {path, lockLevelName(level).toString()});
    if (!process_->waitForStarted(kStartMs)) {
        error_ = process_->errorString();
        return;
    }
    // Ends at a full line or when the helper exits. A helper that failed has printed no "ready",
    // so held_ stays false and its error output is kept.
    while (!process_->canReadLine() && process_->state() == QProcess::Running)
        process_->waitForReadyRead(kStartMs);
    held_ = process_->readLine().trimmed() == "ready";
    if (!held_)
        error_ = QString::fromUtf8(process_->readAllStandardError());
}

HeldLock::~HeldLock()
{
    // End of input is the helper's signal to roll back and exit; it is killed if that takes longer
    // than kStartMs.
    process_->closeWriteChannel();
    if (!process_->waitForFinished(kStartMs))
        process_->kill();
    process_->waitForFinished(kStartMs);
}

bool damagePage(const QString& path, int page)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    const QByteArray header = f.read(100);
    if (header.size() < 100)
        return false;
    // The page size is big-endian, so bytes 0x10 0x00 mean 4096 and page 3 starts at 8192. A
    // stored 1 stands for 65536, which does not fit in two bytes.
    int size = (uchar(header[16]) << 8) | uchar(header[17]);
    if (size == 1)
        size = 65536;
    const qint64 at = qint64(page - 1) * size;
    if (page < 1 || at + size > f.size() || !f.seek(at))
        return false;
    return f.write(QByteArray(size, '\0')) == size;
}

bool damageStoredMenu(const QString& path)
{
    int page = 0;
    {
        // The inner block ends the SampleDb before the file is overwritten. The integer division i
        // / 15 puts products 1 to 14 under "Блюдо 0" and 15 to 29 under "Блюдо 1".
        SampleDb calc(path);
        calc.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                                 "INSERT INTO Menu (KodProd, Out, NameBl, Kol, Price, Brutto, Netto, SN, FN, "
                                 "BaseName, Date, ID_Real, NameMenu) SELECT i, 250, 'Блюдо ' || (i / 15), 0, 1.5, "
                                 "120, 100, 'Продукт', 'Продукт ' || i, 'Сборник', '01.03.2027', 1, "
                                 "'Основное меню' FROM n"));
        page = calc.rows(QStringLiteral("SELECT max(pageno) FROM dbstat WHERE name = 'Menu' AND pagetype = 'leaf'"))
                   .at(0)
                   .at(0)
                   .toInt();
    }
    return damagePage(path, page);
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

ReadOnlyFile::ReadOnlyFile(const QString& path) : path_(path)
{
    struct stat st{};
    const QByteArray name = QFile::encodeName(path);
    if (::stat(name.constData(), &st) == 0) {
        // 0644 becomes 0444. If stat fails, mode_ stays 0 and the destructor leaves the
        // permissions alone.
        mode_ = st.st_mode & 07777;
        ::chmod(name.constData(), mode_ & ~0222u);
    }
    // Root writes regardless of permission bits through this capability. dropped_ records a
    // successful drop, so the destructor raises just what was lowered here.
    dropped_ = geteuid() == 0 && setOverride(false);
}

ReadOnlyFile::~ReadOnlyFile()
{
    if (dropped_)
        setOverride(true);
    if (mode_)
        ::chmod(QFile::encodeName(path_).constData(), mode_);
}
