#pragma once

#include "empty_bases_test.h"
#include "products/prod_record.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The three databases built anew from a small data set and opened as the
// start-up opens them, with reads of the files outside the connection layer.
class ProductsTest : public EmptyBasesTest {
protected:
    // A product of the data set; `prices` holds the suppliers of its price lines.
    static QJsonObject product(int code, const QString& fullName, const QString& shortName = {},
                               bool seasonal = false, const QList<int>& prices = {});
    // Говядина 10, Молоко 20, Сухое молоко 30, the last with a price line.
    static QJsonArray threeProducts();

    // Closes the bases, builds them anew with these products, runs `before` on the
    // products database and opens them; the sink is cleared.
    void open(const QJsonArray& products, const QStringList& before = {});
    // The rows of a query on a database file, each value as text ("" for Null).
    QList<QStringList> rows(const QString& file, const QString& sql) const;
    // Код and имя2 of every product in table order, "10 Говядина".
    QStringList storedProducts() const;
    // The row of the first product whose Код reads as that text; none for no product.
    ProdRow prodRow(const QString& code) const;
};
