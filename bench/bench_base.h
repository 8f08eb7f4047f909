#pragma once

#include <QJsonObject>
#include <QString>

// A generated data set for the sample builder, large enough to time the program:
// units, two suppliers, three points of sale, products with one price line (two
// for every 50th), markup rules at points 2 and 3 for every third, every 20th
// seasonal with monthly yields, and one base "Сборник" of dishes with one
// semi-finished product each, their raw lines naming random products.
struct BenchBaseSizes {
    int products = 5000;
    int recipes = 2000;
    int rawLines = 15;
};

QJsonObject generatedBenchBase(const BenchBaseSizes& sizes);

// Settings of the bench's own in `folder` (never the user's), the base folder
// pointed at `folder`, and the paths and recipe columns read from them.
void benchSettings(const QString& folder);

// The base folder pointed at `folder`, the paths and recipe columns read from
// the settings, and the three databases connected.
void benchConnect(const QString& folder);
