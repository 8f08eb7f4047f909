#pragma once

#include "config/settings_catalogue.h"

#include <QString>
#include <QtGlobal>

#include <vector>

// The suppliers table (Seller_Table, connection "1"): ID, name l1, comment l2.
// Records are addressed by ID, values bound; a write the engine refuses throws
// to the caller.

struct Supplier {
    qint64 id = 0;
    QString name;    // l1, empty for Null
    QString comment; // l2, empty for Null
};

// Every supplier in table order.
std::vector<Supplier> readSuppliers();

// Adds a supplier without name or comment; its ID.
qint64 addSupplier();

// Deletes the supplier (its price lines stay); false when no record has the ID.
bool deleteSupplier(qint64 id);

// The number of price lines that name the supplier.
qint32 supplierPriceLines(qint64 id);
// "Удалить поставщика '<name>'?", with a second line on the price lines that
// stay and keep pricing products when there are any.
QString deleteSupplierQuestion(const QString& name, qint32 priceLines);

// The two texts of a supplier: column 1 its name, 2 its comment.
enum class SupplierText { Name = 1, Comment = 2 };
// Stores the text (the empty text as Null); false when no record has the ID.
[[nodiscard]] bool setSupplierText(qint64 id, SupplierText which, const QString& text);

// The grid settings of section "Поставщики", each read as a whole number; a
// stored text that is not one keeps the default.
struct SupplierGridSettings {
    int col1 = 200;     // width of column 1
    int col2 = 200;     // width of column 2
    int sortCol = 1;    // sgrSortCol, kept as the grid's tag
    int col1Order = 1;  // display positions asked for
    int col2Order = 1;
    // Whether the two orders name two different positions among 1–2.
    bool ordersApply() const;
};
SupplierGridSettings readSupplierGridSettings();

// The popup look of section UserInterface; a value that does not convert
// keeps its default.
struct PopupLook {
    bool officeXpStyle = settings::OfficeXpStyle.defaultValue;
    bool gradientHighlight = settings::GradientHighlight.defaultValue;
    bool buttonHighlight = settings::ButtonHighlight.defaultValue;
    int headerStyle = settings::HeaderStyle.defaultValue;
};
PopupLook readPopupLook();
