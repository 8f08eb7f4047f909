/*
 * Exercises the path from template to saved and opened workbook, and the messages shown when
 * saving or opening fails. The fixture saves a one-sheet template; tests call Open on objExcel()
 * to add workbooks and then show(), which saves and opens them. Results are read from saved(),
 * from opener_, which stands in for the desktop, and from sink_, which collects the messages.
 * Session state lasts across objExcel() calls until Start_Excel, so the order of calls within a
 * test matters.
 */
#include "reports/excel_session.h"
#include "reports/report_folder.h"

#include "tarvil_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class ExcelSessionTest : public TarvilTest {
protected:
    void SetUp() override
    {
        TarvilTest::SetUp();
        // The base name matters: workbooks made from calc.xltx are saved as calc1.xlsx, calc2.xlsx
        // and so on, and the tests spell these names out.
        templatePath_ = dataFolder(QStringLiteral("t")) + QStringLiteral("/calc.xltx");
        Workbook::create(QStringLiteral("Лист1")).save(templatePath_);
    }

    QString templatePath_;
};

// Creates an empty file, or empties one that exists. A failed ASSERT here leaves only this
// function; the failure is recorded, but the calling test goes on.
void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

} // namespace

TEST_F(ExcelSessionTest, ReportsTakeTheFirstNameNeitherSavedNorLocked)
{
    const QString folder = dataFolder(QStringLiteral("r"));
    touch(folder + QStringLiteral("/calc1.xlsx"));
    // A lock file alone takes a name, even with no calc2.xlsx beside it: 1 is saved, 2 is locked,
    // so 3 is the first free number.
    touch(folder + QStringLiteral("/.~lock.calc2.xlsx#"));
    EXPECT_EQ(nextReportPath(folder, templatePath_), folder + QStringLiteral("/calc3.xlsx"));
    // Numbers are counted per template name. The taken calc1 and calc2 do not push menucalc to a
    // later number, although its name ends in calc.
    EXPECT_EQ(nextReportPath(folder, QStringLiteral("/x/menucalc.xltx")), folder + QStringLiteral("/menucalc1.xlsx"));
}

TEST_F(ExcelSessionTest, ShowingSavesEachWorkbookOnceAndOpensIt)
{
    objExcel().Open(templatePath_).setText({1, 1}, QStringLiteral("первая"));
    ASSERT_TRUE(objExcel().show());
    objExcel().Open(templatePath_).setText({1, 1}, QStringLiteral("вторая"));
    ASSERT_TRUE(objExcel().show());
    const QString folder = dataDir_.path() + QStringLiteral("/Тарвиль");
    const QStringList files = {folder + QStringLiteral("/calc1.xlsx"), folder + QStringLiteral("/calc2.xlsx")};
    // saved() grows over the session: two calls of show() with one new workbook each give two
    // paths. A second save of the first workbook would add a third.
    EXPECT_EQ(objExcel().saved(), files);
    EXPECT_EQ(opener_.opened_, files);
    EXPECT_EQ(Workbook::open(files[1]).cell({1, 1}).text, QStringLiteral("вторая"));
    EXPECT_TRUE(sink_.records().empty());

    // a new command starts a new session; nothing is overwritten
    Start_Excel();
    // The new session does not restart the numbering, because calc1 and calc2 are still on disk;
    // the next workbook becomes calc3.
    objExcel().Open(templatePath_);
    ASSERT_TRUE(objExcel().show());
    EXPECT_EQ(opener_.opened_.last(), folder + QStringLiteral("/calc3.xlsx"));
}

TEST_F(ExcelSessionTest, AFailedSaveStopsWithItsReasonAndAFailedOpeningWarns)
{
    opener_.fail_ = true;
    objExcel().Open(templatePath_).setText({1, 1}, QStringLiteral("сохранена"));
    // show() answers for the saving alone, so it is true here although the opener fails.
    ASSERT_TRUE(objExcel().show());
    const QString saved = dataDir_.path() + QStringLiteral("/Тарвиль/calc1.xlsx");
    // ASSERT rather than EXPECT, as the lines below index the first record.
    ASSERT_EQ(sink_.records().size(), 1u);
    EXPECT_EQ(sink_.records()[0].text, QStringLiteral("Книга сохранена:\n") + saved
                                          + QStringLiteral("\nОткрыть её не удалось: нет программы для таких файлов"));
    EXPECT_EQ(sink_.records()[0].icon, MsgIcon::Warning);
    EXPECT_EQ(Workbook::open(saved).cell({1, 1}).text, QStringLiteral("сохранена"));
    // a later workbook of the command gets its own try; the first is not tried again
    opener_.fail_ = false;
    objExcel().Open(templatePath_);
    ASSERT_TRUE(objExcel().show());
    // The fake opener records failed tries too, so calc1 is listed from the first show(). A retry
    // would list it twice.
    EXPECT_EQ(opener_.opened_, (QStringList{saved, dataDir_.path() + QStringLiteral("/Тарвиль/calc2.xlsx")}));
    EXPECT_EQ(sink_.records().size(), 1u);

    sink_.clear();
    opener_.fail_ = false;
    const QString blocked = dataFolder(QStringLiteral("blocked"));
    // A plain file stands where the report folder should be, so nothing can be created beneath it
    // and the save must fail.
    touch(blocked + QStringLiteral("/file"));
    setReportFolder(blocked + QStringLiteral("/file"));
    objExcel().Open(templatePath_);
    EXPECT_FALSE(objExcel().show());
    ASSERT_EQ(sink_.records().size(), 1u);
    // Only the fixed start and the path are compared; the reason that follows the last line break
    // may vary.
    EXPECT_TRUE(sink_.records()[0].text.startsWith(QStringLiteral("Не удалось сохранить файл\n") + blocked
                                                   + QStringLiteral("/file/calc1.xlsx\n")))
        << sink_.records()[0].text.toStdString();
    EXPECT_EQ(sink_.records()[0].icon, MsgIcon::Critical);
    // The failed workbook is not added: the two paths are those saved earlier in this session.
    EXPECT_EQ(objExcel().saved().size(), 2);
}

