/*
 * Edits the XML of one worksheet in place, with an index of its rows and cells beside it so that a
 * lookup needs no walk through the document. The constructor runs normalize, which numbers and
 * orders the rows and cells and fills the index; from then on row and cell extend the XML and the
 * index together, and the setters get their cells from them. Changes mark the part dirty, and
 * prepareSave, which belongs after the last change, then brings the stated extent of the sheet up
 * to date.
 */
#include "workbook/sheet.h"

#include "workbook/workbook_error.h"
#include "workbook/xml_text.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <algorithm>
#include <vector>

// The schema fixes the order of a worksheet's children, and a spreadsheet program may refuse a
// file that breaks it. childInOrder gets this list wherever an element may have to be created.
const std::initializer_list<const char*> kWorksheetOrder = {
    "sheetPr", "dimension", "sheetViews", "sheetFormatPr", "cols", "sheetData", "sheetCalcPr",
    "sheetProtection", "protectedRanges", "scenarios", "autoFilter", "sortState",
    "dataConsolidate", "customSheetViews", "mergeCells", "phoneticPr", "conditionalFormatting",
    "dataValidations", "hyperlinks", "printOptions", "pageMargins", "pageSetup", "headerFooter",
    "rowBreaks", "colBreaks", "customProperties", "cellWatches", "ignoredErrors", "smartTags",
    "drawing", "legacyDrawing", "legacyDrawingHF", "drawingHF", "picture", "oleObjects",
    "controls", "webPublishItems", "tableParts", "extLst"};

namespace {

// The same for the children of sheetPr.
const std::initializer_list<const char*> kSheetPrOrder = {"tabColor", "outlinePr", "pageSetUpPr"};

// A row's number: its r, else the one after `previous`; outside the sheet is an error.
int rowNumber(pugi::xml_node row, int previous)
{
    const auto a = row.attribute("r");
    if (!a) {
        if (previous >= kMaxRow)
            throw WorkbookError(QStringLiteral("строка вне листа после строки %1").arg(previous));
        return previous + 1;
    }
    const char* text = a.value();
    const char* end = text + std::strlen(text);
    int n = 0;
    const auto r = std::from_chars(text, end, n);
    // The whole text has to be a number in range: "12a" stops before its end, and a value too big
    // for an int sets ec.
    if (r.ec != std::errc() || r.ptr != end || n < 1 || n > kMaxRow)
        throw WorkbookError(QStringLiteral("номер строки вне листа: ") + QString::fromUtf8(text));
    return n;
}

// A cell's address: its r, else the column after `previous`; outside the sheet is an error.
CellRef cellRefOf(pugi::xml_node c, int previous)
{
    const auto a = c.attribute("r");
    if (!a) {
        if (previous >= kMaxColumn)
            throw WorkbookError(QStringLiteral("ячейка вне листа после столбца %1").arg(previous));
        // Row 0 stands for an unknown row; normalize sees that it differs from the real one and
        // writes the full address.
        return {0, previous + 1};
    }
    const auto ref = parseCellRef(QString::fromUtf8(a.value()));
    if (!ref)
        throw WorkbookError(QStringLiteral("адрес ячейки вне листа: ") + QString::fromUtf8(a.value()));
    return *ref;
}

// The text as far as a cell holds it, never ending in half a character.
QString cellText(const QString& text)
{
    if (text.size() <= kMaxCellText)
        return text;
    // A character outside the basic plane takes two units. When the cut would fall between them,
    // the first is dropped too and the text is one unit shorter.
    const bool split = text[kMaxCellText - 1].isHighSurrogate();
    return text.left(kMaxCellText - (split ? 1 : 0));
}

// Overwrites the attribute in its place, or appends it when the node has none.
void setAttr(pugi::xml_node node, const char* name, const char* value)
{
    auto a = node.attribute(name);
    if (!a)
        a = node.append_attribute(name);
    a.set_value(value);
}

void setAttr(pugi::xml_node node, const char* name, double value)
{
    setAttr(node, name, numberXml(value).c_str());
}

QString runText(pugi::xml_node holder)
{
    // Plain text sits in a single t; rich text is a series of runs, whose texts are joined and
    // whose formatting is left out.
    if (auto t = holder.child("t"))
        return decodeCellText(t.text().get());
    QString s;
    for (auto r : holder.children("r"))
        s += decodeCellText(r.child("t").text().get());
    return s;
}

// XML readers may drop such white space unless the element says xml:space="preserve". The text
// must not be empty, as front and back need a character; setText returns earlier for an empty one.
bool needsPreserve(const QString& text)
{
    return text.front().isSpace() || text.back().isSpace() || text.contains(u'\n') || text.contains(u'\t');
}

} // namespace

