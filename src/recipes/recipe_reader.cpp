/*
 * Reads one recipe into the dish record of a slot, scaling its raw products from the output stored
 * in the base to the output wanted. Base_Bl_Read3 runs the query, finds the base output in a first
 * pass, forms the scale, then walks the rows again and fills a fresh collection through RowReader.
 * The slot is replaced only after the last row, so a refused output, an empty recipe or a
 * cancelled read leaves its former records. Both passes need Bl_Base to stay current with the
 * recipe's result.
 */
#include "recipes/recipe_reader.h"

#include "common/base_func.h"
#include "common/err_box.h"
#include "common/errors.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/tree_keys.h"
#include "data/connection_table.h"
#include "data/record_ops.h"
#include "model/bl_rec.h"
#include "platform/hourglass.h"
#include "recipes/recipe_columns.h"
#include "recipes/recipe_format.h"

#include <optional>

namespace {

const QString kModule = QStringLiteral("Работа с базой блюд");
const QString kProcedure = QStringLiteral("Base_Bl_Read3");

// How the raw products of the recipe are scaled: by wanted / base unless both
// are equal. A scaled value too large for a double throws OverflowError.
struct Scale {
    // The defaults make a scale of 1 to 1, which leaves values as they are.
    double wanted = 1;
    double base = 1;
    bool same() const { return wanted == base; }
    // Equal outputs return the value itself, free of rounding from the multiplication and
    // division. With base 250 and wanted 500, a value of 40 becomes 40 * 500 / 250 = 80. The base
    // must not be 0, which baseOutput sees to.
    double of(double value) const { return same() ? value : requireFinite(value * wanted / base); }
};

// Fills records from the current row, reporting values that do not convert.
class RowReader {
public:
    explicit RowReader(const QString& recipe) : recipe_(recipe) {}

    // Must be called before each fill, so that the boxes count rows from 1.
    void nextRow() { ++row_; }

    // The reader's value, or the type's default after one box naming the place.
    template <class Read>
    auto value(const QString& place, Read read) -> decltype(read())
    {
        // Only these two kinds of failure become a default, and the row then goes on with its next
        // column. Other exceptions leave the whole read.
        try {
            return read();
        } catch (const ConversionError& e) {
            report(place, QStringLiteral("значение '") + e.text()
                              + QStringLiteral("' не является числом"), e.number());
        } catch (const OverflowError& e) {
            report(place, QStringLiteral("значение вне допустимого диапазона"), e.number());
        }
        return {};
    }

    void fill(clsProds& p, const Scale& scale, const QString& output);

private:
    void report(const QString& place, const QString& what, int code) const
    {
        Err_Box(QStringLiteral("Рецептура '") + recipe_ + QStringLiteral("', строка ")
                    + QString::number(row_) + QStringLiteral(", столбец ") + place
                    + QStringLiteral(": ") + what + QStringLiteral(". Принято 0."),
                kModule, kProcedure, code);
    }

    void fillNutrients(clsProds& p, const Scale& scale);

