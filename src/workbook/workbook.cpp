/*
 * Opens or builds a workbook package, edits its active sheet and writes it back. open and create
 * both fill a Package and then run Impl::start, which follows the relationships from the package
 * root to the workbook, its strings, its styles and the chosen sheet. Formatting calls take the
 * index a cell has now, let Styles derive a new one from it and store that in the sheet. The edits
 * stay in the parsed parts, marked by their dirty flags, until save serialises those parts into
 * the package and writes it.
 */
#include "workbook/workbook.h"

#include "workbook/package.h"
#include "workbook/styles.h"
#include "workbook/xml_part.h"
#include "workbook/xml_text.h"

#include <cstring>
#include <optional>

namespace {

// Used when a new workbook is built. Reading compares just the end of a relationship type, so a
// file with another namespace before "/styles" is understood as well.
const char* const kRelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
// The content type of the main part says whether the file is a workbook or a template; setMainType
// picks between these two by the extension being saved.
const char* const kSheetType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml";
const char* const kTemplateType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml";

bool endsWith(const char* text, const char* suffix)
{
    const std::size_t n = std::strlen(text), m = std::strlen(suffix);
    return n >= m && std::strcmp(text + n - m, suffix) == 0;
}

// The relationships of xl/workbook.xml are in xl/_rels/workbook.xml.rels. For a name with no
// slash, npos + 1 wraps to 0, so the whole name is kept and the directory is empty.
std::string relsOf(const std::string& part)
{
    const auto slash = part.rfind('/');
    const std::string dir = slash == std::string::npos ? "" : part.substr(0, slash + 1);
    return dir + "_rels/" + part.substr(slash + 1) + ".rels";
}

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

// The state is held through a pointer, so moving a Workbook leaves these members at their
// addresses. That matters because styles and sheet keep references to stylePart and sheetPart.
struct Workbook::Impl {
    Package package;
    XmlPart types;
    XmlPart workbook;
    XmlPart workbookRels;
    XmlPart stylePart;
    XmlPart sheetPart;
    // Declared after the parts they refer to and so destroyed before them. They are optional
    // because they can be built only once start has loaded those parts.
    std::optional<Styles> styles;
    std::optional<Sheet> sheet;
    QStringList sharedStrings;

    // A part that is absent is an error here, so callers for whom it is optional ask package.find
    // first.
    XmlPart load(const std::string& name)
    {
        const QByteArray* data = package.find(name);
        if (!data)
            throw WorkbookError(QStringLiteral("в книге нет части ") + qs(name));
        return parseXmlPart(name, *data);
    }

    // The target of the first relationship of that type, resolved from `from`.
    std::string target(const XmlPart& rels, const std::string& from, const char* typeSuffix) const
    {
        for (auto r : rels.root().children("Relationship")) {
            if (endsWith(r.attribute("Type").value(), typeSuffix))
                return resolvePart(from, r.attribute("Target").value());
        }
        return {};
    }

    // Takes the calculation chain out of the package, the relationships and the content types
    // together, since a reference left in either list would point to a part that is gone. The
    // chain lists the formula cells, which edits can change, and Excel builds it again when it is
    // absent.
    void dropCalcChain()
    {
        for (auto r : workbookRels.root().children("Relationship")) {
            if (!endsWith(r.attribute("Type").value(), "/calcChain"))
                continue;
            // Resolved before the relationship is removed, because the name is needed again to
            // find the Override.
            const std::string part = resolvePart(workbook.name, r.attribute("Target").value());
            package.remove(part);
            workbookRels.root().remove_child(r);
            workbookRels.dirty = true;
            for (auto o : types.root().children("Override")) {
                // PartName starts at the package root with a slash; resolving it gives the form in
                // which the package names its parts.
                if (part == resolvePart("", o.attribute("PartName").value())) {
                    types.root().remove_child(o);
                    break;
                }
            }
            types.dirty = true;
            // Leaves at once, as the node the loop stands on has been removed.
            return;
        }
    }

    // Cells refer to these strings by position, so each si adds one entry even when it has no
    // text. A workbook without the part simply has an empty list.
    void readSharedStrings()
    {
        const std::string name = target(workbookRels, workbook.name, "/sharedStrings");
        if (name.empty() || !package.find(name))
            return;
        const XmlPart sst = load(name);
        for (auto si : sst.root().children("si")) {
            QString text;
            // A string is either one plain t or a row of formatted runs whose texts are joined:
            // runs "ab" and "c" give "abc". Other children, such as phonetic text, are passed
            // over.
            if (auto t = si.child("t"))
                text = decodeCellText(t.text().get());
            for (auto r : si.children("r"))
                text += decodeCellText(r.child("t").text().get());
            sharedStrings << text;
        }
    }

