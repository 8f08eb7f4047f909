#include "menu/stored_menus.h"

#include "common/base_func.h"
#include "common/errors.h"
#include "common/messages.h"
#include "data/connection_layer.h"
#include "data/row_insert.h"
#include "menu/menu_table.h"
#include "menu/working_menu.h"

#include <vector>
#include <utility>

namespace {

const QString kTitle = QStringLiteral("Меню");
// Rows go into the table this many to a statement.
constexpr int kRowsPerInsert = 50;

// The store stops; `why` goes into its box.
struct Stop : OperationCancelled {
    explicit Stop(QString text) : why(std::move(text)) {}
    QString why;
};

// An empty text goes in as Null.
void setTextOrNull(Row_Insert& insert, int column, const QString& text)
{
    if (text.isEmpty())
        insert.setNull(column);
    else
        insert.set(column, text);
}

// An entry to store: its header, its lines and what every row of it carries.
struct Entry {
    const clsProds* header;
    int number;
    const colBludo* lines;
    double output;
    QString nutrition;
};

// The insert's number of each column written.
struct Columns {
    explicit Columns(Row_Insert& insert)
        : KodProd(insert.column(Menu_Col::KodProd)), Out(insert.column(Menu_Col::Out)),
          sOut(insert.column(Menu_Col::sOut)), NameBl(insert.column(Menu_Col::NameBl)),
          Him_Sostav(insert.column(Menu_Col::Him_Sostav)), Kol(insert.column(Menu_Col::Kol)),
          Price(insert.column(Menu_Col::Price)), Data_Utv(insert.column(Menu_Col::Data_Utv)),
          Data_Sost(insert.column(Menu_Col::Data_Sost)), Brutto(insert.column(Menu_Col::Brutto)),
          Netto(insert.column(Menu_Col::Netto)), SN(insert.column(Menu_Col::SN)),
          FN(insert.column(Menu_Col::FN)), BaseName(insert.column(Menu_Col::BaseName)),
          Date(insert.column(Menu_Col::Date)), ID_Real(insert.column(Menu_Col::ID_Real)),
          Code_Dish(insert.column(Menu_Col::Code_Dish)), NameMenu(insert.column(Menu_Col::NameMenu)),
          Reestr_Kod(insert.column(Menu_Col::Reestr_Kod)), Kod_Karty(insert.column(Menu_Col::Kod_Karty)),
          Kod_Kalk(insert.column(Menu_Col::Kod_Kalk))
    {
    }
    int KodProd, Out, sOut, NameBl, Him_Sostav, Kol, Price, Data_Utv, Data_Sost, Brutto, Netto, SN, FN,
        BaseName, Date, ID_Real, Code_Dish, NameMenu, Reestr_Kod, Kod_Karty, Kod_Kalk;
};

class VariantStore {
public:
    // With `kept`, the kept copy's bytes of each line written go to its entry's, entry k's at k − 1.
    VariantStore(WorkingMenu& menu, const QDate& date, qint64 point, qint32 variant,
                 std::vector<EntryContent>* kept = nullptr)
        : menu_(menu), dateText_(Menu_Date_Text(date)), point_(point),
          variant_(variant), name_(menu.arrMenuNames(1, variant)), kept_(kept)
    {
    }

    Store_Result run();

private:
    QVariantList keys() const { return {dateText_, point_, name_}; }
    bool hasStoredRows();
    void checkEntries();
    bool confirmReplace();
    void write();
    void addRows(Row_Insert& insert, const Columns& c, const Entry& entry);
    void showFailure(const QString& why);

