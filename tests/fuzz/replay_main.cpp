// Runs a fuzz target over the files of its seed corpora, as libFuzzer would
// run them once each: replay_target DIR|FILE ...
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

// The fuzz target linked with this main defines both functions. C linkage keeps the names
// unmangled, so the two sides meet at link time.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

int runFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    const QByteArray bytes = f.readAll();
    // An empty file is an input too and reaches the target with size 0. The target's result is
    // dropped, so failures counts unreadable files and nothing else.
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    LLVMFuzzerInitialize(&argc, &argv);
    int runs = 0;
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        const QFileInfo info(QString::fromLocal8Bit(argv[i]));
        QStringList files;
        if (info.isDir()) {
            // Sorting by name keeps the order of inputs the same from run to run. Subdirectories
            // are not entered.
            for (const QString& name : QDir(info.filePath()).entryList(QDir::Files, QDir::Name))
                files << info.filePath() + u'/' + name;
        } else {
            files << info.filePath();
        }
        for (const QString& file : files) {
            failures += runFile(file);
            ++runs;
        }
    }
    std::printf("%d inputs replayed\n", runs);
    // Zero inputs is a failure, so an empty corpus directory cannot pass for a successful replay.
    return failures == 0 && runs > 0 ? 0 : 1;
}
