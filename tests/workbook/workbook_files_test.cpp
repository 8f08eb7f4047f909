/*
 * Runs the workbook layer against real files in a temporary folder. The fixture builds templates
 * by saving a small workbook, reading it back as a Package and rewriting single parts, so that a
 * test chooses the exact XML it starts from. The tests open such a file, edit and save it, then
 * look at the result as raw parts, as a reopened Workbook or as the CSV that LibreOffice makes of
 * it. Files that must not open are judged by the reason carried in WorkbookError.
 */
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

// GoogleTest builds a new fixture object for each test, so each has its own folder and file names
// may repeat between tests. QTemporaryDir deletes the folder with the fixture.
class WorkbookFilesTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir_.path() + u'/' + name; }

    void writeFile(const QString& name, const QByteArray& data) const
    {
        QFile f(path(name));
        // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test
        // goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    // A template with a second part nobody edits and a calculation chain.
    QString makeTemplate()
    {
        Workbook book = Workbook::create(QStringLiteral("Лист1"));
        book.setText({1, 1}, QStringLiteral("шапка"));
        book.setNumber({2, 1}, 7);
        book.save(path(QStringLiteral("t.xltx")));
        // The saved file is reopened as a bare package because the parts added below are put in as
        // bytes, past the Workbook calls.
        Package p = Package::read(path(QStringLiteral("t.xltx")));
        QByteArray types = *p.find("[Content_Types].xml");
        // Replacing the closing tag with new entries plus the same closing tag appends to the list
        // and leaves the existing entries as they were.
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
        // The extra spaces inside the tag are deliberate data: a part that was parsed and written
        // again would hardly keep them, so the later byte comparison can tell a copy from a
        // rewrite.
        p.put("docProps/app.xml", "<?xml version=\"1.0\"?>\n<Properties   xmlns=\"http://schemas.openxmlformats."
                                  "org/officeDocument/2006/extended-properties\"/>\n");
        p.write(path(QStringLiteral("t.xltx")));
        return path(QStringLiteral("t.xltx"));
    }

    // A template of one sheet whose rows are `sheetData`, with the shared strings
    // "общая", "вторая" and one bold format (s="1").
    QString templateWithRows(const QString& name, const QByteArray& sheetData, const QByteArray& extra = {})
    {
        Workbook book = Workbook::create(QStringLiteral("Лист1"));
        // Making a cell bold puts the bold format into the styles part. The sheet that held the
        // cell is replaced below, but the styles stay, so the rows passed in can refer to the
        // format as s="1".
        book.setBold({1, 1}, true);
        book.save(path(name));
        Package p = Package::read(path(name));
        // The concatenation must begin with a QByteArray: kMain is a plain pointer, and two char
        // pointers cannot be added.
        p.put("xl/worksheets/sheet1.xml",
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<worksheet xmlns=\"") + kMain + "\">"
              "<sheetData>" + sheetData + "</sheetData>" + extra + "</worksheet>");
        // Index 0 is a plain string; index 1 is split into two formatted runs, "вто" and "рая",
        // which a reader has to join to get "вторая".
        p.put("xl/sharedStrings.xml", QByteArray("<?xml version=\"1.0\"?><sst xmlns=\"") + kMain
                                          + "\" count=\"2\" uniqueCount=\"2\"><si><t>общая</t></si>"
                                            "<si><r><t>вто</t></r><r><t>рая</t></r></si></sst>");
        // The string table needs both a relationship from the workbook and a content type, besides
        // the part itself.
        QByteArray rels = *p.find("xl/_rels/workbook.xml.rels");
        rels.replace("</Relationships>",
                     "<Relationship Id=\"rId7\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
                     "2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>");
        p.put("xl/_rels/workbook.xml.rels", rels);
        QByteArray types = *p.find("[Content_Types].xml");
        types.replace("</Types>", "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/"
                                  "vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/></Types>");
        p.put("[Content_Types].xml", types);
        p.write(path(name));
        return path(name);
    }

    // Why the file does not open as a workbook; "opened" when it does.
    QString refusal(QStringView file) const
    {
        // Only WorkbookError is turned into a reason. An exception of another type leaves this
        // method and fails the test that called it.
        try {
            Workbook::open(path(file.toString()));
            return QStringLiteral("opened");
        } catch (const WorkbookError& e) {
            return e.reason();
        }
    }

    static constexpr const char* kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    QTemporaryDir dir_;
};

} // namespace

