#include "menu/add_bludo_to_menu.h"

#include "common/base_func.h"
#include "common/clock.h"
#include "common/err_box.h"
#include "common/errors.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "composition/hs_text.h"
#include "config/configuration.h"
#include "config/settings_catalogue.h"
#include "config/settings_store.h"
#include "costing/global_nac.h"
#include "costing/koef_edi.h"
#include "costing/price_prod.h"
#include "data/connection_layer.h"
#include "menu/reg_calc.h"
#include "menu/working_menu.h"
#include "menu/zero_costs.h"
#include "model/bl_rec.h"
#include "model/subscript.h"
#include "recipes/base_name.h"
#include "recipes/recipe_columns.h"
#include "recipes/recipe_format.h"
#include "recipes/recipe_reader.h"


#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>

#include <vector>

namespace {

const QString kModule = QStringLiteral("frmMenu");
const QString kProcedure = QStringLiteral("Add_Bludo_To_Menu");

// The adding stops on a value that does not convert; `text` says which.
struct Stop : OperationCancelled {
    explicit Stop(QString why) : text(std::move(why)) {}
    QString text;
};

// Runs a conversion; a value that does not convert stops the adding with
// `what` (a text, or a function giving it, called only then) and the value.
template <class W, class F>
auto converted(const W& what, F convert) -> decltype(convert())
{
    const auto text = [&]() -> QString {
        if constexpr (std::is_invocable_v<W>)
            return what();
        else
            return what;
    };
    try {
        return convert();
    } catch (const ConversionError& e) {
        throw Stop{text() + QStringLiteral(" '") + e.text() + QStringLiteral("'")};
    } catch (const OverflowError&) {
        throw Stop{text() + QStringLiteral(" (значение вне допустимого диапазона)")};
    }
}

// The sum of an output; a negative one is refused like one that does not convert.
double outputSum(const QString& output)
{
    const double sum = Sum_Parts(output);
    if (sum < 0)
        throw ConversionError(output);
    return sum;
}

const QString kBadOutput = QStringLiteral("Выход указан неверно:");

double wantedOutput(const QString& output)
{
    return converted(kBadOutput, [&] { return outputSum(output); });
}

QString forComponent(const QString& name)
{
    return QStringLiteral("Для компонента: ") + name + u'\n';
}

// The text of a bad weight of the component.
auto badWeight(const QString& name)
{
    return [&name] { return forComponent(name) + QStringLiteral("масса указана неверно:"); };
}

// One raw-product row of the recipe, decoded.
struct RawRow {
    QString kod;
    QString fullName;
    QString shortName;
    double brutto = 0;
    double netto = 0;
};

class DishAdder {
public:
    DishAdder(const QString& dish, const QString& table, qint64 point)
        : dish_(dish), table_(table), point_(point)
    {
    }

    // The entry, built aside; false once one of the adding's own checks has shown its box.
    bool build(QString& output, bool registerFlag);
    MenuDishEntry& entry() { return entry_; }
    // The lines priced at 0 for want of one price line.
    std::vector<ZeroCost>& zeroCosts() { return zeroCosts_; }

private:
    bool readTopRow(QString& baseOutput, QString& dishCode);
    bool readRawRows(std::vector<RawRow>& rows);
    void addNutrition(const QString& output);
    void fillLine(const RawRow& row, double wanted, double base, const QString& output);
    void price(std::vector<qint32>& codes);
    void applySeasonalYields(const std::vector<qint32>& codes);
    void enterInRegister();

