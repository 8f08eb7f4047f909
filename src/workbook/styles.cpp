/*
 * Keeps the cell formats of a workbook's style part and makes new ones by changing a copy of an
 * old one. The constructor indexes the fonts, borders and cell formats by their markup. derive
 * copies a format into a scratch document, edits the copy, finds or appends the font, number
 * format and border it refers to, and the format itself last, because it carries their indexes.
 * Records are appended and not edited or removed, so an index given out earlier keeps its meaning
 * and derive can remember its answers. format goes the other way, from an index to plain values.
 */
#include "workbook/styles.h"

#include "workbook/workbook_error.h"
#include "workbook/xml_text.h"

#include <cstring>
#include <utility>

namespace {

// childInOrder takes this order to place a list that the part lacks; the schema defines the
// children as a sequence, so a list in the wrong place makes the part invalid.
const std::initializer_list<const char*> kStyleOrder = {
    "numFmts", "fonts", "fills", "borders", "cellStyleXfs", "cellXfs",
    "cellStyles", "dxfs", "tableStyles", "colors", "extLst"};
const std::initializer_list<const char*> kFontOrder = {
    "b", "i", "strike", "condense", "extend", "outline", "shadow", "u",
    "vertAlign", "sz", "color", "name", "family", "charset", "scheme"};
const std::initializer_list<const char*> kBorderOrder = {
    "left", "right", "top", "bottom", "diagonal", "vertical", "horizontal"};
// Indexed by the same number as the border array of FormatChange and CellFormat, which the
// workbook fills by BorderSide, so the order here has to follow that enum.
const char* const kSideNames[4] = {"left", "right", "top", "bottom"};

// Formats the standard knows by id alone, with no numFmt entry in the part. numberFormatId looks
// here first, so "0.00" gives 2 and adds nothing to the part.
const std::pair<int, QStringView> kBuiltinFormats[] = {
    {0, u"General"}, {1, u"0"}, {2, u"0.00"}, {3, u"#,##0"}, {4, u"#,##0.00"},
    {9, u"0%"}, {10, u"0.00%"}, {11, u"0.00E+00"}, {49, u"@"}};

void setCount(pugi::xml_node list, std::size_t n)
{
    auto a = list.attribute("count");
    if (!a)
        a = list.prepend_attribute("count");
    a.set_value(unsigned(n));
}

void setFlag(pugi::xml_node node, const char* name, bool on, std::initializer_list<const char*> order)
{
    // Off is stored as no element at all, which flagOn reads as false.
    if (on)
        childInOrder(node, name, order);
    else
        node.remove_child(name);
}

void setAttr(pugi::xml_node node, const char* name, const char* value)
{
    auto a = node.attribute(name);
    if (!a)
        a = node.append_attribute(name);
    a.set_value(value);
}

// The element alone means on: <b/> gives true, <b val="0"/> gives false, and a missing element
// gives false.
bool flagOn(pugi::xml_node font, const char* name)
{
    auto n = font.child(name);
    return n && n.attribute("val").as_bool(true);
}

// A coarse reading of the line style: thin and hair give Thin, and whatever else is drawn, such as
// dashed or double, gives Medium. derive rewrites just the sides it is asked to change, so a
// dashed side reported as Medium stays dashed in the part.
BorderWeight weightOf(pugi::xml_node edge)
{
    const char* style = edge.attribute("style").value();
    if (!*style || std::strcmp(style, "none") == 0)
        return BorderWeight::None;
    if (std::strcmp(style, "thin") == 0 || std::strcmp(style, "hair") == 0)
        return BorderWeight::Thin;
    return BorderWeight::Medium;
}

// A change as a short key: each field given, or "-".
std::string changeKey(const FormatChange& c)
{
    std::string key;
    const auto flag = [&](const std::optional<bool>& f) { key += f ? (*f ? '1' : '0') : '-'; };
    flag(c.bold);
    flag(c.italic);
    flag(c.wrap);
    key += c.align ? char('0' + int(*c.align)) : '-';
    for (const auto& b : c.border)
        key += b ? char('0' + int(*b)) : '-';
    key += c.fontSize ? numberXml(*c.fontSize) : std::string("-");
    // The size varies in length, so a bar ends it; the number format is free text and therefore
    // comes last.
    key += '|';
    if (c.numberFormat)
        key += c.numberFormat->toStdString();
    else
        key += '-';
    return key;
}

} // namespace

void Styles::Records::load(pugi::xml_node list, const char* name)
{
    for (auto n : list.children(name)) {
        // emplace keeps the first index for repeated markup, while items takes the repeat as well.
        // If records 0 and 2 are equal, a search gives 0, yet index 2 still finds its own node.
        byText.emplace(nodeText(n), int(items.size()));
        items.push_back(n);
    }
}