TEST_F(WorkbookFilesTest, UntouchedPartsAreCopiedAndTheTypeFollowsTheSuffix)
{
    // The package is read into memory before any edit, as the reference for the byte comparisons
    // below.
    const Package before = Package::read(makeTemplate());
    Workbook book = Workbook::open(path(QStringLiteral("t.xltx")));
    EXPECT_EQ(book.cell({1, 1}).text, QStringLiteral("шапка"));
    book.setText({3, 1}, QStringLiteral("новое"));
    book.save(path(QStringLiteral("out.xlsx")));
    EXPECT_EQ(checkPackage(path(QStringLiteral("out.xlsx"))), QStringList());

    const Package after = Package::read(path(QStringLiteral("out.xlsx")));
    // A calculation chain lists formula cells and can go stale after an edit, so the save drops
    // the part together with its entry in the content types.
    EXPECT_EQ(after.find("xl/calcChain.xml"), nullptr);
    EXPECT_FALSE(after.find("[Content_Types].xml")->contains("calcChain"));
    EXPECT_TRUE(after.find("[Content_Types].xml")->contains("spreadsheetml.sheet.main+xml"));
    // Setting a text needs no new format, so even the styles part has to come through byte for
    // byte. Only the edited sheet may differ among the parts compared here.
    for (const char* same : {"docProps/app.xml", "xl/workbook.xml", "_rels/.rels", "xl/styles.xml"})
        EXPECT_EQ(*after.find(same), *before.find(same)) << same;
    EXPECT_NE(*after.find("xl/worksheets/sheet1.xml"), *before.find("xl/worksheets/sheet1.xml"));

    // The same open book is saved a second time under the template suffix: the type follows the
    // name of each target, not the source file or the previous save.
    book.save(path(QStringLiteral("again.xltx")));
    EXPECT_TRUE(Package::read(path(QStringLiteral("again.xltx"))).find("[Content_Types].xml")->contains("template.main+xml"));
}

TEST_F(WorkbookFilesTest, ABrokenTemplateSaysWhy)
{
    // A folder whose name looks like a template gets the same reason as a missing file.
    QDir().mkpath(path(QStringLiteral("folder.xltx")));
    writeFile(QStringLiteral("text.xltx"), "не книга");
    writeFile(QStringLiteral("empty.xltx"), "");
    {
        Package p;
        // This one is a sound archive, so the refusal has to come from the absent content types
        // and not from the zip layer.
        p.put("readme.txt", "x");
        p.write(path(QStringLiteral("nobook.xltx")));
    }
    {
        Workbook::create(QStringLiteral("Лист1")).save(path(QStringLiteral("ok.xltx")));
        Package p = Package::read(path(QStringLiteral("ok.xltx")));
        // The row is never closed. The rest of the package is as saved, so the reason can name
        // this very part.
        p.put("xl/worksheets/sheet1.xml", "<worksheet><sheetData><row></sheetData>");
        p.write(path(QStringLiteral("badxml.xltx")));
    }
    struct Case {
        QStringView file;
        QStringView reason;
    };
    const Case cases[] = {
        {u"missing.xltx", u"файл не найден"},
        {u"folder.xltx", u"файл не найден"},
        {u"text.xltx", u"не zip-архив"},
        {u"empty.xltx", u"не zip-архив"},
        {u"nobook.xltx", u"в книге нет части [Content_Types].xml"},
        {u"badxml.xltx", u"повреждён XML в части xl/worksheets/sheet1.xml"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(refusal(c.file).contains(c.reason.toString()))
            << c.file.toString().toStdString() << ": " << refusal(c.file).toStdString();
}

// Saving goes through a private temporary file; the workbook must still open for the group and others.
TEST_F(WorkbookFilesTest, ASavedWorkbookHasTheUsualPermissions)
{
    // The mask belongs to the whole process, so it is set to a known value for the save and put
    // back right after. With 022 a usual new file gets 0666 without the write bits of group and
    // others, which is 0644.
    const mode_t old = ::umask(022);
    Workbook::create(QStringLiteral("Лист1")).save(path(QStringLiteral("shared.xlsx")));
    ::umask(old);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path(QStringLiteral("shared.xlsx"))).constData(), &st), 0);
    // st_mode also holds the file type; the mask 0777 keeps just the permission bits.
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST_F(WorkbookFilesTest, AFailedSaveLeavesNoFile)
{
    Workbook book = Workbook::create(QStringLiteral("Лист1"));
    book.setText({1, 1}, QStringLiteral("x"));
    // Two ways to fail: the folder for the target does not exist, or the target name is already
    // taken by a folder.
    EXPECT_THROW(book.save(path(QStringLiteral("no/such/folder/out.xlsx"))), WorkbookError);
    QDir().mkpath(path(QStringLiteral("taken.xlsx")));
    EXPECT_THROW(book.save(path(QStringLiteral("taken.xlsx"))), WorkbookError);
    // Hidden entries are listed too, so a temporary file left behind under a dotted name would
    // show up. The one entry allowed is the folder made by the test itself.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("taken.xlsx")});
}

