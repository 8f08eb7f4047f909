#include "reports/excel_session.h"

#include "common/messages.h"
#include "reports/file_opener.h"
#include "reports/report_folder.h"

#include <QDir>
#include <QFileInfo>

namespace {

std::unique_ptr<ExcelSession>& current()
{
    static std::unique_ptr<ExcelSession> session;
    return session;
}

} // namespace

Workbook& ExcelSession::Open(const QString& templatePath)
{
    books_.push_back(std::make_unique<Book>(Book{Workbook::open(templatePath), templatePath, QString(), false}));
    return books_.back()->workbook;
}

Workbook* ExcelSession::ActiveWorkbook()
{
    return books_.empty() ? nullptr : &books_.back()->workbook;
}

bool ExcelSession::Show()
{
    const QString folder = Report_Folder();
    for (auto& book : books_) {
        if (book->savedPath.isEmpty()) {
            const QString path = Next_Report_Path(folder, book->templatePath);
            try {
                if (!QDir().mkpath(folder))
                    throw WorkbookError(QStringLiteral("не удалось создать папку ") + folder);
                book->workbook.save(path);
            } catch (const WorkbookError& e) {
                Msg_Box(QStringLiteral("Не удалось сохранить файл") + '\n' + path + '\n' + e.reason(),
                        MsgButtons::Ok, MsgIcon::Critical);
                return false;
            }
            book->savedPath = path;
        }
        if (book->opened)
            continue;
        book->opened = true;
        QString why;
        if (!fileOpener().open(book->savedPath, why))
            Msg_Box(QStringLiteral("Книга сохранена:\n") + QDir::toNativeSeparators(QFileInfo(book->savedPath).absoluteFilePath())
                        + QStringLiteral("\nОткрыть её не удалось: ") + why,
                    MsgButtons::Ok, MsgIcon::Warning);
    }
    return true;
}

QStringList ExcelSession::Saved() const
{
    QStringList out;
    for (const auto& book : books_) {
        if (!book->savedPath.isEmpty())
            out << book->savedPath;
    }
    return out;
}

ExcelSession& objExcel()
{
    if (!current())
        current() = std::make_unique<ExcelSession>();
    return *current();
}

void Start_Excel()
{
    current() = std::make_unique<ExcelSession>();
}