Sheet::Sheet(XmlPart& part) : part_(part)
{
    // The active sheet may be of another kind, such as a chart sheet, which has no rows to fill.
    if (std::strcmp(localName(part_.root()), "worksheet") != 0)
        throw WorkbookError(QStringLiteral("активный лист не является листом таблицы: ")
                            + QString::fromStdString(part_.name));
    data_ = childInOrder(part_.root(), "sheetData", kWorksheetOrder);
    normalize();
}

// Builds rows_ from the XML. The later insertions find their place through this index, so the XML
// has to be in the same ascending order.
void Sheet::normalize()
{
    // rows and cells numbered where the file leaves it implicit, and kept in order
    std::vector<std::pair<int, pugi::xml_node>> rows;
    int previous = 0;
    bool sorted = true;
    for (auto r : data_.children("row")) {
        const int n = rowNumber(r, previous);
        if (!r.attribute("r")) {
            // A row without r that follows row 3 becomes row 4, and the number is written out so
            // that later insertions cannot shift it.
            setAttr(r, "r", std::to_string(n).c_str());
            part_.dirty = true;
        }
        sorted = sorted && n > previous;
        previous = n;
        rows.emplace_back(n, r);

        Row& entry = rows_[n];
        entry.node = r;
        int col = 0;
        bool cellsSorted = true;
        for (auto c : r.children("c")) {
            const CellRef ref = cellRefOf(c, col);
            // The row element decides: a cell marked D7 inside row 5 becomes D5. A cell without an
            // address gets one here as well.
            if (ref.row != n) {
                setAttr(c, "r", cellAddress({n, ref.column}).toLatin1().constData());
                part_.dirty = true;
            }
            cellsSorted = cellsSorted && ref.column > col;
            col = ref.column;
            entry.cells.emplace(ref.column, c);
        }
        if (!cellsSorted) {
            // The map runs by column, so moving each cell to the end in turn leaves them in
            // ascending order.
            for (auto& [k, c] : entry.cells)
                r.append_move(c);
            part_.dirty = true;
        }
    }
    if (!sorted) {
        // Moving a node within its document keeps its handle valid, so the entries in rows_ still
        // point to the right rows afterwards.
        std::stable_sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.first < b.first; });
        for (auto& [n, r] : rows)
            data_.append_move(r);
        part_.dirty = true;
    }
}

pugi::xml_node Sheet::row(int r, bool create)
{
    // lower_bound gives the row itself or the next one below it. With rows 2 and 7 present, a new
    // row 5 goes before 7; past the last row it is appended.
    auto it = rows_.lower_bound(r);
    if (it != rows_.end() && it->first == r)
        return it->second.node;
    if (!create)
        return {};
    auto node = it == rows_.end() ? data_.append_child("row") : data_.insert_child_before("row", it->second.node);
    node.append_attribute("r").set_value(r);
    rows_.emplace_hint(it, r, Row{node, {}});
    part_.dirty = true;
    return node;
}