// LibreOffice reads what our layer writes, and our layer edits what LibreOffice saved.
TEST_F(WorkbookFilesTest, LibreOfficeReadsAndWritesTheSameWorkbooks)
{
    // Texts that a spreadsheet could easily change: evaluated as a formula, stripped of a leading
    // zero, read as a date, trimmed, or decoded, since _x0041_ is the file format's escape for the
    // letter A.
    const QString texts[] = {QStringLiteral("Борщ"), QStringLiteral("=1+2"), QStringLiteral("05"),
                             QStringLiteral("12/3"), QStringLiteral(" края "), QStringLiteral("_x0041_"),
                             QStringLiteral("a\x01b\x1f")};
    Workbook book = Workbook::create(QStringLiteral("Лист1"));
    int row = 1;
    for (const QString& t : texts)
        book.setText({row++, 1}, t);
    book.setNumber({1, 2}, 0.1);
    book.setNumber({2, 2}, 1234.5);
    book.setFormula({3, 2}, QStringLiteral("=\"150/50\""));
    book.setBold({1, 1}, true);
    FormatChange grams;
    // The CSV shows values as displayed, so this format is visible there: 1234.5 comes back as
    // 1234.500.
    grams.numberFormat = QStringLiteral("0.000");
    book.format({2, 2}, grams);
    book.save(path(QStringLiteral("ours.xlsx")));

    QDir().mkpath(path(QStringLiteral("lo")));
    const auto csv = sofficeCsv(path(QStringLiteral("ours.xlsx")), path(QStringLiteral("lo")));
    // ASSERT and not EXPECT, because the lines below index into the rows.
    ASSERT_GE(csv.size(), std::size(texts));
    // The row counter now starts at 0: csv[0] holds sheet row 1.
    row = 0;
    for (const QString& t : texts)
        EXPECT_EQ(csv[std::size_t(row++)].value(0), t);
    EXPECT_EQ(csv[0].value(1), QStringLiteral("0.1"));
    EXPECT_EQ(csv[1].value(1), QStringLiteral("1234.500"));
    EXPECT_EQ(csv[2].value(1), QStringLiteral("150/50"));

    // a template that LibreOffice saved opens and fills
    const QStringList saved = sofficeConvert({path(QStringLiteral("ours.xlsx"))}, QStringLiteral("xltx:Calc MS Excel 2007 XML Template"),
                                             QStringLiteral("xltx"), path(QStringLiteral("lo")));
    ASSERT_EQ(saved.size(), 1);
    Workbook fromLo = Workbook::open(saved.front());
    EXPECT_EQ(fromLo.cell({1, 1}).text, QStringLiteral("Борщ"));
    EXPECT_TRUE(fromLo.cellFormat({1, 1}).bold);
    fromLo.setText({1, 1}, QStringLiteral("Щи"));
    // The texts fill rows 1 to 7, so this write needs a cell in a row that the first workbook
    // never had.
    fromLo.setNumber({8, 3}, 2.5);
    fromLo.setBold({8, 3}, true);
    fromLo.save(path(QStringLiteral("filled.xlsx")));
    EXPECT_EQ(checkPackage(path(QStringLiteral("filled.xlsx"))), QStringList());
    // A second output folder keeps this conversion apart from the files of the first.
    QDir().mkpath(path(QStringLiteral("lo2")));
    const auto filled = sofficeCsv(path(QStringLiteral("filled.xlsx")), path(QStringLiteral("lo2")));
    ASSERT_GE(filled.size(), 8u);
    EXPECT_EQ(filled[0].value(0), QStringLiteral("Щи"));
    // This cell was not edited after LibreOffice saved it. It still has to be a text, not 3, after
    // two writers have handled it.
    EXPECT_EQ(filled[1].value(0), QStringLiteral("=1+2"));
    EXPECT_EQ(filled[7].value(2), QStringLiteral("2.5"));
}

