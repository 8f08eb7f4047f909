#include "menu/stored_menus.h"

#include "common/base_func.h"
#include "common/errors.h"
#include "common/messages.h"
#include "data/connection_layer.h"
#include "data/row_insert.h"
#include "menu/menu_table.h"
#include "menu/working_menu.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace {

const QString kTitle = QStringLiteral("Меню");

// The store stops; `why` goes into its box.
struct Stop {
    QString why;
};

QVariant textOrNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// One row to add: the columns (names of Menu_Col) in the order of writing, with their values.
using Row = std::vector<std::pair<const QString*, QVariant>>;

class VariantStore {
public:
    VariantStore(WorkingMenu& menu, const QDate& date, qint32 point, qint32 variant)
        : menu_(menu), dateText_(Menu_Date_Text(date)), point_(point),
          variant_(variant), name_(menu.arrMenuNames(1, variant))
    {
    }

    Store_Result run();

private:
    QVariantList keys() const { return {dateText_, point_, name_}; }
    bool hasStoredRows();
    void buildRows();
    void addRows(const clsProds& header, const colBludo& lines);
    bool confirmReplace();
    void write();
    void showFailure(const QString& why);

    WorkingMenu& menu_;
    QString dateText_;
    qint32 point_;
    qint32 variant_;
    QString name_;
    Added_Fields fields_;
    std::vector<Row> rows_;
};

Store_Result VariantStore::run()
{
    try {
        const bool stored = hasStoredRows();
        buildRows();
        if (stored && !confirmReplace())
            return Store_Result::Declined;
        write();
        return Store_Result::Stored;
    } catch (const Stop& stop) {
        showFailure(stop.why);
    } catch (const AppError& e) {
        showFailure(e.description());
    }
    return Store_Result::Failed;
}

// The rows stored for the variant now; their result also tells which added
// fields the table has.
bool VariantStore::hasStoredRows()
{
    Select_Base(Calc_Base);
    const QString unread = QStringLiteral("не удалось прочитать ранее сохранённое меню.");
    if (!Exec_SQL(Variant_Exists_Sql(), keys()))
        throw Stop{unread};
    const bool stored = Rec_Count() > 0;
    if (!Exec_SQL(Menu_Columns_Sql()))
        throw Stop{unread};
    fields_ = Added_Fields::Of_Current_Result();
    return stored;
}

void VariantStore::buildRows()
{
    const colBludo& headers = menu_.arrRation[variant_].colBludo();
    for (const auto& item : headers) {
        const clsProds& header = item->clsProds();
        const int k = Entry_Number(header);
        if (k >= 1 && k <= menu_.arrBludo.upper())
            addRows(header, menu_.arrBludo[k]);
    }
}

