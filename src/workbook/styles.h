#pragma once

#include "workbook/cell_format.h"
#include "workbook/xml_part.h"

#include <QByteArray>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

// The style part of a workbook: cell formats by index (cellXfs).
class Styles {
public:
    // The part stays owned by the caller and must outlive this object.
    explicit Styles(XmlPart& part);

    // The format `xf` changed as asked: an identical existing one, else a new one.
    int derive(int xf, const FormatChange& change);
    CellFormat format(int xf) const;
    int count() const { return int(xfs_.items.size()); }

    // The style part of a new workbook: one font (Arial 10), one format.
    static QByteArray blank();

private:
    pugi::xml_node xf(int index) const;
    int numberFormatId(const QString& code);
    QString numberFormatCode(int id) const;
    // The records of one list, found by their markup, each serialised once.
    struct Records {
        std::vector<pugi::xml_node> items;
        std::unordered_map<std::string, int> byText;
        void load(pugi::xml_node list, const char* name);
        // An identical child of `list` or a copy of `node` appended; its index.
        int findOrAppend(pugi::xml_node list, pugi::xml_node node);
    };

    XmlPart& part_;
    Records xfs_;
    Records fonts_;
    Records borders_;
    // What derive gave for a format and a change, by the change's key.
    std::map<std::pair<int, std::string>, int> derived_;
};
