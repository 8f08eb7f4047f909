#include "workbook/package.h"
#include "workbook/workbook.h"

#include "package_check.h"
#include "soffice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class WorkbookFilesTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.path() + '/' + name; }

    void writeFile(const QString& name, const QByteArray& data) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    // A template with a second part nobody edits and a calculation chain.
    QString makeTemplate()
    {
        Workbook book = Workbook::create(QStringLiteral("Лист1"));
        book.setText({1, 1}, QStringLiteral("шапка"));
        book.setNumber({2, 1}, 7);
        book.save(path("t.xltx"));
        Package p = Package::read(path("t.xltx"));
        QByteArray types = *p.find("[Content_Types].xml");
        types.replace("</Types>",
                      "<Override PartName=\"/xl/calcChain.xml\" ContentType=\"application/"
                      "vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml\"/>"
                      "<Override PartName=\"/docProps/app.xml\" ContentType=\"application/"
                      "vnd.openxmlformats-officedocument.extended-properties+xml\"/></Types>");
        p.put("[Content_Types].xml", types);
        QByteArray rels = *p.find("xl/_rels/workbook.xml.rels");
        rels.replace("</Relationships>",
                     "<Relationship Id=\"rId9\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
                     "2006/relationships/calcChain\" Target=\"calcChain.xml\"/></Relationships>");
        p.put("xl/_rels/workbook.xml.rels", rels);
        p.put("xl/calcChain.xml", "<?xml version=\"1.0\"?><calcChain xmlns=\"http://schemas.openxmlformats.org/"
                                  "spreadsheetml/2006/main\"><c r=\"A2\" i=\"1\"/></calcChain>");
        p.put("docProps/app.xml", "<?xml version=\"1.0\"?>\n<Properties   xmlns=\"http://schemas.openxmlformats."
                                  "org/officeDocument/2006/extended-properties\"/>\n");
        p.write(path("t.xltx"));
        return path("t.xltx");
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(WorkbookFilesTest, UntouchedPartsAreCopiedAndTheTypeFollowsTheSuffix)
{
    const Package before = Package::read(makeTemplate());
    Workbook book = Workbook::open(path("t.xltx"));
    EXPECT_EQ(book.cell({1, 1}).text, "шапка");
    book.setText({3, 1}, QStringLiteral("новое"));
    book.save(path("out.xlsx"));
    EXPECT_EQ(Check_Package(path("out.xlsx")), QStringList());

    const Package after = Package::read(path("out.xlsx"));
    EXPECT_EQ(after.find("xl/calcChain.xml"), nullptr);
    EXPECT_FALSE(after.find("[Content_Types].xml")->contains("calcChain"));
    EXPECT_TRUE(after.find("[Content_Types].xml")->contains("spreadsheetml.sheet.main+xml"));
    for (const char* same : {"docProps/app.xml", "xl/workbook.xml", "_rels/.rels", "xl/styles.xml"})
        EXPECT_EQ(*after.find(same), *before.find(same)) << same;
    EXPECT_NE(*after.find("xl/worksheets/sheet1.xml"), *before.find("xl/worksheets/sheet1.xml"));

    book.save(path("again.xltx"));
    EXPECT_TRUE(Package::read(path("again.xltx")).find("[Content_Types].xml")->contains("template.main+xml"));
}

TEST_F(WorkbookFilesTest, ABrokenTemplateSaysWhy)
{
    QDir().mkpath(path("folder.xltx"));
    writeFile("text.xltx", "не книга");
    writeFile("empty.xltx", "");
    {
        Package p;
        p.put("readme.txt", "x");
        p.write(path("nobook.xltx"));
    }
    {
        Workbook::create(QStringLiteral("Лист1")).save(path("ok.xltx"));
        Package p = Package::read(path("ok.xltx"));
        p.put("xl/worksheets/sheet1.xml", "<worksheet><sheetData><row></sheetData>");
        p.write(path("badxml.xltx"));
    }
    struct Case {
        const char* file;
        const char* reason;
    };
    const Case cases[] = {
        {"missing.xltx", "файл не найден"},
        {"folder.xltx", "файл не найден"},
        {"text.xltx", "не zip-архив"},
        {"empty.xltx", "не zip-архив"},
        {"nobook.xltx", "в книге нет части [Content_Types].xml"},
        {"badxml.xltx", "повреждён XML в части xl/worksheets/sheet1.xml"},
    };
    for (const Case& c : cases) {
        try {
            Workbook::open(path(QString::fromUtf8(c.file)));
            ADD_FAILURE() << c.file << " opened";
        } catch (const WorkbookError& e) {
            EXPECT_TRUE(e.reason().contains(QString::fromUtf8(c.reason))) << c.file << ": " << e.what();
        }
    }
}

// Saving goes through a private temporary file; the workbook must still open for the group and others.
TEST_F(WorkbookFilesTest, ASavedWorkbookHasTheUsualPermissions)
{
    const mode_t old = ::umask(022);
    Workbook::create(QStringLiteral("Лист1")).save(path("shared.xlsx"));
    ::umask(old);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path("shared.xlsx")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST_F(WorkbookFilesTest, AFailedSaveLeavesNoFile)
{
    Workbook book = Workbook::create(QStringLiteral("Лист1"));
    book.setText({1, 1}, QStringLiteral("x"));
    EXPECT_THROW(book.save(path("no/such/folder/out.xlsx")), WorkbookError);
    QDir().mkpath(path("taken.xlsx"));
    EXPECT_THROW(book.save(path("taken.xlsx")), WorkbookError);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("taken.xlsx")});
}