    WorkingMenu& menu_;
    QString dateText_;
    qint64 point_;
    qint32 variant_;
    QString name_;
    std::vector<EntryContent>* kept_;
    Added_Fields fields_;
    std::vector<Entry> entries_;
};

Store_Result VariantStore::run()
{
    try {
        const bool stored = hasStoredRows();
        checkEntries();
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

// Every entry with lines, its output read: a bad one stops the store before anything is asked.
void VariantStore::checkEntries()
{
    const colBludo& headers = menu_.arrRation[variant_].colBludo();
    for (const auto& item : headers) {
        const clsProds& header = item->clsProds();
        const int k = Entry_Number(header);
        if (k < 1 || k > menu_.arrBludo.upper() || menu_.arrBludo[k].Count() == 0)
            continue;
        double output = 0;
        try {
            output = Sum_Parts(header.out);
        } catch (const AppError&) {
            throw Stop{QStringLiteral("выход блюда «") + header.FullName + QStringLiteral("» указан неверно: '")
                       + header.out + u'\''};
        }
        entries_.push_back({&header, k, &menu_.arrBludo[k], output, Kod_Text(header)});
    }
}

bool VariantStore::confirmReplace()
{
    const QString question = name_ + QStringLiteral(" на ") + dateText_ + u'\n'
                             + QStringLiteral(" уже существует в базе.") + u'\n'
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
    Row_Insert insert(kRowsPerInsert);
    const Columns columns(insert);
    for (const Entry& entry : entries_)
        addRows(insert, columns, entry);
    insert.finish();
    transaction.commit();
}

// One row per line of the entry, its columns set in the order of writing.
// An empty optional text goes in as Null (the added columns have no default),
// so that every row writes the same columns and the rows go in by batches.
void VariantStore::addRows(Row_Insert& insert, const Columns& c, const Entry& entry)
{
    const clsProds& header = *entry.header;
    EntryContent* kept = nullptr;
    if (kept_ && size_t(entry.number) <= kept_->size())
        kept = &(*kept_)[size_t(entry.number) - 1];
    for (const auto& item : *entry.lines) {
        const clsProds& line = item->clsProds();
        insert.set(c.KodProd, line.Kod);
        insert.set(c.Out, entry.output);
        if (fields_.sOut)
            setTextOrNull(insert, c.sOut, header.out);
        insert.set(c.NameBl, header.FullName);
        if (fields_.Him_Sostav)
            setTextOrNull(insert, c.Him_Sostav, entry.nutrition);
        insert.set(c.Kol, header.SV);
        insert.set(c.Price, line.En);
        if (fields_.Data_Utv)
            setTextOrNull(insert, c.Data_Utv, line.ID_Prod);
        if (fields_.Data_Sost)
            setTextOrNull(insert, c.Data_Sost, line.ID_Price);
        insert.set(c.Brutto, line.Brutto);
        insert.set(c.Netto, line.Netto);
        insert.set(c.SN, line.ShortName);
        insert.set(c.FN, line.FullName);
        insert.set(c.BaseName, line.ID);
        insert.set(c.Date, dateText_);
        insert.set(c.ID_Real, point_);
        if (fields_.Code_Dish)
            insert.set(c.Code_Dish, header.ID_Price);
        insert.set(c.NameMenu, name_);
        if (fields_.Reestr_Kod)
            insert.set(c.Reestr_Kod, line.ID_MB);
        if (fields_.Kod_Karty)
            setTextOrNull(insert, c.Kod_Karty, line.Num_Norm);
        if (fields_.Kod_Kalk)
            setTextOrNull(insert, c.Kod_Kalk, line.Num_In_Base);
        insert.add();
        if (kept)
            kept->add(line);
    }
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

Store_Result SaveMenuToBase(WorkingMenu& menu, const QDate& datDate, qint64 lngKodReal,
                            qint32 lngKodMenu)
{
    return VariantStore(menu, datDate, lngKodReal, lngKodMenu).run();
}

void Save_All_Menu(WorkingMenu& menu, const QDate& date, const std::function<qint64()>& point)
{
    std::optional<qint64> kodReal;
    bool all = true;
    std::vector<EntryContent> kept;
    kept.reserve(size_t(menu.arrBludo.upper()));
    for (int k = 1; k <= menu.arrBludo.upper(); ++k)
        kept.emplace_back(size_t(menu.arrBludo[k].Count()) * 256);
    for (int v = 1; v <= menu.arrMenuNames.variants(); ++v) {
        if (v > menu.Variant_Count() || menu.arrRation[v].colBludo().Count() == 0) {
            Msg_Box(QStringLiteral("В меню: ") + menu.arrMenuNames(1, v) + u'\n'
                        + QStringLiteral("нет рецептур"),
                    MsgButtons::Ok, MsgIcon::Information, kTitle);
            continue;
        }
        if (!kodReal)
            kodReal = point();
        if (*kodReal == -1)
            return;
        const Store_Result stored = VariantStore(menu, date, *kodReal, v, &kept).run();
        if (stored == Store_Result::Failed)
            return;
        all = all && stored == Store_Result::Stored;
    }
    if (all)
        menu.markKeptWith(std::move(kept));
}
