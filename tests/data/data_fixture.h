#pragma once

#include "data/connection_layer.h"
#include "tarvil_test.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

// Database files under the test's own folder, reached through the layer
// (Base_Folder/DB/file) and, for checks, through a connection of their own.
class DataTest : public TarvilTest {
protected:
    void SetUp() override;

    QString baseFile(const QString& file) const;
    // Creates the file anew and runs the statements in it.
    void makeBase(const QString& file, const QStringList& statements);
    // Rows of a query run outside the layer.
    QList<QVariantList> rawRows(const QString& file, const QString& sql);
    // "name TYPE" of each column of a table, in table order.
    QStringList columnsOf(const QString& file, const QString& table);

    // The number of an AppError the call throws; 0 when it throws none.
    static int errorOf(const std::function<void()>& call);
};