    QString recipe_;
    int row_ = 0;
};

void RowReader::fill(clsProds& p, const Scale& rawScale, const QString& output)
{
    const QString kind = Read_l15();
    const bool dish = isBldKey(kind);
    // Dish and pfx rows take the 1 to 1 scale, so their values stay as stored; the other kinds
    // follow the recipe's scale.
    const Scale scale = dish || isPfxKey(kind) ? Scale{} : rawScale;

    p.TN_Vid = value(blField(4), Read_l4_Int);
    // A 0, whether stored, from an empty column or after a reported failure, leaves ID_MB as the
    // new record has it.
    if (const qint16 mb = value(blField(5), Read_l5_Int))
        p.ID_MB = mb;
    const QString l6 = Read_l6(), l7 = readL7(), l8 = readL8(), l9 = readL9(),
                  l10 = readL10(), l11 = readL11(), l12 = readL12();
    if (!(l6 + l7 + l9 + l10 + l11 + l12).isEmpty()) {
        // l7 stands before l6, and each part is followed by a separator even when it is empty, so
        // a part keeps its place: seven parts, seven separators.
        for (const QString& part : {l7, l6, l8, l9, l10, l11, l12})
            p.Oform += part + kStrListSeparator;
    }
    const QString l3 = Read_l3();
    p.NameND = l3;
    p.ShortName = readL20();
    p.FullName = Read_l21();
    p.Kod = kind;
    p.ID = readL14();

    const QString l2 = Read_l2();
    // The dish row carries the wanted output as text. In the other rows an unscaled l2 keeps its
    // wording, while a scaled one is first summed by Sum_Parts and becomes a single number: "50"
    // at 250 to 500 gives 100.
    if (dish)
        p.out = output;
    else if (l2.isEmpty())
        p.out = QStringLiteral("0");
    else if (scale.same())
        p.out = l2;
    else
        p.out = numberText(value(blField(2), [&] { return scale.of(Sum_Parts(l2)); }));

    if (dish)
        p.Num_In_Base = l3;
    // Comes after the dish's l3 so that a given l16 wins over it. Rows of other kinds get a number
    // only from l16.
    if (const QString l16 = Read_l16(); !l16.isEmpty())
        p.Num_In_Base = l16;
    p.Expand = value(blField(25), Get_Bl_Flag);
    p.ID_Prod = readL13();
    // Reading and scaling share one call of value, so an overflow in the scaling is reported at
    // this column just like a text that does not convert.
    p.Brutto = value(blField(17), [&] { return scale.of(Read_l17_Dbl()); });
    p.Netto = value(blField(18), [&] { return scale.of(Read_l18_Dbl()); });
    if (const QString l19 = Read_l19(); !l19.isEmpty())
        p.ND = l19;
    p.ID_Price = Read_l24();
    p.HS_Full = value(blField(22), Read_l22_Bool);
    fillNutrients(p, scale);
}

void RowReader::fillNutrients(clsProds& p, const Scale& scale)
{
    const QString list = Read_l23();
    if (list.isEmpty())
        return;
    // Empty parts are kept by split, and they matter: the number of entries decides which
    // positions count, and dropping one would shift all those after it.
    const QStringList entries = list.split(kStrListSeparator);
    const int n = int(entries.size());
    for (int position = 0; position < kNutrientPositions; ++position) {
        const QStringView property = HS_Index(position);
        // suppliesPosition also refuses positions at or beyond n, which keeps entries.at below in
        // range.
        if (property.isEmpty() || !suppliesPosition(n, position))
            continue;
        const QString& entry = entries.at(position);
        // An empty entry sets nothing, whereas one that does not convert is reported and set as 0.
        // Some properties stand at two positions, such as BelG at 2 and 40; the later one is
        // handled last.
        if (entry.isEmpty())
            continue;
        const QString place = blField(23) + QStringLiteral(" (позиция ") + QString::number(position)
                              + u')';
        setNutrient(p, property, value(place, [&] { return scale.of(toRecipeNumber(entry)); }));
    }
}

void noProducts()
{
    msgBox(QStringLiteral("В данном блюде нет продуктов") + u'\n'
                + QStringLiteral("Код ошибки 0060-00003"),
            MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("База блюд"));
}

// The sum of an output, or nothing after a box naming the recipe; a negative
// output is refused like one that is not a number.
std::optional<double> outputSum(const QString& recipe, const QString& output)
{
    // Ends inside an open quotation mark, which the endings of both messages below close.
    const QString named = QStringLiteral("Для рецептуры '") + recipe + QStringLiteral("' выход '") + output;
    try {
        const double sum = Sum_Parts(output);
        // Thrown inside the try on purpose of the handler below, which reports it with the
        // recipe's name.
        if (sum < 0)
            throw ConversionError(output);
        return sum;
    } catch (const ConversionError& e) {
        Err_Box(named + QStringLiteral("' не является числом!"), kModule, kProcedure, e.number());
    } catch (const OverflowError& e) {
        Err_Box(named + QStringLiteral("' вне допустимого диапазона!"), kModule, kProcedure, e.number());
    }
    return std::nullopt;
}

// The base output: the first dish row's l2, 100 when it is empty or worth 0.
struct BaseOutput {
    bool found = false;  // the recipe has a dish row
    bool usable = true;  // false: its output is no number (reported)
    QString text;
    double sum = 0;
};

BaseOutput baseOutput(qint32 rows)
{
    BaseOutput base;
    Rec_First();
    for (qint32 i = 1; i <= rows; ++i, Rec_Next()) {
        if (!isBldKey(Read_l15()))
            continue;
        base.found = true;
        base.text = Read_l2();
        if (!base.text.isEmpty()) {
            const auto sum = outputSum(Read_l21(), base.text);
            base.usable = sum.has_value();
            base.sum = sum.value_or(0);
        }
        // True for an empty l2, whose sum stayed 0, and for an output that adds up to 0. An
        // unusable output is left out because outputSum has already shown its box. The 100 set
        // here keeps the divisor of the scale from being 0.
        if (base.usable && base.sum == 0) {
            Err_Box(QStringLiteral("Для рецептуры '") + Read_l21()
                        + QStringLiteral("' в базе не установлен выход! ") + u'\n'
                        + QStringLiteral("Для продолжения работы выход установлен 100 г."),
                    kModule, kProcedure, 0);
            base.text = QStringLiteral("100");
            base.sum = 100;
        }
        // Only the first dish row counts. The result is left standing on it, so the caller has to
        // go back to the first row before reading on.
        break;
    }
    return base;
}

} // namespace

