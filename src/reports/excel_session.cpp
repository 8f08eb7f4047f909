/*
 * Holds the workbooks of one export in memory and turns them into saved, opened files. Open
 * appends a workbook, which activeWorkbook then returns; show handles only what is not yet saved
 * or opened, so it can be called after each card. The session is one static pointer that objExcel
 * fills on first use. Start_Excel replaces it, which destroys the earlier workbooks and ends the
 * references handed out to them.
 */
#include "reports/excel_session.h"

#include "common/messages.h"
#include "reports/file_opener.h"
#include "reports/report_folder.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A box taller than the screen cannot be read; the rest is counted.
constexpr size_t kShownPaths = 20;

std::unique_ptr<ExcelSession>& current()
{
    static std::unique_ptr<ExcelSession> session;
    return session;
}

} // namespace

void tellUnopened(const std::vector<UnopenedBook>& books)
{
    msgBox(unopenedText(books), MsgButtons::Ok, MsgIcon::Warning);
}

QString unopenedText(const std::vector<UnopenedBook>& books)
{
    QString text = books.size() == 1 ? QStringLiteral("Книга сохранена:") : QStringLiteral("Книги сохранены:");
    QStringList reasons;
    for (size_t i = 0; i < books.size(); ++i) {
        // Only the path list is cut; reasons are gathered from the books past the limit too. 25
        // books show 20 paths and a count of 5.
        if (i < kShownPaths)
            text += u'\n' + books[i].path;
        if (!reasons.contains(books[i].why))
            reasons << books[i].why;
    }
    if (books.size() > kShownPaths)
        text += QStringLiteral("\n… и ещё файлов: %1").arg(books.size() - kShownPaths);
    text += (books.size() == 1 ? QStringLiteral("\nОткрыть её не удалось: ") : QStringLiteral("\nОткрыть их не удалось: "))
            + reasons.join(QStringLiteral("; "));
    return text;
}

Workbook& ExcelSession::Open(const QString& templatePath)
{
    // Books are held by pointer so that the returned reference survives growth of the vector. When
    // the template cannot be opened the exception leaves before anything is added.
    books_.push_back(std::make_unique<Book>(Book{Workbook::open(templatePath), templatePath, QString(), false}));
    return books_.back()->workbook;
}

Workbook* ExcelSession::activeWorkbook()
{
    return books_.empty() ? nullptr : &books_.back()->workbook;
}

bool ExcelSession::show()
{
    // Ensures an open scope for notes() below even when the caller has none of its own.
    const UnopenedScope unopenedBooks;
    const QString folder = reportFolder();
    for (auto& book : books_) {
        if (book->savedPath.isEmpty()) {
            const QString path = nextReportPath(folder, book->templatePath);
            try {
                if (!QDir().mkpath(folder))
                    throw WorkbookError(QStringLiteral("не удалось создать папку ") + folder);
                book->workbook.save(path);
            } catch (const WorkbookError& e) {
                msgBox(QStringLiteral("Не удалось сохранить файл") + u'\n' + path + u'\n' + e.reason(),
                       MsgButtons::Ok, MsgIcon::Critical);
                return false;
            }
            // Set only after a successful save, so a later show tries a failed book again.
            book->savedPath = path;
        }
        if (book->opened)
            continue;
        book->opened = true;
        QString why;
        if (!fileOpener().open(book->savedPath, why))
            UnopenedScope::notes()->push_back(
                {QDir::toNativeSeparators(QFileInfo(book->savedPath).absoluteFilePath()), why});
    }
    return true;
}

QStringList ExcelSession::saved() const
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