    std::string activeSheetName() const
    {
        const int active = workbook.root().child("bookViews").child("workbookView").attribute("activeTab").as_int(0);
        int index = 0;
        pugi::xml_node chosen;
        for (auto s : workbook.root().child("sheets").children("sheet")) {
            // The first sheet is taken beforehand, as the answer when activeTab is out of range.
            // Of three sheets, activeTab 2 gives the third and activeTab 7 the first.
            if (index == 0 || index == active)
                chosen = s;
            ++index;
        }
        if (!chosen)
            throw WorkbookError(QStringLiteral("в книге нет листов"));
        std::string id;
        for (auto a : chosen.attributes()) {
            // The prefix of the relationship namespace is the file's choice, so only the end of
            // the name is compared. sheetId has no colon and does not match.
            if (endsWith(a.name(), ":id"))
                id = a.value();
        }
        for (auto r : workbookRels.root().children("Relationship")) {
            if (id == r.attribute("Id").value())
                return resolvePart(workbook.name, r.attribute("Target").value());
        }
        throw WorkbookError(QStringLiteral("не найден лист книги ") + qs(id));
    }

    // The order matters: the content types and the workbook's relationships must be loaded before
    // dropCalcChain edits them, and stylePart and sheetPart must have their final contents before
    // Styles and Sheet are built on them.
    void start()
    {
        types = load("[Content_Types].xml");
        const XmlPart rootRels = load("_rels/.rels");
        const std::string main = target(rootRels, "", "/officeDocument");
        if (main.empty() || !package.find(main))
            throw WorkbookError(QStringLiteral("в файле нет книги"));
        workbook = load(main);
        if (std::strcmp(localName(workbook.root()), "workbook") != 0)
            throw WorkbookError(QStringLiteral("в файле нет книги"));
        workbookRels = load(relsOf(main));
        dropCalcChain();
        readSharedStrings();
        const std::string styleName = target(workbookRels, workbook.name, "/styles");
        if (styleName.empty())
            throw WorkbookError(QStringLiteral("в книге нет стилей"));
        stylePart = load(styleName);
        styles.emplace(stylePart);
        sheetPart = load(activeSheetName());
        sheet.emplace(sheetPart);
    }

    void setMainType(bool templateFile)
    {
        for (auto o : types.root().children("Override")) {
            if (resolvePart("", o.attribute("PartName").value()) != workbook.name)
                continue;
            const char* wanted = templateFile ? kTemplateType : kSheetType;
            // The part is marked dirty only on a real change, so saving under the same kind of
            // name does not rewrite the content types for this.
            if (std::strcmp(o.attribute("ContentType").value(), wanted) != 0) {
                o.attribute("ContentType").set_value(wanted);
                types.dirty = true;
            }
            return;
        }
        throw WorkbookError(QStringLiteral("не указан тип содержимого книги"));
    }

