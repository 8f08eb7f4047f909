/*
 * Starts a program on a saved file and judges from its first moments whether the opening worked.
 * fileOpener returns the opener set through setFileOpener, or a static ProcessOpener when none is
 * set. The installed opener is a plain pointer not owned here, so it must stay alive until it is
 * replaced or reset.
 */
#include "reports/file_opener.h"

#include <QFileInfo>
#include <QProcess>

namespace {

FileOpener*& installed()
{
    static FileOpener* opener = nullptr;
    return opener;
}

// What xdg-open's documented exit codes mean to the user.
QString exitReason(const QString& name, int code)
{
    QString why = name + QStringLiteral(" завершилась с кодом ") + QString::number(code);
    if (name == QStringLiteral("xdg-open") && code == 2)
        why += QStringLiteral(": файл не найден");
    else if (name == QStringLiteral("xdg-open") && code == 3)
        why += QStringLiteral(": не найдена программа, которая открывает такие файлы");
    return why;
}

} // namespace

ProcessOpener::ProcessOpener(QString program, QStringList arguments, int waitMs)
    : program_(std::move(program)), arguments_(std::move(arguments)), waitMs_(waitMs)
{
}

bool ProcessOpener::open(const QString& path, QString& why)
{
    const QString name = QFileInfo(program_).fileName();
    // Not parented and not deleted while it runs: destroying a running
    // QProcess would kill the application it started.
    auto* process = new QProcess;
    // The program writes straight to this application's output streams, so no pipe has to be read
    // while it runs on.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(program_, arguments_ + QStringList{path});
    if (!process->waitForStarted()) {
        why = QStringLiteral("не удалось запустить ") + name;
        delete process;
        return false;
    }
    if (!process->waitForFinished(waitMs_)) {
        // On this path the object deletes itself on the finished signal, so nothing here may
        // delete it.
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return true;
    }
    const bool ok = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    // An exit code means something only after a normal exit, so a crash is told apart first.
    if (process->exitStatus() != QProcess::NormalExit)
        why = name + QStringLiteral(" завершилась аварийно");
    else if (!ok)
        why = exitReason(name, process->exitCode());
    delete process;
    return ok;
}

FileOpener& fileOpener()
{
    static ProcessOpener desktop(QStringLiteral("xdg-open"));
    FileOpener* opener = installed();
    return opener ? *opener : desktop;
}

void setFileOpener(FileOpener* opener)
{
    installed() = opener;
}
