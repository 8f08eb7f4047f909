#include "reports/file_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

class DesktopOpener : public FileOpener {
public:
    bool open(const QString& path) override { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }
};

FileOpener*& installed()
{
    static FileOpener* opener = nullptr;
    return opener;
}

} // namespace

FileOpener& fileOpener()
{
    static DesktopOpener desktop;
    FileOpener* opener = installed();
    return opener ? *opener : desktop;
}

void setFileOpener(FileOpener* opener)
{
    installed() = opener;
}

bool RecordingOpener::open(const QString& path)
{
    opened << path;
    return !fail;
}
