#pragma once

#include "workbook/cell_format.h"
#include "workbook/xml_part.h"

#include <QByteArray>

#include <vector>

// The style part of a workbook: cell formats by index (cellXfs).
class Styles {
public:
    // The part stays owned by the caller and must outlive this object.
    explicit Styles(XmlPart& part);

    // The format `xf` changed as asked: an identical existing one, else a new one.
    int derive(int xf, const FormatChange& change);
    CellFormat format(int xf) const;
    int count() const { return int(xfs_.size()); }

    // The style part of a new workbook: one font (Arial 10), one format.
    static QByteArray blank();

private:
    pugi::xml_node xf(int index) const;
    int numberFormatId(const QString& code);
    QString numberFormatCode(int id) const;
    // An identical child of `list` or a copy of `node` appended; its index.
    static int findOrAppend(pugi::xml_node list, std::vector<pugi::xml_node>& items, pugi::xml_node node);

    XmlPart& part_;
    std::vector<pugi::xml_node> xfs_;
    std::vector<pugi::xml_node> fonts_;
    std::vector<pugi::xml_node> borders_;
};
