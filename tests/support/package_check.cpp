/*
 * Checks a saved workbook package for structural errors and returns them as texts; an empty list
 * means none were found. The parts are read and parsed once, then examined in stages: content
 * types, relationships, format records, and finally each worksheet. The relationship stage finds
 * the worksheets and the styles part, and the number of format records counted from the styles
 * limits the indexes that cells and columns may use. A finding does not stop the run, except when
 * the package cannot be read at all.
 */
#include "package_check.h"

#include "workbook/cell_ref.h"
#include "workbook/package.h"
#include "workbook/sheet.h"
#include "workbook/xml_part.h"
#include "workbook/workbook_error.h"

#include <pugixml.hpp>

#include <cstring>
#include <map>
#include <set>
#include <vector>

namespace {

// The part a relationships part speaks for: "xl/_rels/workbook.xml.rels" is "xl/workbook.xml".
std::string sourceOf(const std::string& rels)
{
    // Removes the "_rels/" folder and the five characters of ".rels". The package's own
    // "_rels/.rels" gives an empty name, that is, the package root.
    std::string source = rels;
    source.erase(source.find("_rels/"), 6);
    return source.substr(0, source.size() - 5);
}

// A null node has no children, so an absent list counts as 0.
std::size_t count(pugi::xml_node list, const char* name)
{
    return std::size_t(std::distance(list.children(name).begin(), list.children(name).end()));
}

} // namespace