// A template is refused before it costs memory, stack or time out of proportion to its size.
TEST_F(WorkbookFilesTest, AHostileTemplateIsRefusedWithItsReason)
{
    // The 300,000 opening tags have as many closing ones, so the XML is well formed and nesting
    // depth is the only ground for refusal.
    const QByteArray deep = "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is>" + QByteArray("<r>").repeated(300000)
                            + QByteArray("</r>").repeated(300000) + "</is></c></row>";
    templateWithRows(QStringLiteral("deep.xltx"), deep);
    for (QStringView name : {u"../../x", u"/abs/x", u"..\\x", u"xl/../../x", u"C:x"}) {
        // The template is built again on every pass, so each package holds exactly one bad name
        // and the reason cannot come from another.
        Package p = Package::read(templateWithRows(QStringLiteral("names.xltx"), {}));
        p.put(name.toString().toStdString(), "x");
        // A slash would split the file name into folders, so it becomes an underscore: the part
        // "../../x" goes into "name .._.._x.xltx".
        p.write(path(QStringLiteral("name %1.xltx").arg(name.toString().replace(u'/', u'_'))));
    }
    {
        Package p = Package::read(templateWithRows(QStringLiteral("big.xltx"), {}));
        // 40 << 20 is 40 MB. Either part alone stays under the limit of 64 MB and the two together
        // make 80 MB, so the sizes must be added up across parts.
        p.put("xl/media/one.bin", QByteArray(40 << 20, '\0'));
        p.put("xl/media/two.bin", QByteArray(40 << 20, '\0'));
        p.write(path(QStringLiteral("big.xltx")));
    }
    // 2147483647 is the largest 32-bit int. The second row has no number and would take the next
    // one, so counting on from an unchecked value would overflow.
    templateWithRows(QStringLiteral("row max.xltx"), "<row r=\"2147483647\"><c r=\"A1\"/></row><row/>");
    templateWithRows(QStringLiteral("row below.xltx"), "<row r=\"1048577\"/>");
    // Row 1048576 is the last valid one. The unnumbered row after it would be 1048577, which no
    // attribute states, hence a reason of its own.
    templateWithRows(QStringLiteral("row after last.xltx"), "<row r=\"1048576\"/><row/>");
    // XFD is column 16384, the last; XFE is one past it.
    templateWithRows(QStringLiteral("column.xltx"), "<row r=\"1\"><c r=\"XFE1\"/></row>");
    // 2147483648 is one more than a 32-bit int can hold, so the address has to be refused without
    // wrapping round to a negative row.
    templateWithRows(QStringLiteral("cell row.xltx"), "<row r=\"1\"><c r=\"A2147483648\"/></row>");

    struct Case {
        QStringView file;
        QStringView reason;
    };
    const Case cases[] = {
        {u"deep.xltx", u"в части xl/worksheets/sheet1.xml элементы вложены глубже 256 уровней"},
        {u"name .._.._x.xltx", u"недопустимое имя части: ../../x"},
        {u"name _abs_x.xltx", u"недопустимое имя части: /abs/x"},
        {u"name ..\\x.xltx", u"недопустимое имя части: ..\\x"},
        {u"name xl_.._.._x.xltx", u"недопустимое имя части: xl/../../x"},
        {u"name C:x.xltx", u"недопустимое имя части: C:x"},
        {u"big.xltx", u"части книги распаковываются больше чем в 64 МБ"},
        {u"row max.xltx", u"номер строки вне листа: 2147483647"},
        {u"row below.xltx", u"номер строки вне листа: 1048577"},
        {u"row after last.xltx", u"строка вне листа после строки 1048576"},
        {u"column.xltx", u"адрес ячейки вне листа: XFE1"},
        {u"cell row.xltx", u"адрес ячейки вне листа: A2147483648"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusal(c.file), c.reason.toString()) << c.file.toString().toStdString();
}

// A user's template has formats, values, formulas and merged cells where the export writes.
TEST_F(WorkbookFilesTest, EveryWriteReachesTheFileWhateverTheTemplateHoldsThere)
{
    // Row 1 offers one cell of each kind: formatted but empty, number, shared string, formatted
    // shared string, formula with a number, formula with a text. A2 holds a shared formula that A3
    // and A4 refer to by si="0" alone. Row 5 is a formatted merged range.
    const QByteArray rows =
        "<row r=\"1\" spans=\"1:6\"><c r=\"A1\" s=\"1\"/><c r=\"B1\" s=\"1\"><v>7</v></c>"
        "<c r=\"C1\" t=\"s\"><v>0</v></c><c r=\"D1\" t=\"s\" s=\"1\"><v>1</v></c>"
        "<c r=\"E1\"><f>B1*2</f><v>14</v></c><c r=\"F1\" t=\"str\"><f>\"x\"</f><v>x</v></c></row>"
        "<row r=\"2\"><c r=\"A2\"><f t=\"shared\" ref=\"A2:A4\" si=\"0\">B1+1</f><v>8</v></c></row>"
        "<row r=\"3\"><c r=\"A3\"><f t=\"shared\" si=\"0\"/><v>9</v></c></row>"
        "<row r=\"4\"><c r=\"A4\"><f t=\"shared\" si=\"0\"/><v>10</v></c></row>"
        "<row r=\"5\"><c r=\"A5\" s=\"1\" t=\"s\"><v>0</v></c><c r=\"B5\" s=\"1\"/>"
        "<c r=\"C5\" s=\"1\"/></row>";
    const QString tpl =
        templateWithRows(QStringLiteral("filled.xltx"), rows, "<mergeCells count=\"1\"><mergeCell ref=\"A5:C5\"/></mergeCells>");

    Workbook book = Workbook::open(tpl);
    EXPECT_EQ(book.cell({1, 3}).text, QStringLiteral("общая"));
    EXPECT_EQ(book.cell({1, 4}).text, QStringLiteral("вторая"));
    book.setText({1, 1}, QStringLiteral("в пустую"));
    book.setText({1, 2}, QStringLiteral("вместо числа"));
    // C1 is marked t="s", where the value is an index into the string table. The mark has to go
    // with the old value, or 2.5 would be taken for an index.
    book.setNumber({1, 3}, 2.5);
    book.setText({1, 4}, QStringLiteral("вместо общей"));
    book.setText({1, 5}, QStringLiteral("вместо формулы"));
    book.setFormula({1, 6}, QStringLiteral("=\"3/5\""));
    // A2 owns the formula text used by A3 and A4. Overwriting it must not leave those two pointing
    // at a formula that is gone.
    book.setNumber({2, 1}, 100);
    book.setText({5, 1}, QStringLiteral("Суп-пюре из овощей с гренками"));
    book.save(path(QStringLiteral("out.xlsx")));
    EXPECT_EQ(checkPackage(path(QStringLiteral("out.xlsx"))), QStringList());

    Workbook back = Workbook::open(path(QStringLiteral("out.xlsx")));
    // A1 and D1 got new content, but keep the bold format they had in the template.
    EXPECT_TRUE(back.cellFormat({1, 1}).bold);
    EXPECT_TRUE(back.cellFormat({1, 4}).bold);
    EXPECT_EQ(back.merges(), QStringList{QStringLiteral("A5:C5")});

    QDir().mkpath(path(QStringLiteral("lo")));
    const auto csv = sofficeCsv(path(QStringLiteral("out.xlsx")), path(QStringLiteral("lo")));
    ASSERT_GE(csv.size(), 5u);
    EXPECT_EQ(csv[0], (QStringList{QStringLiteral("в пустую"), QStringLiteral("вместо числа"), QStringLiteral("2.5"), QStringLiteral("вместо общей"), QStringLiteral("вместо формулы"), QStringLiteral("3/5")}));
    // the cells that shared the overwritten formula keep what they showed
    EXPECT_EQ(csv[1].value(0), QStringLiteral("100"));
    // Moved down a row, the shared B1+1 means B2+1 in A3. B2 is empty, so calculating it would
    // give 1; the 9 can come only from the value stored in the template. The same holds for the 10
    // in A4.
    EXPECT_EQ(csv[2].value(0), QStringLiteral("9"));
    EXPECT_EQ(csv[3].value(0), QStringLiteral("10"));
    EXPECT_EQ(csv[4].value(0), QStringLiteral("Суп-пюре из овощей с гренками"));
}