// LibreOffice reads what our layer writes, and our layer edits what LibreOffice saved.
TEST_F(WorkbookFilesTest, LibreOfficeReadsAndWritesTheSameWorkbooks)
{
    const QString texts[] = {QStringLiteral("Борщ"), QStringLiteral("=1+2"), QStringLiteral("05"),
                             QStringLiteral("12/3"), QStringLiteral(" края "), QStringLiteral("_x0041_"),
                             QString::fromUtf8("a\x01b\x1f")};
    Workbook book = Workbook::create(QStringLiteral("Лист1"));
    int row = 1;
    for (const QString& t : texts)
        book.setText({row++, 1}, t);
    book.setNumber({1, 2}, 0.1);
    book.setNumber({2, 2}, 1234.5);
    book.setFormula({3, 2}, QStringLiteral("=\"150/50\""));
    book.setBold({1, 1}, true);
    FormatChange grams;
    grams.numberFormat = QStringLiteral("0.000");
    book.format({2, 2}, grams);
    book.save(path("ours.xlsx"));

    QDir().mkpath(path("lo"));
    const auto csv = Soffice_Csv(path("ours.xlsx"), path("lo"));
    ASSERT_GE(csv.size(), std::size(texts));
    row = 0;
    for (const QString& t : texts)
        EXPECT_EQ(csv[std::size_t(row++)].value(0), t);
    EXPECT_EQ(csv[0].value(1), "0.1");
    EXPECT_EQ(csv[1].value(1), "1234.500");
    EXPECT_EQ(csv[2].value(1), "150/50");

    // a template that LibreOffice saved opens and fills
    const QStringList saved = Soffice_Convert({path("ours.xlsx")}, QStringLiteral("xltx:Calc MS Excel 2007 XML Template"),
                                              QStringLiteral("xltx"), path("lo"));
    ASSERT_EQ(saved.size(), 1);
    Workbook fromLo = Workbook::open(saved.front());
    EXPECT_EQ(fromLo.cell({1, 1}).text, "Борщ");
    EXPECT_TRUE(fromLo.cellFormat({1, 1}).bold);
    fromLo.setText({1, 1}, QStringLiteral("Щи"));
    fromLo.setNumber({8, 3}, 2.5);
    fromLo.setBold({8, 3}, true);
    fromLo.save(path("filled.xlsx"));
    EXPECT_EQ(Check_Package(path("filled.xlsx")), QStringList());
    QDir().mkpath(path("lo2"));
    const auto filled = Soffice_Csv(path("filled.xlsx"), path("lo2"));
    ASSERT_GE(filled.size(), 8u);
    EXPECT_EQ(filled[0].value(0), "Щи");
    EXPECT_EQ(filled[1].value(0), "=1+2");
    EXPECT_EQ(filled[7].value(2), "2.5");
}