int Styles::Records::findOrAppend(pugi::xml_node list, pugi::xml_node node)
{
    std::string text = nodeText(node);
    if (auto it = byText.find(text); it != byText.end())
        return it->second;
    // The copy belongs to the part's own document, so it outlives the scratch document the node
    // came from. Its index is its place in items, which has to match its place in the list.
    items.push_back(list.append_copy(node));
    byText.emplace(std::move(text), int(items.size() - 1));
    setCount(list, items.size());
    return int(items.size() - 1);
}

Styles::Styles(XmlPart& part) : part_(part)
{
    auto root = part_.root();
    xfs_.load(root.child("cellXfs"), "xf");
    fonts_.load(root.child("fonts"), "font");
    borders_.load(root.child("borders"), "border");
    // The fallbacks to record 0 in xf, derive and format rely on these two lists having at least
    // one entry.
    if (fonts_.items.empty() || xfs_.items.empty())
        throw WorkbookError(QStringLiteral("в части ") + QString::fromStdString(part_.name)
                            + QStringLiteral(" нет шрифтов или форматов ячеек"));
}

// An index outside the list, negative ones included, gives the first format instead of an error.
pugi::xml_node Styles::xf(int index) const
{
    return index >= 0 && index < count() ? xfs_.items[std::size_t(index)] : xfs_.items.front();
}

QString Styles::numberFormatCode(int id) const
{
    // The part's own entries are searched before the built-in table, so a file that defines a
    // built-in id itself gets its own code. An id found in neither place reads as General.
    for (auto n : part_.root().child("numFmts").children("numFmt")) {
        if (n.attribute("numFmtId").as_int(-1) == id)
            return QString::fromUtf8(n.attribute("formatCode").value());
    }
    for (const auto& [builtin, code] : kBuiltinFormats) {
        if (builtin == id)
            return code.toString();
    }
    return QStringLiteral("General");
}

int Styles::numberFormatId(const QString& code)
{
    for (const auto& [builtin, text] : kBuiltinFormats) {
        if (code == text)
            return builtin;
    }
    auto list = childInOrder(part_.root(), "numFmts", kStyleOrder);
    const std::string utf8 = code.toStdString();
    // New ids start at 164, above the range the standard keeps for built-in formats. With 164 and
    // 170 in the part, the next one is 171.
    int maxId = 163;
    for (auto n : list.children("numFmt")) {
        if (utf8 == n.attribute("formatCode").value())
            return n.attribute("numFmtId").as_int();
        maxId = std::max(maxId, n.attribute("numFmtId").as_int());
    }
    auto n = list.append_child("numFmt");
    n.append_attribute("numFmtId").set_value(maxId + 1);
    n.append_attribute("formatCode").set_value(utf8.c_str());
    setCount(list, std::size_t(std::distance(list.children("numFmt").begin(), list.children("numFmt").end())));
    return maxId + 1;
}