bool Base_Bl_Read3(const QString& recipeName, const QString& table, qint16 slot,
                   QString& output)
{
    Hourglass wait;
    colBludo& target = Bl_Rec()[slot];
    Select_Base(Bl_Base);
    const RecipeQuery query = recipeRowsQuery(table, recipeName);
    // Stands outside the try, so what it throws reaches the caller and is not turned into false.
    execSqlOrStop(query.sql, query.values);
    const qint32 rows = Rec_Count();
    try {
        Scale scale;
        if (rows > 0) {
            const BaseOutput base = baseOutput(rows);
            // The box has already been shown by outputSum, here and at the wanted output below, so
            // the method just returns.
            if (!base.usable)
                return false;
            if (base.found) {
                // With no output asked for, the caller receives the base's text through the
                // reference. Both sums then come from the same output, for example 250 and 250,
                // and nothing is scaled. An output passed in is kept.
                if (output.isEmpty())
                    output = base.text;
                const auto wanted = outputSum(recipeName, output);
                if (!wanted)
                    return false;
                scale = {*wanted, base.sum};
            } else {
                // Without a dish row there is no base output to divide by. The read goes on with
                // the 1 to 1 scale, and output stays as the caller passed it.
                Err_Box(QStringLiteral("Для рецептуры '") + recipeName
                            + QStringLiteral("' в базе нет строки блюда! ") + u'\n'
                            + QStringLiteral("Продукты прочитаны без пересчёта на выход."),
                        kModule, kProcedure, 0);
            }
        }
        // Needed because baseOutput has moved the position; without it the second pass would start
        // at the dish row.
        Rec_First();
        if (rows <= 0) {
            noProducts();
            return false;
        }
        colBludo fresh;
        RowReader reader(recipeName);
        for (qint32 i = 1; i <= rows; ++i, Rec_Next()) {
            reader.nextRow();
            reader.fill(fresh.Add()->clsProds(), scale, output);
        }
        target = std::move(fresh);
        return true;
    } catch (const OperationCancelled&) {
        // To the caller a cancelled read looks the same as a refused one: false, with the slot not
        // replaced.
        return false;
    }
}
