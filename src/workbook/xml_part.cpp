/*
 * Turns package parts into pugixml documents and back, with helpers for finding and placing nodes
 * in between. A part's bytes pass a flat scan for nesting depth, then the parser; either failure
 * becomes a WorkbookError naming the part. Parsing keeps the XML declaration as a node, and
 * serializing looks for that node to decide whether to write one itself.
 */
#include "workbook/xml_part.h"

#include "workbook/workbook_error.h"

#include <QString>

#include <algorithm>
#include <cstring>
#include <sstream>

namespace {

// Whether elements nest deeper than kMaxXmlDepth, by one pass over the markup.
bool tooDeep(const QByteArray& data)
{
    const char* p = data.constData();
    const char* const end = p + data.size();
    const auto skipPast = [&](const char* mark) {
        const auto* found = std::search(p, end, mark, mark + std::strlen(mark));
        p = found == end ? end : found + std::strlen(mark);
    };
    int depth = 0;
    while ((p = static_cast<const char*>(std::memchr(p, '<', std::size_t(end - p)))) != nullptr) {
        ++p;
        if (p == end)
            break;
        if (*p == '/') {
            --depth;
        } else if (*p == '?') {
            skipPast("?>");
            continue;
        } else if (end - p >= 3 && std::memcmp(p, "!--", 3) == 0) {
            // A '<' inside a comment or CDATA section is not a tag, so the whole section is
            // skipped uncounted.
            skipPast("-->");
            continue;
        } else if (end - p >= 8 && std::memcmp(p, "![CDATA[", 8) == 0) {
            skipPast("]]>");
            continue;
        } else if (*p != '!') {
            // an element: find the end of its tag, quotes respected, to see whether it closes itself
            char quote = 0;
            const char* q = p;
            for (; q != end && (quote || *q != '>'); ++q) {
                if (quote && *q == quote)
                    quote = 0;
                else if (!quote && (*q == '"' || *q == '\''))
                    quote = *q;
            }
            // A tag cut off by the end of the data counts as opening. With a self-closed b inside
            // a, depth goes to 1 at a, stays 1 at b and returns to 0 at a's end tag.
            if (q == end || q[-1] != '/') {
                if (++depth > kMaxXmlDepth)
                    return true;
            }
            p = q;
        }
    }
    return false;
}

} // namespace

XmlPart parseXmlPart(const std::string& name, const QByteArray& data)
{
    if (tooDeep(data))
        throw WorkbookError(QStringLiteral("в части ") + QString::fromStdString(name)
                            + QStringLiteral(" элементы вложены глубже %1 уровней").arg(kMaxXmlDepth));
    XmlPart part;
    part.name = name;
    // parse_default alone drops text made only of white space; parse_ws_pcdata_single keeps it
    // where it is an element's sole content, so a cell text of one blank survives.
    const auto result = part.doc->load_buffer(data.constData(), std::size_t(data.size()),
                                              pugi::parse_default | pugi::parse_ws_pcdata_single
                                                  | pugi::parse_declaration);
    if (!result || !part.root())
        throw WorkbookError(QStringLiteral("повреждён XML в части ") + QString::fromStdString(name)
                            + QStringLiteral(": ") + QString::fromLatin1(result.description()));
    return part;
}

QByteArray serializeXml(const pugi::xml_document& doc)
{
    std::ostringstream out;
    if (doc.first_child().type() != pugi::node_declaration)
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    // The flag only stops pugixml from adding its default declaration; a declaration node in the
    // tree is still written.
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    const std::string s = out.str();
    return QByteArray(s.data(), qsizetype(s.size()));
}

const char* localName(const pugi::xml_node& node)
{
    // The result points into the node's own name, so it lasts no longer than that name.
    const char* n = node.name();
    const char* colon = std::strchr(n, ':');
    return colon ? colon + 1 : n;
}

pugi::xml_node childInOrder(pugi::xml_node parent, const char* name,
                            std::initializer_list<const char*> order)
{
    if (auto existing = parent.child(name))
        return existing;
    // Entries up to and including name are passed over; the first later one present marks the
    // spot. With order a, b, c and a parent holding a and c, b lands before c.
    bool after = false;
    for (const char* n : order) {
        if (std::strcmp(n, name) == 0) {
            after = true;
            continue;
        }
        if (!after)
            continue;
        if (auto later = parent.child(n))
            return parent.insert_child_before(name, later);
    }
    // extLst stays last wherever it is allowed
    if (auto ext = parent.child("extLst"))
        return parent.insert_child_before(name, ext);
    return parent.append_child(name);
}

std::string nodeText(const pugi::xml_node& node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

std::string resolvePart(const std::string& from, const std::string& target)
{
    if (!target.empty() && target.front() == '/')
        return target.substr(1);
    // With no slash in from, npos + 1 wraps to 0 and base is empty.
    std::string base = from.substr(0, from.rfind('/') + 1);
    std::string rest = target;
    // From xl/worksheets/sheet1.xml, the target ../drawings/d.xml cuts base back to xl/ and gives
    // xl/drawings/d.xml. Once base is empty, a further ../ is just dropped.
    while (rest.rfind("../", 0) == 0) {
        rest = rest.substr(3);
        if (!base.empty())
            base.pop_back();
        base = base.substr(0, base.rfind('/') + 1);
    }
    return base + rest;
}