// Gives an empty node for a missing cell and creates nothing, so reading leaves the sheet
// unchanged.
pugi::xml_node Sheet::findCell(CellRef ref) const
{
    auto it = rows_.find(ref.row);
    if (it == rows_.end())
        return {};
    auto c = it->second.cells.find(ref.column);
    return c == it->second.cells.end() ? pugi::xml_node() : c->second;
}

pugi::xml_node Sheet::cell(CellRef ref, bool create)
{
    // Checked before anything is created, so a bad address adds neither a row nor a cell.
    if (ref.row < 1 || ref.row > kMaxRow || ref.column < 1 || ref.column > kMaxColumn)
        throw WorkbookError(QStringLiteral("ячейка вне листа: строка %1, столбец %2").arg(ref.row).arg(ref.column));
    if (auto c = findCell(ref); c || !create)
        return c;
    // The style has to be read before the cell exists. Afterwards style() would find the new cell
    // without s and answer 0, and the format of the row or column would be lost.
    const int s = style(ref);
    auto r = row(ref.row, true);
    auto& cells = rows_[ref.row].cells;
    auto before = cells.lower_bound(ref.column);
    auto c = before != cells.end() ? r.insert_child_before("c", before->second) : r.append_child("c");
    cells.emplace_hint(before, ref.column, c);
    c.append_attribute("r").set_value(cellAddress(ref).toLatin1().constData());
    if (s != 0)
        c.append_attribute("s").set_value(s);
    // spans states which columns the row covers, and the new cell may lie outside them. The
    // attribute is optional, so it is dropped instead of recalculated.
    r.remove_attribute("spans");
    part_.dirty = true;
    return c;
}

// The format that applies to a position: the cell's own, even when that is 0, then the row's if
// customFormat is on, then the column's.
int Sheet::style(CellRef ref) const
{
    if (auto c = findCell(ref))
        return c.attribute("s").as_int(0);
    auto it = rows_.find(ref.row);
    if (it != rows_.end() && it->second.node.attribute("customFormat").as_bool())
        return it->second.node.attribute("s").as_int(0);
    return columnStyle(ref.column);
}

void Sheet::setStyle(CellRef ref, int xf)
{
    auto c = cell(ref, true);
    // Style 0 is the default and is expressed by having no attribute.
    c.remove_attribute("s");
    if (xf != 0)
        c.append_attribute("s").set_value(xf);
    part_.dirty = true;
}

int Sheet::columnStyle(int column) const
{
    // The spans are read once and kept, since style() may ask for each new cell; column() drops
    // them when it changes the list.
    if (!columns_) {
        columns_.emplace();
        for (auto col : part_.root().child("cols").children("col"))
            columns_->push_back(
                {col.attribute("min").as_int(), col.attribute("max").as_int(), col.attribute("style").as_int(0)});
    }
    for (const ColumnSpan& span : *columns_) {
        if (span.min <= column && column <= span.max)
            return span.style;
    }
    return 0;
}

// Gives a col element that covers column c alone, so a change to it does not touch the neighbours.
// A wider span is split: for c = 4 in the span 2 to 6 the result is 2–3, 4 and 5–6, the outer two
// being copies with the same width and style.
pugi::xml_node Sheet::column(int c)
{
    if (c < 1 || c > kMaxColumn)
        throw WorkbookError(QStringLiteral("столбец вне листа: %1").arg(c));
    part_.dirty = true;
    // The kept spans no longer match once the list is split or extended; columnStyle reads them
    // again when next asked.
    columns_.reset();
    auto cols = childInOrder(part_.root(), "cols", kWorksheetOrder);
    for (auto col : cols.children("col")) {
        const int lo = col.attribute("min").as_int();
        const int hi = col.attribute("max").as_int();
        // The spans are taken in ascending order, so c lies in a gap before this one and gets an
        // element of its own there.
        if (c < lo) {
            auto n = cols.insert_child_before("col", col);
            n.append_attribute("min").set_value(c);
            n.append_attribute("max").set_value(c);
            n.append_attribute("width").set_value("9.140625");
            return n;
        }
        if (c > hi)
            continue;
        if (lo < c) {
            auto left = cols.insert_copy_before(col, col);
            left.attribute("max").set_value(c - 1);
        }
        if (c < hi) {
            auto right = cols.insert_copy_after(col, col);
            right.attribute("min").set_value(c + 1);
        }
        col.attribute("min").set_value(c);
        col.attribute("max").set_value(c);
        return col;
    }
    auto n = cols.append_child("col");
    n.append_attribute("min").set_value(c);
    n.append_attribute("max").set_value(c);
    n.append_attribute("width").set_value("9.140625");
    return n;
}