    QString dish_;
    QString table_;
    qint64 point_;
    double globalNac_ = 0;
    RecipeQuery named_; // the dish's rows, for both reads of the recipe
    MenuDishEntry entry_;
    std::vector<ZeroCost> zeroCosts_;
};

bool DishAdder::build(QString& output, bool registerFlag)
{
    // The reads of one dish share one transaction per database.
    ReadHold recipes(Bl_Base);
    ReadHold products(Prod_Base);
    ReadHold calc(Calc_Base);
    const SettingsReading oneStore; // the settings of this dish, from one opened store
    const bool nutrition = converted(QStringLiteral("Настройка bShowHSMenu указана неверно:"), [] {
        return toWhole(settingText(settings::bShowHSMenu)) != 0;
    });
    globalNac_ = converted(QStringLiteral("Глобальная наценка (GlobalNac) указана неверно:"), Get_Global_Nac);
    double wanted = wantedOutput(output);

    QString baseOutput;
    QString dishCode;
    if (!readTopRow(baseOutput, dishCode))
        return false;
    const double base = converted(QStringLiteral("Выход рецептуры указан неверно:"),
                                  [&] { return outputSum(baseOutput); });
    if (base == 0) {
        Err_Box(QStringLiteral("Невозможно определить выход данной рецептуры"), kModule, kProcedure, 0);
        return false;
    }
    if (wanted == 0) {
        wanted = base;
        output = baseOutput;
    }

    clsProds& header = entry_.header;
    header.FullName = dish_;
    header.out = output;
    if (!dishCode.isEmpty())
        header.ID_Price = dishCode;

    std::vector<RawRow> rows;
    if (!readRawRows(rows))
        return false;
    if (nutrition)
        addNutrition(output);

    for (const RawRow& row : rows)
        fillLine(row, wanted, base, output);
    std::vector<qint32> codes;
    price(codes);
    const QString baseName = Get_Base_Name(table_);
    for (clsProds& line : entry_.lines)
        line.ID = baseName;
    applySeasonalYields(codes);
    recipes.release();
    products.release();
    calc.release();
    if (registerFlag)
        enterInRegister();
    return true;
}

bool DishAdder::readTopRow(QString& baseOutput, QString& dishCode)
{
    Select_Base(Bl_Base);
    named_ = rowsNamed(table_, dish_);
    const RecipeQuery top =
        selectWhere(QStringLiteral("l1, l3, l2"), table_, allOf({named_, outputGiven(), dishLink()}),
                    kTableOrder);
    execSqlOrStop(top.sql, top.values);
    if (Rec_Count() == 0) {
        msgBox(QStringLiteral("Ошибка в блюде.\nВозможно для данной рецептуры не указан выход"));
        return false;
    }
    Rec_First();
    baseOutput = Read_l2();
    dishCode = Read_l3();
    return true;
}

bool DishAdder::readRawRows(std::vector<RawRow>& rows)
{
    Select_Base(Bl_Base);
    // l2 and l3 are not read here; the top row's query has already met the
    // table without them in this same read.
    const RecipeQuery raw =
        selectWhere(QStringLiteral("l14, l16, l17, l18, l20, l21"), table_,
                    allOf({named_, kindIs(RowKind::Raw)}), kTableOrder);
    execSqlOrStop(raw.sql, raw.values);
    const qint32 n = Rec_Count();
    if (n == 0) {
        msgBox(QStringLiteral("В блюде нет продуктов!\nДобавление невозможно"));
        return false;
    }
    rows.reserve(size_t(n));
    for (qint32 i = 1; i <= n; ++i) {
        if (i > 1)
            Rec_Next();
        RawRow row;
        row.kod = readL14();
        row.fullName = Read_l21();
        row.shortName = readL20();
        row.brutto = converted(badWeight(row.fullName), Read_l17_Dbl);
        row.netto = converted(badWeight(row.fullName), Read_l18_Dbl);
        rows.push_back(std::move(row));
    }
    return true;
}

// A failure of the reading or the summing shows one box and leaves the line
// empty; a stop (a refused read, a cancel) stops the adding.
void DishAdder::addNutrition(const QString& output)
{
    Bl_Rec().redim(1);
    QString wanted = output;
    try {
        if (Base_Bl_Read3(dish_, table_, 1, wanted))
            entry_.header.Kod = dishHsText(1);
    } catch (const OperationCancelled&) {
        throw;
    } catch (const AppError& e) {
        Err_Box(QStringLiteral("Химический состав блюда не подсчитан: ") + e.description(), kModule,
                kProcedure, e.number());
    }
}

void DishAdder::fillLine(const RawRow& row, double wanted, double base, const QString& output)
{
    clsProds line;
    line.Kod = row.kod;
    line.FullName = row.fullName;
    line.ShortName = row.shortName;
    line.Brutto = converted(badWeight(row.fullName), [&] { return requireFinite(row.brutto * wanted / base); });
    line.Netto = converted(badWeight(row.fullName), [&] { return requireFinite(row.netto * wanted / base); });
    if (line.Brutto == 0) {
        Err_Box(QStringLiteral("Для компонента:") + line.FullName + u'\n'
                    + QStringLiteral("закладка по брутто равна нулю, калькуляция невозможна!"),
                QString(), QString(), 0);
        if (line.Netto != 0) {
            line.Brutto = line.Netto;
            msgBox(QStringLiteral("Масса брутто приравнена к массе нетто!"), MsgButtons::Ok,
                   MsgIcon::Information, kProgramTitle);
        }
    }
    line.NameND = dish_;
    line.out = output;
    line.ID = table_;
    entry_.lines.push_back(line);
}

void DishAdder::price(std::vector<qint32>& codes)
{
    Select_Base(Calc_Base);
    const KoefReading units; // the calculation database is held: its units stay as read
    for (clsProds& line : entry_.lines) {
        const QString& name = line.FullName;
        qint32 code = converted([&] { return forComponent(name) + QStringLiteral("код продукта указан неверно:"); },
                                [&] { return toWhole(line.Kod.toString()); });
        codes.push_back(code);
        PriceGap gap = PriceGap::None;
        line.En = converted([&] { return forComponent(name) + QStringLiteral("цена или наценка не является числом:"); },
                            [&] { return requireFinite(Get_Price_Prod(0, code, true, point_, true, globalNac_, gap) * line.Brutto); });
        if (gap != PriceGap::None)
            zeroCosts_.push_back({name, dish_, gap});
    }
}

// The columns the seasonal step reads: "Код", "l72" and the month's yield,
// each the first of its name as a whole row would give it; the whole row
// where one is missing, so that its lookup fails as it would there.
QString seasonalColumns(const std::optional<QStringList>& columns, const QString& month)
{
    if (!columns)
        return QStringLiteral("*"); // the query meets the failure and shows its box
    QStringList wanted;
    for (const QString& name : {QStringLiteral("Код"), QStringLiteral("l72"), month}) {
        const QString folded = name.toCaseFolded();
        const auto found = std::find_if(columns->cbegin(), columns->cend(),
                                        [&](const QString& c) { return c.toCaseFolded() == folded; });
        if (found == columns->cend())
            return QStringLiteral("*");
        wanted << sqlName(*found);
    }
    return wanted.join(QStringLiteral(", "));
}

// The first product of a line's code in table order, as a find in the whole
// table would give it; written again only when the table, its columns or the
// month differ from the last time.
const QString& seasonalSql(const QString& table, const QString& month)
{
    static QString lastTable;
    static QString lastMonth;
    static std::optional<QStringList> lastColumns;
    static QString sql;
    std::optional<QStringList> columns;
    try {
        columns = tableColumns(table);
    } catch (const AppError&) {
    }
    if (sql.isEmpty() || table != lastTable || month != lastMonth || columns != lastColumns) {
        sql = QStringLiteral(R"(SELECT %1 FROM %2 WHERE "Код" = ?)")
                  .arg(seasonalColumns(columns, month), sqlName(table))
              + kTableOrder + QStringLiteral(" LIMIT 1");
        lastTable = table;
        lastMonth = month;
        lastColumns = columns;
    }
    return sql;
}

void DishAdder::applySeasonalYields(const std::vector<qint32>& codes)
{
    Select_Base(Prod_Base);
    const QString table = config().Prod_Table;
    const QString month = QStringLiteral("Потери") + QString::number(clockToday().month());
    const QString& sql = seasonalSql(table, month);
    for (size_t i = 0; i < entry_.lines.size(); ++i) {
        clsProds& line = entry_.lines[i];
        execSqlOrStop(sql, {codes[i]});
        if (Rec_Count() == 0)
            continue;
        const auto what = [&] { return QStringLiteral("Для продукта: ") + line.FullName + u'\n'; };
        const Field seasonal = Get_Field(QStringLiteral("l72"));
        if (converted([&] { return what() + QStringLiteral("признак сезонности указан неверно:"); },
                      [&] { return seasonal.number(); })
            != 1)
            continue;
        const Field yield = Get_Field(month);
        const auto badYield = [&] { return what() + QStringLiteral("выход указан неверно:"); };
        const double y = yield.isEmpty() ? 0 : converted(badYield, [&] { return yield.number(); });
        if (y == 0) {
            Err_Box(what() + QStringLiteral("Имеется нулевое значение выхода"), kModule, kProcedure, 0);
            continue;
        }
        converted(badYield, [&] {
            const double brutto = requireFinite(line.Netto / (y / 100));
            if (line.Brutto != 0)
                line.En = requireFinite(line.En / line.Brutto * brutto);
            line.Brutto = brutto;
        });
    }
}

// The register row is kept only when its numbers reach the lines.
void DishAdder::enterInRegister()
{
    Select_Base(Calc_Base);
    BaseTransaction transaction;
    const RegEntry reg = splitRegEntry(Add_Reg_Calc(dish_));
    for (clsProds& line : entry_.lines) {
        line.Num_Norm = reg.cardNumber;
        line.Num_In_Base = reg.costingNumber;
        line.ID_MB = reg.code;
        line.ID_Prod = reg.date;
        if (reg.hasFirstDate)
            line.ID_Price = reg.firstDate;
    }
    transaction.commit();
}

} // namespace

