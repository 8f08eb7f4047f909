#pragma once

#include <QString>

#include <array>
#include <optional>

enum class HAlign { General, Left, Center, Right };
enum class BorderWeight { None, Thin, Medium };
// The four edges of a cell, in the order a border record keeps them.
enum class BorderSide { Left = 0, Right = 1, Top = 2, Bottom = 3 };

// A change to a cell's format; what is not given stays as it was.
struct FormatChange {
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<double> fontSize;
    std::optional<QString> numberFormat; // "0.00", "General", …
    std::optional<HAlign> align;
    std::optional<bool> wrap;
    std::array<std::optional<BorderWeight>, 4> border; // by BorderSide; automatic colour
};

// A cell's format as it reads back.
struct CellFormat {
    bool bold = false;
    bool italic = false;
    double fontSize = 0;
    QString numberFormat;
    HAlign align = HAlign::General;
    bool wrap = false;
    std::array<BorderWeight, 4> border{};
};