QStringList checkPackage(const QString& path)
{
    QStringList problems;
    const auto fail = [&](const std::string& text) { problems << QString::fromStdString(text); };
    Package package;
    try {
        package = Package::read(path);
    } catch (const WorkbookError& e) {
        return {e.reason()};
    }
    // Looking up an absent part adds an empty document, whose nodes are null and whose loops do
    // nothing. std::map does not move its entries, so node handles taken earlier stay valid.
    std::map<std::string, pugi::xml_document> docs;
    for (const auto& part : package.parts()) {
        if (!part.name.ends_with(".xml") && !part.name.ends_with(".rels"))
            continue;
        if (!docs[part.name].load_buffer(part.data.constData(), std::size_t(part.data.size())))
            fail("broken XML: " + part.name);
    }
    if (!package.parts().empty() && package.parts().front().name != "[Content_Types].xml")
        fail("[Content_Types].xml is not the first part");

    // every part has a content type
    const auto types = docs["[Content_Types].xml"].child("Types");
    std::set<std::string> defaults, overrides;
    for (auto d : types.children("Default"))
        defaults.insert(d.attribute("Extension").value());
    for (auto o : types.children("Override")) {
        // PartName starts with a slash and the package's names do not: "/xl/workbook.xml" becomes
        // "xl/workbook.xml".
        const std::string name = std::string(o.attribute("PartName").value()).substr(1);
        overrides.insert(name);
        if (!package.find(name))
            fail("content type for a missing part: " + name);
    }
    for (const auto& part : package.parts()) {
        // A part is covered by an Override for its name or by a Default for its extension. For a
        // name without a dot, npos + 1 wraps to 0 and the whole name serves as the extension.
        const std::string ext = part.name.substr(part.name.rfind('.') + 1);
        if (part.name != "[Content_Types].xml" && !overrides.count(part.name) && !defaults.count(ext))
            fail("part without a content type: " + part.name);
    }

    // relationships point at parts
    std::vector<std::string> sheets;
    std::string styles;
    for (auto& [name, doc] : docs) {
        if (!name.ends_with(".rels"))
            continue;
        for (auto r : doc.child("Relationships").children("Relationship")) {
            // An external target, such as a web link, is not a part of the package.
            if (std::strcmp(r.attribute("TargetMode").value(), "External") == 0)
                continue;
            const std::string target = resolvePart(sourceOf(name), r.attribute("Target").value());
            if (!package.find(target))
                fail("relationship to a missing part: " + target);
            // Types are long URIs, so just the last segment is compared.
            const std::string type = r.attribute("Type").value();
            if (type.ends_with("/worksheet"))
                sheets.push_back(target);
            if (type.ends_with("/styles"))
                styles = target;
            if (type.ends_with("/calcChain"))
                fail("calculation chain kept");
        }
    }

    // format records and their references
    const auto sheet = docs[styles].child("styleSheet");
    // Without a styles part this is 0, and then each cell is reported, because a missing `s` reads
    // as index 0.
    const std::size_t xfCount = count(sheet.child("cellXfs"), "xf");
    const std::size_t fonts = count(sheet.child("fonts"), "font");
    const std::size_t borders = count(sheet.child("borders"), "border");
    // Ids of built-in formats, which need no numFmt element. Another id, say 5, passes only if the
    // styles define it.
    std::set<int> numFmts = {0, 1, 2, 3, 4, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 49};
    for (auto n : sheet.child("numFmts").children("numFmt"))
        numFmts.insert(n.attribute("numFmtId").as_int());
    for (const char* list : {"cellXfs", "fonts", "borders", "numFmts", "fills"}) {
        // The count attribute is optional, so just a count that is present and differs from the
        // children is reported.
        auto node = sheet.child(list);
        if (node && node.attribute("count") && node.attribute("count").as_uint() != count(node, node.first_child().name()))
            fail(std::string("wrong count of ") + list);
    }
    for (auto xf : sheet.child("cellXfs").children("xf")) {
        // A file without a borders list may still use border 0, hence the minimum of 1; fonts get
        // no such allowance.
        if (xf.attribute("fontId").as_uint() >= fonts || xf.attribute("borderId").as_uint() >= std::max<std::size_t>(borders, 1)
            || !numFmts.count(xf.attribute("numFmtId").as_int()))
            fail("format record out of range");
    }

    for (const std::string& name : sheets) {
        const auto ws = docs[name].child("worksheet");
        std::size_t last = 0;
        for (auto child : ws.children()) {
            const auto it = std::find_if(kWorksheetOrder.begin(), kWorksheetOrder.end(),
                                         [&](const char* n) { return std::strcmp(n, child.name()) == 0; });
            // Elements must follow kWorksheetOrder, and repeats of one name are fine. An unknown
            // name takes the position past the end, so known elements after it are reported as
            // well.
            const std::size_t pos = std::size_t(it - kWorksheetOrder.begin());
            if (it == kWorksheetOrder.end() || pos < last)
                fail(name + ": element out of order: " + child.name());
            last = std::max(last, pos);
        }
        int lastRow = 0;
        for (auto row : ws.child("sheetData").children("row")) {
            const int r = row.attribute("r").as_int();
            // Row numbers must rise strictly from 1. Gaps are allowed, while a repeated number or
            // a missing `r`, which reads as 0, is reported.
            if (r <= lastRow)
                fail(name + ": rows not ascending at " + std::to_string(r));
            lastRow = r;
            int lastCol = 0;
            for (auto c : row.children("c")) {
                const auto ref = parseCellRef(QString::fromLatin1(c.attribute("r").value()));
                // The reference must name the row it sits in and a column further right than the
                // last one: B3 inside row 4 is reported, and so is A4 after B4.
                if (!ref || ref->row != r || ref->column <= lastCol)
                    fail(name + ": cell out of order: " + c.attribute("r").value());
                // An unreadable reference leaves the last good column in place for the next
                // comparison.
                lastCol = ref ? ref->column : lastCol;
                if (c.attribute("s").as_uint() >= xfCount)
                    fail(name + ": format index out of range at " + c.attribute("r").value());
            }
        }
        for (auto col : ws.child("cols").children("col")) {
            if (col.attribute("style").as_uint() >= xfCount)
                fail(name + ": column format out of range");
        }
        std::vector<CellRange> merged;
        for (auto m : ws.child("mergeCells").children("mergeCell")) {
            const auto range = parseCellRange(QString::fromLatin1(m.attribute("ref").value()));
            if (!range) {
                fail(name + ": bad merge " + m.attribute("ref").value());
                continue;
            }
            for (const CellRange& other : merged) {
                // Two ranges overlap when both their row spans and their column spans meet, ends
                // included. A1:B2 and B2:C3 share B2 and are reported; A1:B2 and C1:D2 are not,
                // since column 3 lies past column 2.
                if (range->first.row <= other.last.row && other.first.row <= range->last.row
                    && range->first.column <= other.last.column && other.first.column <= range->last.column)
                    fail(name + ": overlapping merges at " + m.attribute("ref").value());
            }
            // Added after the comparison, so a range is not compared with itself and each pair is
            // tested once.
            merged.push_back(*range);
        }
    }
    return problems;
}