bool Add_Bludo_To_Menu(WorkingMenu& menu, const QString& dishName, const QString& recipeTable,
                       QString& output, qint32 variant, qint64 point, bool registerFlag)
{
    try {
        if (variant < 1 || variant > menu.variantCount())
            throw SubscriptError();
        DishAdder adder(dishName, recipeTable, point);
        QString wanted = output;
        if (!adder.build(wanted, registerFlag))
            return false;
        menu.addEntry(variant, std::move(adder.entry()));
        noteZeroCosts(std::move(adder.zeroCosts()));
        output = wanted;
        return true;
    } catch (const Stop& stop) {
        Err_Box(stop.text, kModule, kProcedure, 0);
    } catch (const OperationCancelled&) {
    } catch (const AppError& e) {
        Err_Box(e.description(), kModule, kProcedure, e.number());
    }
    return false;
}

bool Add_Bludo_To_Menu(const QString& dishName, const QString& recipeTable, QString& output,
                       qint32 variant, qint64 point, bool registerFlag)
{
    return Add_Bludo_To_Menu(workingMenu(), dishName, recipeTable, output, variant, point,
                             registerFlag);
}

bool checkOutput(const QString& output)
{
    try {
        wantedOutput(output);
        return true;
    } catch (const Stop& stop) {
        Err_Box(stop.text, kModule, kProcedure, 0);
    }
    return false;
}