// The warning for saved files that did not open: a path per line, the reasons
// each once, a long list cut with the count of the rest.
TEST(UnopenedText, PathsThenTheReasons)
{
    std::vector<UnopenedBook> many;
    // 23 books are three more than the 20 paths listed, which gives the "3" in the line after
    // them.
    for (int i = 1; i <= 23; ++i)
        many.push_back({QStringLiteral("/r/calc%1.xlsx").arg(i), QStringLiteral("нет программы")});
    QString manyText = QStringLiteral("Книги сохранены:");
    for (int i = 1; i <= 20; ++i)
        manyText += QStringLiteral("\n/r/calc%1.xlsx").arg(i);
    manyText += QStringLiteral("\n… и ещё файлов: 3\nОткрыть их не удалось: нет программы");
    // One book takes the singular wording, several the plural. In "two reasons" the first and
    // third books share a reason, so it is written once, in the place of its first appearance.
    const struct {
        const char* what;
        std::vector<UnopenedBook> books;
        QString text;
    } cases[] = {
        {"one", {{QStringLiteral("/r/calc1.xlsx"), QStringLiteral("нет программы")}},
         QStringLiteral("Книга сохранена:\n/r/calc1.xlsx\nОткрыть её не удалось: нет программы")},
        {"two reasons",
         {{QStringLiteral("/r/calc1.xlsx"), QStringLiteral("нет программы")}, {QStringLiteral("/r/calc2.xlsx"), QStringLiteral("xdg-open завершилась аварийно")},
          {QStringLiteral("/r/calc3.xlsx"), QStringLiteral("нет программы")}},
         QStringLiteral("Книги сохранены:\n/r/calc1.xlsx\n/r/calc2.xlsx\n/r/calc3.xlsx\n"
         "Открыть их не удалось: нет программы; xdg-open завершилась аварийно")},
        {"more than are shown", many, manyText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(unopenedText(c.books), c.text);
    }
}

TEST_F(ExcelSessionTest, WorkbooksOfOneShowThatDidNotOpenAreOneWarning)
{
    opener_.fail_ = true;
    objExcel().Open(templatePath_);
    objExcel().Open(templatePath_);
    ASSERT_TRUE(objExcel().show());
    const QString folder = dataDir_.path() + QStringLiteral("/Тарвиль");
    // arg() replaces every %1, so a single folder fills both paths.
    EXPECT_EQ(sink_.texts(), QStringList{QStringLiteral("Книги сохранены:\n%1/calc1.xlsx\n%1/calc2.xlsx\n"
                                                        "Открыть их не удалось: нет программы для таких файлов")
                                            .arg(folder)});
}

// The desktop's opener started as a program: only a start that neither fails
// nor ends in failure within the wait counts as opened.
TEST(ProcessOpenerTest, OnlyAStartedOpeningCounts)
{
    // an xdg-open that finds no program for the file
    QTemporaryDir bin;
    const QString xdgOpen = bin.filePath(QStringLiteral("xdg-open"));
    {
        // The block closes the script before it is run; until then its text may sit in the buffer,
        // and Linux refuses to execute a file open for writing.
        QFile f(xdgOpen);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nexit 3\n");
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    // With sh -c, the word after the command becomes $0, so a file path added behind it would be
    // $1 and leave the command alone. $$ is the shell's own process, so kill -9 ends it by a
    // signal instead of an exit code. Messages name the program without its folder.
    const struct {
        QString program;
        QStringList arguments;
        bool opened;
        QString why;
    } cases[] = {
        {QStringLiteral("true"), {}, true, QStringLiteral("")},
        {QStringLiteral("false"), {}, false, QStringLiteral("false завершилась с кодом 1")},
        {QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exit 4"), QStringLiteral("sh")}, false, QStringLiteral("sh завершилась с кодом 4")},
        {QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("kill -9 $$"), QStringLiteral("sh")}, false, QStringLiteral("sh завершилась аварийно")},
        {QStringLiteral("/nonexistent/xdg-open"), {}, false, QStringLiteral("не удалось запустить xdg-open")},
        {xdgOpen, {}, false, QStringLiteral("xdg-open завершилась с кодом 3: не найдена программа, которая открывает такие файлы")},
        // an opener that runs the application itself is still running after the wait
        {QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("sleep 3"), QStringLiteral("sh")}, true, QStringLiteral("")},
    };
    for (const auto& c : cases) {
        // The failing programs must end within this wait, since one still running afterwards
        // counts as opened; the sleeping case must outlast it.
        ProcessOpener opener(c.program, c.arguments, 300);
        QString why;
        EXPECT_EQ(opener.open(QStringLiteral("/tmp/calc1.xlsx"), why), c.opened) << c.program.toStdString();
        EXPECT_EQ(why, c.why) << c.program.toStdString();
    }
}
