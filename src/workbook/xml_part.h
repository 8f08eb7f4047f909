#pragma once

#include <QByteArray>

#include <pugixml.hpp>

#include <initializer_list>
#include <memory>
#include <string>

// One XML part of the package, parsed; `dirty` once changed.
struct XmlPart {
    std::string name;
    std::unique_ptr<pugi::xml_document> doc = std::make_unique<pugi::xml_document>();
    bool dirty = false;

    pugi::xml_node root() const { return doc->document_element(); }
};

// The deepest nesting of elements a part may have.
inline constexpr int kMaxXmlDepth = 256;

// Parses a part; WorkbookError names the part when its XML is broken or its
// elements nest deeper than kMaxXmlDepth (checked before parsing).
XmlPart parseXmlPart(const std::string& name, const QByteArray& data);
QByteArray serializeXml(const pugi::xml_document& doc);

// The child `name` of `parent`, added when missing at its place in `order`
// (the element names the schema allows there, in sequence).
pugi::xml_node childInOrder(pugi::xml_node parent, const char* name,
                            std::initializer_list<const char*> order);

// A relationship's target as a part name, read from the part `from`:
// "xl/workbook.xml" and "worksheets/sheet1.xml" give "xl/worksheets/sheet1.xml".
std::string resolvePart(const std::string& from, const std::string& target);

// The name without its namespace prefix.
const char* localName(const pugi::xml_node& node);

// The node's markup as text, for comparing two style records.
std::string nodeText(const pugi::xml_node& node);