void Sheet::setColumnStyle(int c, int xf)
{
    // column() has already dropped the kept spans, so the next columnStyle sees the new value.
    auto col = column(c);
    col.remove_attribute("style");
    if (xf != 0)
        col.append_attribute("style").set_value(xf);
}

void Sheet::setColumnWidth(int c, double width)
{
    auto col = column(c);
    setAttr(col, "width", width);
    // customWidth marks the width as set explicitly, not the default.
    setAttr(col, "customWidth", "1");
}

void Sheet::setRowHeight(int r, double points)
{
    // The row is created if needed, so a height can be set for a row without cells.
    auto node = row(r, true);
    setAttr(node, "ht", points);
    setAttr(node, "customHeight", "1");
    part_.dirty = true;
}

// Empties a cell but keeps its address and style. The setters call it first so that nothing of the
// old type, formula or value mixes with the new content.
void Sheet::clearValue(pugi::xml_node c)
{
    // the cells that took their formula from this one keep the value they show
    const auto f = c.child("f");
    // In a shared formula one cell holds the text and the range in ref, and the others refer to it
    // by si. Without that cell the references would lead nowhere, so the others lose their f and
    // keep their cached v.
    if (std::strcmp(f.attribute("t").value(), "shared") == 0 && f.attribute("ref")) {
        const std::string si = f.attribute("si").value();
        const auto range = parseCellRange(QString::fromLatin1(f.attribute("ref").value()));
        // A ref that cannot be parsed starts the loop at the end, so it does nothing. Otherwise
        // only indexed rows inside the range are visited, not each possible cell.
        for (auto r = range ? rows_.lower_bound(range->first.row) : rows_.end();
             r != rows_.end() && r->first <= range->last.row; ++r) {
            auto& cells = r->second.cells;
            for (auto k = cells.lower_bound(range->first.column);
                 k != cells.end() && k->first <= range->last.column; ++k) {
                auto g = k->second.child("f");
                // Another shared formula may have cells in the same rectangle, so si must match as
                // well.
                if (k->second != c && std::strcmp(g.attribute("t").value(), "shared") == 0
                    && si == g.attribute("si").value())
                    k->second.remove_child(g);
            }
        }
    }
    // t describes the kind of the old value; left behind, it would make a new number read as text
    // or as a string index.
    c.remove_attribute("t");
    for (const char* name : {"f", "v", "is"})
        while (c.remove_child(name)) {
        }
    part_.dirty = true;
}

void Sheet::setText(CellRef ref, const QString& text)
{
    auto c = cell(ref, true);
    clearValue(c);
    // An empty text leaves an empty cell that still has its style.
    if (text.isEmpty())
        return;
    // The text is stored in the cell itself, so the table of shared strings needs no change.
    setAttr(c, "t", "inlineStr");
    // Put before what is left in the cell, as the schema wants an extension list last.
    auto t = c.prepend_child("is").append_child("t");
    const QString kept = cellText(text);
    if (needsPreserve(kept))
        t.append_attribute("xml:space").set_value("preserve");
    t.text().set(encodeCellText(kept).c_str());
}