    // Starts from the format the cell has or would take from its row or column, so changes add up:
    // bold and then italic gives both.
    void restyle(CellRef cell, const FormatChange& change)
    {
        sheet->setStyle(cell, styles->derive(sheet->style(cell), change));
    }
};

// These are defined here, where Impl is complete, as its unique_ptr needs for deletion. A workbook
// that has been moved from holds no Impl and can only be assigned to or destroyed.
Workbook::Workbook(std::unique_ptr<Impl> impl) : d_(std::move(impl)) {}
Workbook::Workbook(Workbook&&) noexcept = default;
Workbook& Workbook::operator=(Workbook&&) noexcept = default;
Workbook::~Workbook() = default;

Workbook Workbook::open(const QString& path)
{
    auto impl = std::make_unique<Impl>();
    impl->package = Package::read(path);
    impl->start();
    return Workbook(std::move(impl));
}

// Puts the smallest set of parts that start accepts into the package and then loads them as if
// read from a file, so a new workbook and an opened one are in the same state.
Workbook Workbook::create(const QString& sheetName)
{
    const char* decl = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    auto impl = std::make_unique<Impl>();
    Package& p = impl->package;
    p.put("[Content_Types].xml",
          QByteArray(decl)
              + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                "<Override PartName=\"/xl/workbook.xml\" ContentType=\"" + kSheetType + "\"/>"
                "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
                "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
                "</Types>");
    p.put("_rels/.rels",
          QByteArray(decl)
              + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                "<Relationship Id=\"rId1\" Type=\"" + kRelNs + "/officeDocument\" Target=\"xl/workbook.xml\"/>"
                "</Relationships>");
    // Built as a document and not as literal text, because the sheet name comes from the caller
    // and may hold characters such as & that must be escaped.
    pugi::xml_document wb;
    auto root = wb.append_child("workbook");
    root.append_attribute("xmlns").set_value("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
    root.append_attribute("xmlns:r").set_value(kRelNs);
    root.append_child("bookViews").append_child("workbookView").append_attribute("activeTab").set_value(0);
    auto s = root.append_child("sheets").append_child("sheet");
    s.append_attribute("name").set_value(sheetName.toStdString().c_str());
    s.append_attribute("sheetId").set_value(1);
    // Must equal the Id of the worksheet entry in the relationships below; activeSheetName finds
    // the sheet by it.
    s.append_attribute("r:id").set_value("rId1");
    p.put("xl/workbook.xml", serializeXml(wb));
    p.put("xl/_rels/workbook.xml.rels",
          QByteArray(decl)
              + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                "<Relationship Id=\"rId1\" Type=\"" + kRelNs + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
                "<Relationship Id=\"rId2\" Type=\"" + kRelNs + "/styles\" Target=\"styles.xml\"/>"
                "</Relationships>");
    p.put("xl/worksheets/sheet1.xml",
          QByteArray(decl)
              + "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                "xmlns:r=\"" + kRelNs + "\"><sheetData/></worksheet>");
    p.put("xl/styles.xml", Styles::blank());
    impl->start();
    return Workbook(std::move(impl));
}

void Workbook::setText(CellRef cell, const QString& text)
{
    d_->sheet->setText(cell, text);
}

void Workbook::setNumber(CellRef cell, double value)
{
    d_->sheet->setNumber(cell, value);
}

void Workbook::setFormula(CellRef cell, const QString& formula)
{
    d_->sheet->setFormula(cell, formula);
}

CellContent Workbook::cell(CellRef cell) const
{
    // The string list is passed on each call because the sheet has no copy of its own.
    return d_->sheet->content(cell, d_->sharedStrings);
}

void Workbook::format(CellRef cell, const FormatChange& change)
{
    d_->restyle(cell, change);
}

void Workbook::formatColumn(int column, const FormatChange& change)
{
    // Derives from the column's present format, so earlier changes to the column are kept.
    d_->sheet->setColumnStyle(column, d_->styles->derive(d_->sheet->columnStyle(column), change));
}

CellFormat Workbook::cellFormat(CellRef cell) const
{
    return d_->styles->format(d_->sheet->style(cell));
}

void Workbook::setBold(CellRef cell, bool on)
{
    FormatChange c;
    c.bold = on;
    d_->restyle(cell, c);
}

void Workbook::setItalic(CellRef cell, bool on)
{
    FormatChange c;
    c.italic = on;
    d_->restyle(cell, c);
}

void Workbook::setFontSize(CellRef cell, double points)
{
    FormatChange c;
    c.fontSize = points;
    d_->restyle(cell, c);
}

double Workbook::fontSize(CellRef cell) const
{
    return cellFormat(cell).fontSize;
}

void Workbook::setBorder(const CellRange& range, Edge edge, BorderWeight weight)
{
    // Names one side only; derive leaves the other three sides of the cell as they were.
    const auto mark = [&](CellRef cell, BorderSide side) {
        FormatChange c;
        c.border[std::size_t(side)] = weight;
        d_->restyle(cell, c);
    };
    const CellRef a = range.first, b = range.last;
    switch (edge) {
    case Edge::Left:
    case Edge::Right:
        for (int r = a.row; r <= b.row; ++r)
            mark({r, edge == Edge::Left ? a.column : b.column},
                 edge == Edge::Left ? BorderSide::Left : BorderSide::Right);
        break;
    case Edge::Top:
    case Edge::Bottom:
        for (int c = a.column; c <= b.column; ++c)
            mark({edge == Edge::Top ? a.row : b.row, c}, edge == Edge::Top ? BorderSide::Top : BorderSide::Bottom);
        break;
    case Edge::InsideHorizontal:
        if (a.row == b.row)
            throw WorkbookError(QStringLiteral("в диапазоне одна строка"));
        // Draws the lines between rows as bottom edges of every row but the last: for rows 2 to 4,
        // rows 2 and 3 are marked. A single row has no inner line and is refused above.
        for (int r = a.row; r < b.row; ++r)
            for (int c = a.column; c <= b.column; ++c)
                mark({r, c}, BorderSide::Bottom);
        break;
    }
}

void Workbook::merge(const CellRange& range)
{
    d_->sheet->merge(range);
}

QStringList Workbook::merges() const
{
    return d_->sheet->merges();
}

void Workbook::setColumnWidth(int column, double width)
{
    d_->sheet->setColumnWidth(column, width);
}

void Workbook::setRowHeight(int row, double points)
{
    d_->sheet->setRowHeight(row, points);
}

void Workbook::select(const CellRange& range)
{
    d_->sheet->select(range);
}

CellRange Workbook::selection() const
{
    return d_->sheet->selection();
}

void Workbook::setPageSetup(const PageSetup& setup)
{
    d_->sheet->setPageSetup(setup);
}

void Workbook::save(const QString& path)
{
    // Runs before the loop because it may mark the content types dirty, and it throws before
    // anything is written if the workbook has no entry there. prepareSave likewise has to come
    // first, as it updates the sheet's dimension.
    d_->setMainType(path.endsWith(QStringLiteral(".xltx"), Qt::CaseInsensitive));
    d_->sheet->prepareSave();
    // The workbook part is not in the list because nothing here edits it after loading; the
    // package still holds its bytes, as it does for parts that are not dirty.
    for (XmlPart* part : {&d_->types, &d_->workbookRels, &d_->stylePart, &d_->sheetPart}) {
        if (part->dirty)
            d_->package.put(part->name, serializeXml(*part->doc));
    }
    d_->package.write(path);
}
