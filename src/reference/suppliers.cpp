/*
 * Reads and changes the suppliers table and reads the display settings that go with it. Table work
 * runs on the current connection: a function selects Calc_Base or opens a row by ID, and the Rec_
 * and Get_Field calls after it act on that result. The settings readers touch no table and replace
 * a value that does not convert by its default.
 */
#include "reference/suppliers.h"

#include "common/errors.h"
#include "common/numbers.h"
#include "config/configuration.h"
#include "config/settings_catalogue.h"
#include "config/settings_store.h"
#include "data/connection_layer.h"
#include "reference/table_rows.h"


namespace {

const QString kSection = QStringLiteral("Поставщики");

QString table()
{
    return config().Seller_Table;
}

int wholeSetting(const QString& section, const QString& key, int fallback)
{
    return parseWhole(getSetting(section, key, QString())).value_or(fallback);
}

} // namespace

std::vector<Supplier> readSuppliers()
{
    Select_Base(Calc_Base);
    // Declared before the query and alive until the return, so the query and the steps through its
    // records all lie inside it.
    const ReadHold hold(Calc_Base); // the list is read in one transaction
    execSqlOrStop(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(sqlName(table())));
    std::vector<Supplier> out;
    const qint32 n = Rec_Count();
    for (qint32 i = 1; i <= n; ++i) {
        // The query leaves its first record current, so the step forward comes before each read
        // but the first.
        if (i > 1)
            Rec_Next();
        out.push_back({Get_Field(QStringLiteral("ID")).id(),
                       Get_Field(QStringLiteral("l1")).text(),
                       Get_Field(QStringLiteral("l2")).text()});
    }
    return out;
}

qint64 addSupplier()
{
    return addRow(table(), {});
}

bool deleteSupplier(qint64 id)
{
    if (!openRowById(table(), id))
        return false;
    Rec_Delete();
    return true;
}

qint32 supplierPriceLines(qint64 id)
{
    Select_Base(Calc_Base);
    execSqlOrStop(QStringLiteral(R"(SELECT COUNT(*) AS n FROM %1 WHERE "ID_Sel" = ?)").arg(sqlName(config().Price_Table)),
                  {id});
    // COUNT gives one row even when no price line matches, so the field can be read without
    // looking at Rec_Count first.
    return Get_Field(QStringLiteral("n")).whole();
}

QString deleteSupplierQuestion(const QString& name, qint32 priceLines)
{
    QString question = QStringLiteral("Удалить поставщика '") + name + QStringLiteral("'?");
    if (priceLines > 0)
        question += QStringLiteral("\nСтрок цен этого поставщика: %1; они остаются и по-прежнему входят в стоимость продуктов.")
                        .arg(priceLines);
    return question;
}

bool setSupplierText(qint64 id, SupplierText which, const QString& text)
{
    if (!openRowById(table(), id))
        return false;
    Rec_Edit();
    Set_Field(which == SupplierText::Name ? QStringLiteral("l1") : QStringLiteral("l2"),
              text.isEmpty() ? QVariant() : QVariant(text));
    Rec_Update();
    return true;
}

bool SupplierGridSettings::ordersApply() const
{
    // Orders 1 and 2 apply, and so do 2 and 1. The defaults 1 and 1 do not, nor does a pair such
    // as 1 and 3.
    const auto inRange = [](int p) { return p == 1 || p == 2; };
    return inRange(col1Order) && inRange(col2Order) && col1Order != col2Order;
}

SupplierGridSettings readSupplierGridSettings()
{
    SupplierGridSettings s;
    // Each field is passed as its own fallback, so the defaults stand in the struct alone.
    s.col1 = wholeSetting(kSection, QStringLiteral("col1"), s.col1);
    s.col2 = wholeSetting(kSection, QStringLiteral("col2"), s.col2);
    s.sortCol = wholeSetting(kSection, QStringLiteral("sgrSortCol"), s.sortCol);
    s.col1Order = wholeSetting(kSection, QStringLiteral("Col1Order"), s.col1Order);
    s.col2Order = wholeSetting(kSection, QStringLiteral("Col2Order"), s.col2Order);
    return s;
}

PopupLook readPopupLook()
{
    using namespace settings;
    PopupLook look;
    look.officeXpStyle = readSetting(OfficeXpStyle);
    look.gradientHighlight = readSetting(GradientHighlight);
    look.buttonHighlight = readSetting(ButtonHighlight);
    look.headerStyle = parseWhole(settingText(HeaderStyle)).value_or(HeaderStyle.defaultValue);
    return look;
}