void Sheet::setNumber(CellRef ref, double value)
{
    // The file format has no number for infinity or NaN. The test comes before cell(), so a
    // refused value leaves the old content in place.
    if (!std::isfinite(value))
        throw WorkbookError(QStringLiteral("в ячейку %1 нельзя записать значение %2")
                                .arg(cellAddress(ref))
                                .arg(value));
    auto c = cell(ref, true);
    clearValue(c);
    // No t is written, because a cell without it holds a number.
    c.prepend_child("v").text().set(numberXml(value).c_str());
}

void Sheet::setFormula(CellRef ref, const QString& formula)
{
    auto c = cell(ref, true);
    clearValue(c);
    // The file stores a formula without its leading "="; content() puts it back.
    const QString body = formula.startsWith(u'=') ? formula.mid(1) : formula;
    auto f = c.prepend_child("f");
    f.text().set(encodeCellText(body).c_str());
    // When literalFormulaText gives a text, it is stored as the cached value, and t must be "str"
    // for it to read as text. Otherwise the cell has no v until a program calculates it.
    if (auto text = literalFormulaText(formula)) {
        setAttr(c, "t", "str");
        c.insert_child_after("v", f).text().set(encodeCellText(cellText(*text)).c_str());
    }
}

// The attribute t decides how v is read; a missing cell comes back as Empty.
CellContent Sheet::content(CellRef ref, const QStringList& sharedStrings) const
{
    CellContent out;
    const auto c = findCell(ref);
    if (!c)
        return out;
    const std::string t = c.attribute("t").value();
    const auto v = c.child("v");
    if (t == "inlineStr") {
        out.kind = CellKind::Text;
        out.text = runText(c.child("is"));
    } else if (t == "s") {
        // v holds an index into the shared strings. A missing or out-of-range one gives an empty
        // text, still of kind Text.
        const int index = v.text().as_int(-1);
        out.kind = CellKind::Text;
        out.text = index >= 0 && index < sharedStrings.size() ? sharedStrings[index] : QString();
    } else if (t == "str") {
        out.kind = CellKind::Text;
        out.text = decodeCellText(v.text().get());
    } else if (t == "b") {
        out.kind = CellKind::Boolean;
        out.number = v.text().as_int();
    } else if (t == "e") {
        out.kind = CellKind::Error;
        out.text = QString::fromUtf8(v.text().get());
    } else if (v) {
        // A value that does not parse as a number leaves the kind Empty.
        if (auto n = parseNumberXml(v.text().get())) {
            out.kind = CellKind::Number;
            out.number = *n;
        }
    }
    // Done last, since a formula cell also has a type and a cached value: the kind is replaced,
    // while text or number stays as read above.
    if (auto f = c.child("f")) {
        out.kind = CellKind::Formula;
        out.formula = u'=' + decodeCellText(f.text().get());
    }
    return out;
}

void Sheet::merge(const CellRange& range)
{
    auto list = childInOrder(part_.root(), "mergeCells", kWorksheetOrder);
    list.append_child("mergeCell").append_attribute("ref").set_value(rangeAddress(range).toLatin1().constData());
    // count has to agree with the entries, so they are counted again after the new one is
    // appended.
    const auto n = std::distance(list.children("mergeCell").begin(), list.children("mergeCell").end());
    setAttr(list, "count", std::to_string(n).c_str());
    part_.dirty = true;
}

QStringList Sheet::merges() const
{
    QStringList out;
    for (auto m : part_.root().child("mergeCells").children("mergeCell"))
        out << QString::fromLatin1(m.attribute("ref").value());
    return out;
}

pugi::xml_node Sheet::sheetView()
{
    auto views = childInOrder(part_.root(), "sheetViews", kWorksheetOrder);
    auto view = views.child("sheetView");
    if (!view) {
        view = views.append_child("sheetView");
        // The schema requires workbookViewId; 0 is the first view of the workbook.
        view.append_attribute("workbookViewId").set_value(0);
    }
    return view;
}

