/*
 * Runs LibreOffice as a separate process and picks up its results from the output folder.
 * sofficeConvert judges a finished run by the files it left, not by its exit code; sofficeCsv
 * passes through it and gives the resulting text to parseCsv. A failed conversion is reported to
 * gtest and returns an empty list.
 */
#include "soffice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Reads the text in one pass; between quotes, commas and line breaks are ordinary text and a
// doubled quote stands for one. The line a,"b,""c""" gives two fields: a and b,"c".
std::vector<QStringList> parseCsv(const QString& text)
{
    std::vector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (quoted) {
            if (ch == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (ch == u'"') {
                quoted = false;
            } else {
                field += ch;
            }
        } else if (ch == u'"') {
            quoted = true;
        } else if (ch == u',') {
            row << field;
            field.clear();
        } else if (ch == u'\n') {
            row << field;
            rows.push_back(row);
            row.clear();
            // A carriage return outside quotes is dropped below, so CRLF and LF line ends read
            // alike.
            field.clear();
        } else if (ch != u'\r') {
            field += ch;
        }
    }
    // Keeps a last line that has no line break. After a final line break both are empty, so no
    // extra row appears.
    if (!field.isEmpty() || !row.isEmpty()) {
        row << field;
        rows.push_back(row);
    }
    return rows;
}

} // namespace

QStringList sofficeConvert(const QStringList& files, const QString& filter, const QString& suffix,
                           const QString& outDir)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        ADD_FAILURE() << "soffice is not installed (libreoffice-calc-nogui)";
        return {};
    }
    QTemporaryDir profile;
    QProcess run;
    // With a shared profile, a soffice already running could take over the request and this
    // process would end early.
    QStringList args = {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                        QStringLiteral("--headless"), QStringLiteral("--norestore"),
                        QStringLiteral("--convert-to"), filter, QStringLiteral("--outdir"), outDir};
    args << files;
    run.start(soffice, args);
    // Waits up to 180000 ms, three minutes; the result is also false when the process could not
    // start.
    if (!run.waitForFinished(180000)) {
        run.kill();
        ADD_FAILURE() << "soffice did not finish";
        return {};
    }
    QStringList outputs;
    for (const QString& file : files) {
        // Only the last suffix is replaced: "menu.v2.xlsx" converted to pdf is expected as
        // "menu.v2.pdf".
        const QString out = outDir + u'/' + QFileInfo(file).completeBaseName() + u'.' + suffix;
        if (!QFileInfo::exists(out)) {
            ADD_FAILURE() << "soffice made no " << qPrintable(out) << ": "
                          << run.readAllStandardError().toStdString();
            return {};
        }
        outputs << out;
    }
    return outputs;
}

std::vector<QStringList> sofficeCsv(const QString& file, const QString& outDir)
{
    const QStringList out = sofficeConvert({file}, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
                                           QStringLiteral("csv"), outDir);
    if (out.isEmpty())
        return {};
    QFile f(out.front());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return parseCsv(QString::fromUtf8(f.readAll()));
}