int Styles::derive(int index, const FormatChange& change)
{
    // The key holds the change and not its result, so formatting many cells alike costs one build
    // and then a map search for each further cell.
    auto key = std::make_pair(index, changeKey(change));
    if (auto it = derived_.find(key); it != derived_.end())
        return it->second;
    // The edits are made on copies here; the part gets a record only when findOrAppend has found
    // no equal one.
    pugi::xml_document scratch;
    auto x = scratch.append_copy(xf(index));
    auto root = part_.root();

    if (change.bold || change.italic || change.fontSize) {
        const int fontId = x.attribute("fontId").as_int();
        // A negative fontId becomes a huge unsigned number, so one comparison catches both ends
        // and falls back to font 0.
        auto font = scratch.append_copy(fonts_.items[std::size_t(fontId) < fonts_.items.size() ? fontId : 0]);
        if (change.bold)
            setFlag(font, "b", *change.bold, kFontOrder);
        if (change.italic)
            setFlag(font, "i", *change.italic, kFontOrder);
        if (change.fontSize)
            setAttr(childInOrder(font, "sz", kFontOrder), "val", numberXml(*change.fontSize).c_str());
        setAttr(x, "fontId", std::to_string(fonts_.findOrAppend(root.child("fonts"), font)).c_str());
        setAttr(x, "applyFont", "1");
    }
    if (change.numberFormat) {
        setAttr(x, "numFmtId", std::to_string(numberFormatId(*change.numberFormat)).c_str());
        setAttr(x, "applyNumberFormat", "1");
    }
    if (change.align || change.wrap) {
        auto alignment = x.child("alignment");
        // The schema wants alignment ahead of the other children of xf, such as protection, hence
        // the prepend.
        if (!alignment)
            alignment = x.prepend_child("alignment");
        if (change.align) {
            // Indexed by the value of HAlign, so the order must be that of the enum. General is
            // written as no attribute, which format reads back as General.
            static const char* const names[] = {"general", "left", "center", "right"};
            alignment.remove_attribute("horizontal");
            if (*change.align != HAlign::General)
                alignment.append_attribute("horizontal").set_value(names[int(*change.align)]);
        }
        if (change.wrap) {
            alignment.remove_attribute("wrapText");
            if (*change.wrap)
                alignment.append_attribute("wrapText").set_value("1");
        }
        setAttr(x, "applyAlignment", "1");
    }
    bool borders = false;
    for (const auto& b : change.border)
        borders = borders || b.has_value();
    if (borders) {
        auto list = childInOrder(root, "borders", kStyleOrder);
        // With no borders in the part, an empty one becomes record 0 first. Formats that already
        // say borderId 0 thus stay without lines, and the new border gets index 1 or is found as
        // 0. The list was not loaded with it, so it is entered in both indexes by hand.
        if (borders_.items.empty()) {
            auto first = list.append_child("border");
            borders_.byText.emplace(nodeText(first), 0);
            borders_.items.push_back(first);
            setCount(list, 1);
        }
        const int borderId = x.attribute("borderId").as_int();
        auto border =
            scratch.append_copy(borders_.items[std::size_t(borderId) < borders_.items.size() ? borderId : 0]);
        for (int side = 0; side < 4; ++side) {
            if (!change.border[std::size_t(side)])
                continue;
            auto edge = childInOrder(border, kSideNames[side], kBorderOrder);
            // The old style and colour go first, so that None leaves an empty edge and a new
            // weight does not inherit the former colour.
            edge.remove_attribute("style");
            while (edge.first_child())
                edge.remove_child(edge.first_child());
            const BorderWeight w = *change.border[std::size_t(side)];
            if (w == BorderWeight::None)
                continue;
            edge.append_attribute("style").set_value(w == BorderWeight::Thin ? "thin" : "medium");
            edge.append_child("color").append_attribute("auto").set_value("1");
        }
        // the edges in the order the schema wants them
        for (const char* name : kBorderOrder) {
            // Moving each edge found to the end in turn sorts them: top, left becomes left, top.
            // Equal borders then also have equal markup for findOrAppend.
            if (auto e = border.child(name))
                border.append_move(e);
        }
        setAttr(x, "borderId", std::to_string(borders_.findOrAppend(list, border)).c_str());
        setAttr(x, "applyBorder", "1");
    }
    part_.dirty = true;
    const int result = xfs_.findOrAppend(root.child("cellXfs"), x);
    derived_.emplace(std::move(key), result);
    return result;
}

// Reads a format into plain values, with defaults for what is missing: size 11, General alignment,
// no wrap. An alignment outside the three named here, such as justify, also reads as General.
CellFormat Styles::format(int index) const
{
    const auto x = xf(index);
    CellFormat f;
    const int fontId = x.attribute("fontId").as_int();
    const auto font = fonts_.items[std::size_t(fontId) < fonts_.items.size() ? fontId : 0];
    f.bold = flagOn(font, "b");
    f.italic = flagOn(font, "i");
    f.fontSize = font.child("sz").attribute("val").as_double(11);
    f.numberFormat = numberFormatCode(x.attribute("numFmtId").as_int());
    const QString h = QString::fromLatin1(x.child("alignment").attribute("horizontal").value());
    f.align = h == QStringLiteral("left")     ? HAlign::Left
              : h == QStringLiteral("center") ? HAlign::Center
              : h == QStringLiteral("right")  ? HAlign::Right
                                             : HAlign::General;
    f.wrap = x.child("alignment").attribute("wrapText").as_bool();
    const int borderId = x.attribute("borderId").as_int();
    if (std::size_t(borderId) < borders_.items.size()) {
        for (int side = 0; side < 4; ++side)
            f.border[std::size_t(side)] = weightOf(borders_.items[std::size_t(borderId)].child(kSideNames[side]));
    }
    return f;
}

// Holds the one font and one cell format the constructor insists on. The two fills are there
// because Excel reserves the first two places for none and gray125.
QByteArray Styles::blank()
{
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<fonts count=\"1\"><font><sz val=\"10\"/><name val=\"Arial\"/><family val=\"2\"/>"
        "<charset val=\"204\"/></font></fonts>"
        "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
        "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
        "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
        "<cellXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/></cellXfs>"
        "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
        "</styleSheet>");
}