void Sheet::select(const CellRange& range)
{
    auto view = sheetView();
    // A split or frozen sheet has a selection for each pane; all go, and a single new one is
    // written.
    while (view.remove_child("selection")) {
    }
    auto pane = view.child("pane");
    // The schema puts pane before selection. The new selection also has to name the active pane,
    // or it would apply to the top left one.
    auto sel = pane ? view.insert_child_after("selection", pane) : view.prepend_child("selection");
    if (pane && pane.attribute("activePane"))
        sel.append_attribute("pane").set_value(pane.attribute("activePane").value());
    sel.append_attribute("activeCell").set_value(cellAddress(range.first).toLatin1().constData());
    sel.append_attribute("sqref").set_value(rangeAddress(range).toLatin1().constData());
    part_.dirty = true;
}

CellRange Sheet::selection() const
{
    const auto sel = part_.root().child("sheetViews").child("sheetView").child("selection");
    // sqref may list several ranges separated by spaces: of "B2:C3 E5" the first, B2:C3, is
    // returned. Without a readable selection the answer is A1.
    const QString sqref = QString::fromLatin1(sel.attribute("sqref").value()).section(u' ', 0, 0);
    return parseCellRange(sqref).value_or(CellRange{{1, 1}, {1, 1}});
}

void Sheet::setPageSetup(const PageSetup& setup)
{
    auto root = part_.root();
    auto fit = childInOrder(childInOrder(root, "sheetPr", kWorksheetOrder), "pageSetUpPr", kSheetPrOrder);
    // fitToPage is the switch: when it is 0, the sheet prints at its scale and the page counts set
    // further down have no effect.
    setAttr(fit, "fitToPage", setup.fitToWidth ? "1" : "0");
    auto margins = childInOrder(root, "pageMargins", kWorksheetOrder);
    setAttr(margins, "left", setup.left);
    setAttr(margins, "right", setup.right);
    setAttr(margins, "top", setup.top);
    setAttr(margins, "bottom", setup.bottom);
    for (const char* edge : {"header", "footer"}) {
        // The schema requires all six margins, so these two are filled in when absent; values from
        // the template are kept.
        if (!margins.attribute(edge))
            margins.append_attribute(edge).set_value("0.3");
    }
    auto page = childInOrder(root, "pageSetup", kWorksheetOrder);
    setAttr(page, "paperSize", "9");
    setAttr(page, "orientation", setup.orientation == Orientation::Portrait ? "portrait" : "landscape");
    setAttr(page, "fitToWidth", "1");
    // A height of 0 pages means as many as the rows need, so only the width is squeezed onto one
    // page.
    setAttr(page, "fitToHeight", setup.fitToWidth ? "0" : "1");
    part_.dirty = true;
}

void Sheet::prepareSave()
{
    // An unchanged sheet keeps the dimension it was read with.
    if (!part_.dirty)
        return;
    int minRow = 0, maxRow = 0, minCol = 0, maxCol = 0;
    // Rows come in ascending order, so the first one with cells gives minRow and the last one
    // maxRow. 0 means not set yet, as numbering starts at 1. Cells B3, D3 and A7 give A3:D7.
    for (const auto& [r, entry] : rows_) {
        if (entry.cells.empty())
            continue;
        minRow = minRow ? minRow : r;
        maxRow = r;
        minCol = minCol ? std::min(minCol, entry.cells.begin()->first) : entry.cells.begin()->first;
        maxCol = std::max(maxCol, entry.cells.rbegin()->first);
    }
    // A sheet without cells is given the extent A1.
    const QString ref = minRow ? rangeAddress({{minRow, minCol}, {maxRow, maxCol}}) : QStringLiteral("A1");
    setAttr(childInOrder(part_.root(), "dimension", kWorksheetOrder), "ref", ref.toLatin1().constData());
}
