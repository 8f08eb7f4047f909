#pragma once

#include <QString>
#include <QVariant>

#include <map>

class SampleDb;

// A recipe row as the recipe base stores it: texts by column number (1 … 28),
// written through the recipe-text codec, and values stored as they are (the
// flag l25, or a plain value another writer left). A column left out is Null.
struct StoredRecipeRow {
    std::map<int, QString> texts;
    std::map<int, QVariant> plain;
};

// A recipe table with the text columns l1 … l28, indexed on l1.
void createRecipeTable(SampleDb& db, const QString& table);
void insertRecipeRow(SampleDb& db, const QString& table, const StoredRecipeRow& row);