void VariantStore::addRows(const clsProds& header, const colBludo& lines)
{
    if (lines.Count() == 0)
        return;
    double output = 0;
    try {
        output = Sum_Parts(header.out);
    } catch (const AppError&) {
        throw Stop{QStringLiteral("выход блюда «") + header.FullName + QStringLiteral("» указан неверно: '")
                   + header.out + '\''};
    }
    const QString nutrition = Kod_Text(header);
    for (const auto& item : lines) {
        const clsProds& line = item->clsProds();
        Row row;
        row.reserve(21);
        row.emplace_back(&Menu_Col::KodProd, line.Kod);
        row.emplace_back(&Menu_Col::Out, output);
        if (fields_.sOut)
            row.emplace_back(&Menu_Col::sOut, textOrNull(header.out));
        row.emplace_back(&Menu_Col::NameBl, header.FullName);
        if (fields_.Him_Sostav && !nutrition.isEmpty())
            row.emplace_back(&Menu_Col::Him_Sostav, nutrition);
        row.emplace_back(&Menu_Col::Kol, header.SV);
        row.emplace_back(&Menu_Col::Price, line.En);
        if (fields_.Data_Utv && !line.ID_Prod.isEmpty())
            row.emplace_back(&Menu_Col::Data_Utv, line.ID_Prod);
        if (fields_.Data_Sost && !line.ID_Price.isEmpty())
            row.emplace_back(&Menu_Col::Data_Sost, line.ID_Price);
        row.emplace_back(&Menu_Col::Brutto, line.Brutto);
        row.emplace_back(&Menu_Col::Netto, line.Netto);
        row.emplace_back(&Menu_Col::SN, line.ShortName);
        row.emplace_back(&Menu_Col::FN, line.FullName);
        row.emplace_back(&Menu_Col::BaseName, line.ID);
        row.emplace_back(&Menu_Col::Date, dateText_);
        row.emplace_back(&Menu_Col::ID_Real, point_);
        if (fields_.Code_Dish)
            row.emplace_back(&Menu_Col::Code_Dish, header.ID_Price);
        row.emplace_back(&Menu_Col::NameMenu, name_);
        if (fields_.Reestr_Kod)
            row.emplace_back(&Menu_Col::Reestr_Kod, line.ID_MB);
        if (fields_.Kod_Karty)
            row.emplace_back(&Menu_Col::Kod_Karty, textOrNull(line.Num_Norm));
        if (fields_.Kod_Kalk)
            row.emplace_back(&Menu_Col::Kod_Kalk, textOrNull(line.Num_In_Base));
        rows_.push_back(std::move(row));
    }
}

bool VariantStore::confirmReplace()
{
    const QString question = name_ + QStringLiteral(" на ") + dateText_ + '\n'
                             + QStringLiteral(" уже существует в базе.") + '\n'
                             + QStringLiteral(" Удалить его?");
    return Msg_Box(question, MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("Удаление меню"))
           == MsgAnswer::Yes;
}

// The old rows go and the new ones come in one transaction.
void VariantStore::write()
{
    Select_Base(Calc_Base);
    Base_Transaction transaction;
    if (!Exec_SQL(Delete_Variant_Sql(), keys()))
        throw Stop{QStringLiteral("не удалось удалить ранее сохранённое меню.")};
    // The table's columns, for adding.
    if (!Exec_SQL(Menu_Columns_Sql()))
        throw Stop{QStringLiteral("не удалось подготовить запись строк меню.")};
    Row_Insert insert;
    std::unordered_map<const QString*, int> columns;
    for (const Row& row : rows_) {
        for (const auto& [name, value] : row) {
            const auto [it, added] = columns.try_emplace(name, 0);
            if (added)
                it->second = insert.column(*name);
            insert.set(it->second, value);
        }
        insert.add();
    }
    transaction.commit();
}

void VariantStore::showFailure(const QString& why)
{
    Msg_Box(QStringLiteral("Меню «") + name_ + QStringLiteral("» на ") + dateText_
                + QStringLiteral(" не сохранено:\n") + why
                + QStringLiteral("\nРанее сохранённое меню не изменено."),
            MsgButtons::Ok, MsgIcon::Critical, kTitle);
}

} // namespace

QString Menu_Date_Text(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

Store_Result SaveMenuToBase(WorkingMenu& menu, const QDate& datDate, qint32 lngKodReal,
                            qint32 lngKodMenu)
{
    return VariantStore(menu, datDate, lngKodReal, lngKodMenu).run();
}

void Save_All_Menu(WorkingMenu& menu, const QDate& date, const std::function<qint32()>& point)
{
    std::optional<qint32> kodReal;
    for (int v = 1; v <= menu.arrMenuNames.variants(); ++v) {
        if (v > menu.Variant_Count() || menu.arrRation[v].colBludo().Count() == 0) {
            Msg_Box(QStringLiteral("В меню: ") + menu.arrMenuNames(1, v) + '\n'
                        + QStringLiteral("нет рецептур"),
                    MsgButtons::Ok, MsgIcon::Information, kTitle);
            continue;
        }
        if (!kodReal)
            kodReal = point();
        if (*kodReal == -1)
            return;
        if (SaveMenuToBase(menu, date, *kodReal, v) == Store_Result::Failed)
            return;
    }
}
