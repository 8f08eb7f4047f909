#pragma once

#include <QString>

#include <stdexcept>

// Builds the program's three databases under <baseFolder>/DB with the
// default file names, from the curated sample data set.
class SampleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The sample data set built into the program.
QString defaultSampleData();
// The recipes built in beside it that join its bases: {"bases": [{"name", "recipes"}]},
// each group added after the recipes of the data set's base of that name.
QString defaultSampleRecipes();

class QJsonObject;

// Creates the three databases under <baseFolder>/DB from a parsed data set;
// existing files are replaced.
void buildSampleDatabases(const QString& baseFolder, const QJsonObject& data);

// Creates the databases from the data set's files; existing files are replaced.
void buildSampleBases(const QString& baseFolder, const QString& sampleDataPath,
                      const QString& extraRecipesPath = defaultSampleRecipes());
