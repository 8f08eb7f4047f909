#pragma once

#include <QJsonObject>

class SampleDb;

// Each database of the sample is filled by its own part; `data` is the
// parsed sample data set.
void Build_Calc_Database(SampleDb& db, const QJsonObject& data);
void Build_Products_Database(SampleDb& db, const QJsonObject& data);
void Build_Recipe_Base(SampleDb& db, const QJsonObject& data);
