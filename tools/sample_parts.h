#pragma once

#include <QJsonObject>

class SampleDb;

// Each database of the sample is filled by its own part; `data` is the
// parsed sample data set.
void buildCalcDatabase(SampleDb& db, const QJsonObject& data);
void buildProductsDatabase(SampleDb& db, const QJsonObject& data);
void buildRecipeBase(SampleDb& db, const QJsonObject& data);
