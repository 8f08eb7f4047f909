/*
 * Reads a zip archive into memory as a list of named parts and writes such a list back as a new
 * archive. Reading checks names and unpacked size before a part is kept; between read and write
 * the parts are changed by name in memory only. Writing goes through a temporary file that takes
 * the target's name as the last step, so a failure before that leaves an existing target as it
 * was.
 */
#include "workbook/package.h"

#include "workbook/workbook_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <zip.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <memory>

namespace {

QString zipReason(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromLocal8Bit(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

// Discarding closes the archive without writing, which is all that an archive opened for reading
// needs.
struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};

// A member name that stays inside the package: relative, with "/" only, no "." or ".." step.
bool safeName(const std::string& name)
{
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos
        || name.find(':') != std::string::npos)
        return false;
    std::size_t start = 0;
    // The loop also runs for the step after the last slash: "xl/.." is split into "xl" and "..",
    // and the second one refuses the name.
    while (start <= name.size()) {
        const std::size_t slash = std::min(name.find('/', start), name.size());
        const std::string step = name.substr(start, slash - start);
        if (step == "." || step == "..")
            return false;
        start = slash + 1;
    }
    return true;
}

[[noreturn]] void tooLarge()
{
    throw WorkbookError(
        QStringLiteral("части книги распаковываются больше чем в %1 МБ").arg(Package::kMaxUnpacked >> 20));
}

} // namespace

Package Package::read(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        throw WorkbookError(QStringLiteral("файл не найден"));
    int code = 0;
    std::unique_ptr<zip_t, ZipCloser> zip(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code));
    if (!zip) {
        // These two codes mean the content is not a usable zip archive, so they get a plain
        // message instead of libzip's text.
        if (code == ZIP_ER_NOZIP || code == ZIP_ER_INCONS)
            throw WorkbookError(QStringLiteral("файл не является книгой (не zip-архив)"));
        throw WorkbookError(QStringLiteral("не удалось прочитать файл: ") + zipReason(code));
    }
    Package package;
    std::size_t unpacked = 0;
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(zip.get(), zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            continue;
        const std::string name = st.name;
        if (!safeName(name))
            throw WorkbookError(QStringLiteral("недопустимое имя части: ") + QString::fromStdString(name));
        // A name ending in "/" is a folder entry and has no data to keep.
        if (name.back() == '/')
            continue;
        // The stated size stops an oversized part before it is unpacked. The min keeps the
        // unsigned subtraction from wrapping below zero.
        if ((st.valid & ZIP_STAT_SIZE) && st.size > kMaxUnpacked - std::min(unpacked, kMaxUnpacked))
            tooLarge();
        zip_file_t* file = zip_fopen_index(zip.get(), zip_uint64_t(i), 0);
        if (!file)
            throw WorkbookError(QStringLiteral("не удалось прочитать часть ") + QString::fromStdString(name)
                                + QStringLiteral(": ") + QString::fromLocal8Bit(zip_strerror(zip.get())));
        QByteArray data;
        char buf[65536];
        zip_int64_t got = 0;
        // The stated size may be absent or wrong, so the bytes really unpacked are counted too,
        // over all parts together. The block that crosses the limit is counted but not stored, and
        // ends the loop.
        while (unpacked <= kMaxUnpacked && (got = zip_fread(file, buf, sizeof buf)) > 0) {
            unpacked += std::size_t(got);
            if (unpacked <= kMaxUnpacked)
                data.append(buf, qsizetype(got));
        }
        // The result is kept so that the file handle, which has no owner to close it, is closed
        // before either throw.
        const bool failed = got < 0;
        zip_fclose(file);
        if (unpacked > kMaxUnpacked)
            tooLarge();
        if (failed)
            throw WorkbookError(QStringLiteral("повреждена часть ") + QString::fromStdString(name));
        package.parts_.push_back({name, std::move(data)});
    }
    return package;
}

// The pointer leads into parts_, so a later put or remove can make it invalid; null means that no
// part has the name.
const QByteArray* Package::find(const std::string& name) const
{
    for (const Part& p : parts_) {
        if (p.name == name)
            return &p.data;
    }
    return nullptr;
}

void Package::put(const std::string& name, QByteArray data)
{
    // A replaced part keeps its place in the stored order; a new one goes to the end.
    for (Part& p : parts_) {
        if (p.name == name) {
            p.data = std::move(data);
            return;
        }
    }
    parts_.push_back({name, std::move(data)});
}

void Package::remove(const std::string& name)
{
    std::erase_if(parts_, [&](const Part& p) { return p.name == name; });
}

void Package::write(const QString& path) const
{
    const QFileInfo target(path);
    // The temporary file lies in the target's own folder because a rename works only within one
    // file system.
    QTemporaryFile temp(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                        + QStringLiteral(".XXXXXX"));
    if (!temp.open())
        throw WorkbookError(temp.errorString());
    const QString tempPath = temp.fileName();
    // Closed so that libzip can open the file by its name; the object stays alive until the
    // function ends.
    temp.close();

    // Throws in every case, so the code after a call to it runs only on success.
    const auto fail = [&](const QString& reason) {
        QFile::remove(tempPath);
        throw WorkbookError(reason);
    };
    int code = 0;
    zip_t* zip = zip_open(QFile::encodeName(tempPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip)
        fail(zipReason(code));
    // the content types first, as readers that stream the archive expect
    std::vector<const Part*> order;
    for (const Part& p : parts_)
        order.insert(p.name == "[Content_Types].xml" ? order.begin() : order.end(), &p);
    for (const Part* part : order) {
        const Part& p = *part;
        // The last argument 0 leaves the bytes owned by parts_. libzip reads them only in
        // zip_close, so the parts must stay unchanged until then.
        zip_source_t* src = zip_source_buffer(zip, p.data.constData(), zip_uint64_t(p.data.size()), 0);
        // After a successful add the archive owns the source; after a failed one it must be freed
        // here.
        if (!src || zip_file_add(zip, p.name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            // The text is copied first because it belongs to the archive handle, which zip_discard
            // destroys.
            const QString reason = QString::fromLocal8Bit(zip_strerror(zip));
            if (src)
                zip_source_free(src);
            zip_discard(zip);
            fail(reason);
        }
    }
    // The archive is really written here. A failed close leaves the handle open, hence the
    // discard.
    if (zip_close(zip) != 0) {
        const QString reason = QString::fromLocal8Bit(zip_strerror(zip));
        zip_discard(zip);
        fail(reason);
    }
    // the temporary file is private; the saved workbook gets the permissions of any new file
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // The mask can be read only by setting it, so it was set to 0 and put back at once. A mask of
    // 022 gives the permissions 0644.
    if (::chmod(QFile::encodeName(tempPath).constData(), 0666 & ~mask) != 0)
        fail(QString::fromLocal8Bit(std::strerror(errno)));
    // The rename replaces an existing file in one step, so a reader finds either the old workbook
    // or the complete new one.
    if (std::rename(QFile::encodeName(tempPath).constData(), QFile::encodeName(path).constData()) != 0)
        fail(QString::fromLocal8Bit(std::strerror(errno)));
}
