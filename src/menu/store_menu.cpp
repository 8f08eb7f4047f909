/*
 * Stores variants of a working menu as table rows, one row per line of an entry. VariantStore
 * handles one variant: it looks for stored rows, checks the entries, asks before replacing, and
 * only then deletes and inserts in one transaction. Problems travel as exceptions to run(), which
 * shows them and answers with a StoreResult. SaveMenuToBase stores a single variant, while
 * Save_All_Menu takes the variants in turn and gathers copies of the written lines to hand to the
 * menu at the end.
 */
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
void setTextOrNull(RowInsert& insert, int column, const QString& text)
{
    if (text.isEmpty())
        insert.setNull(column);
    else
        insert.set(column, text);
}

// An entry to store: its header, its lines and what every row of it carries.
struct Entry {
    // Both pointers lead into the WorkingMenu, so its headers and lines must not be changed or
    // removed while entries are waiting to be written.
    const clsProds* header;
    int number;
    const colBludo* lines;
    double output;
    QString nutrition;
};

// The insert's number of each column written.
struct Columns {
    // Numbers are fetched for the optional columns too; addRows uses those only where fields_ says
    // the table has them.
    explicit Columns(RowInsert& insert)
        : KodProd(insert.column(MenuCol::KodProd)), Out(insert.column(MenuCol::Out)),
          sOut(insert.column(MenuCol::sOut)), NameBl(insert.column(MenuCol::NameBl)),
          himSostav(insert.column(MenuCol::himSostav)), Kol(insert.column(MenuCol::Kol)),
          Price(insert.column(MenuCol::Price)), dataUtv(insert.column(MenuCol::dataUtv)),
          dataSost(insert.column(MenuCol::dataSost)), Brutto(insert.column(MenuCol::Brutto)),
          Netto(insert.column(MenuCol::Netto)), SN(insert.column(MenuCol::SN)),
          FN(insert.column(MenuCol::FN)), BaseName(insert.column(MenuCol::BaseName)),
          Date(insert.column(MenuCol::Date)), ID_Real(insert.column(MenuCol::ID_Real)),
          Code_Dish(insert.column(MenuCol::Code_Dish)), NameMenu(insert.column(MenuCol::NameMenu)),
          reestrKod(insert.column(MenuCol::reestrKod)), kodKarty(insert.column(MenuCol::kodKarty)),
          kodKalk(insert.column(MenuCol::kodKalk))
    {
    }
    // Members are initialised in this order whatever the initialiser list says, so it also fixes
    // the order of the column() calls.
    int KodProd, Out, sOut, NameBl, himSostav, Kol, Price, dataUtv, dataSost, Brutto, Netto, SN, FN,
        BaseName, Date, ID_Real, Code_Dish, NameMenu, reestrKod, kodKarty, kodKalk;
};

// An object serves one run() only: entries_ is filled during the run and not cleared, so a second
// run would write the entries twice.
class VariantStore {
public:
    // With `kept`, the kept copy's bytes of each line written go to its entry's, entry k's at k − 1.
    VariantStore(WorkingMenu& menu, const QDate& date, qint64 point, qint32 variant,
                 std::vector<EntryContent>* kept = nullptr)
        : menu_(menu), dateText_(menuDateText(date)), point_(point),
          variant_(variant), name_(menu.arrMenuNames_(1, variant)), kept_(kept)
    {
    }

    StoreResult run();

private:
    // The existence check and the delete bind the same three values, which ties the question asked
    // to the rows removed.
    QVariantList keys() const { return {dateText_, point_, name_}; }
    bool hasStoredRows();
    void checkEntries();
    bool confirmReplace();
    void write();
    void addRows(RowInsert& insert, const Columns& c, const Entry& entry);
    void showFailure(const QString& why);

    WorkingMenu& menu_;
    QString dateText_;
    qint64 point_;
    qint32 variant_;
    QString name_;
    // Not owned; null when the caller wants no copies.
    std::vector<EntryContent>* kept_;
    // Set by hasStoredRows, which therefore has to run before addRows.
    AddedFields fields_;
    std::vector<Entry> entries_;
};

StoreResult VariantStore::run()
{
    try {
        const bool stored = hasStoredRows();
        checkEntries();
        // Without stored rows there is no question, and a refusal leaves before anything has been
        // deleted.
        if (stored && !confirmReplace())
            return StoreResult::Declined;
        write();
        return StoreResult::Stored;
    } catch (const Stop& stop) {
        // Unwinding has already destroyed the transaction of write() when a handler starts, so the
        // box is not shown while that object is alive.
        showFailure(stop.why);
    } catch (const AppError& e) {
        showFailure(e.description());
    }
    return StoreResult::Failed;
}

// The rows stored for the variant now; their result also tells which added
// fields the table has.
bool VariantStore::hasStoredRows()
{
    Select_Base(Calc_Base);
    const QString unread = QStringLiteral("не удалось прочитать ранее сохранённое меню.");
    if (!Exec_SQL(variantExistsSql(), keys()))
        throw Stop{unread};
    // Taken now because the next Exec_SQL replaces the result being counted.
    const bool stored = Rec_Count() > 0;
    if (!Exec_SQL(menuColumnsSql()))
        throw Stop{unread};
    fields_ = AddedFields::ofCurrentResult();
    return stored;
}

// Every entry with lines, its output read: a bad one stops the store before anything is asked.
void VariantStore::checkEntries()
{
    const colBludo& headers = menu_.arrRation_[variant_].colBludo();
    for (const auto& item : headers) {
        const clsProds& header = item->clsProds();
        const int k = entryNumber(header);
        // The range tests come first so that arrBludo_ is not indexed with a number outside 1 to
        // upper(). An entry without lines would give no rows, so its output is not checked either.
        if (k < 1 || k > menu_.arrBludo_.upper() || menu_.arrBludo_[k].Count() == 0)
            continue;
        double output = 0;
        try {
            output = Sum_Parts(header.out);
        } catch (const AppError&) {
            // Replaces the parser's own error with one that names the dish and quotes the text, so
            // the user can find the entry.
            throw Stop{QStringLiteral("выход блюда «") + header.FullName + QStringLiteral("» указан неверно: '")
                       + header.out + u'\''};
        }
        // The output and nutrition text are worked out once here, since each row of the entry
        // repeats them.
        entries_.push_back({&header, k, &menu_.arrBludo_[k], output, kodText(header)});
    }
}

bool VariantStore::confirmReplace()
{
    const QString question = name_ + QStringLiteral(" на ") + dateText_ + u'\n'
                             + QStringLiteral(" уже существует в базе.") + u'\n'
                             + QStringLiteral(" Удалить его?");
    // Any answer other than Yes counts as a refusal.
    return msgBox(question, MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("Удаление меню"))
           == MsgAnswer::Yes;
}

// The old rows go and the new ones come in one transaction.
void VariantStore::write()
{
    Select_Base(Calc_Base);
    // A throw from any step below leaves before commit(), the one place where the delete and the
    // new rows are accepted together.
    BaseTransaction transaction;
    if (!Exec_SQL(deleteVariantSql(), keys()))
        throw Stop{QStringLiteral("не удалось удалить ранее сохранённое меню.")};
    // The table's columns, for adding.
    if (!Exec_SQL(menuColumnsSql()))
        throw Stop{QStringLiteral("не удалось подготовить запись строк меню.")};
    RowInsert insert(kRowsPerInsert);
    const Columns columns(insert);
    for (const Entry& entry : entries_)
        addRows(insert, columns, entry);
    // The last batch is seldom full: 120 rows make two statements of 50 and leave 20 for this
    // call, which must come before the commit.
    insert.finish();
    transaction.commit();
}

// One row per line of the entry, its columns set in the order of writing.
// An empty optional text goes in as Null (the added columns have no default),
// so that every row writes the same columns and the rows go in by batches.
void VariantStore::addRows(RowInsert& insert, const Columns& c, const Entry& entry)
{
    const clsProds& header = *entry.header;
    EntryContent* kept = nullptr;
    // Entry numbers count from 1, so entry 3 has its copy at index 2. With no list, or a number
    // past its end, the rows are still written and only the copy is left out.
    if (kept_ && size_t(entry.number) <= kept_->size())
        kept = &(*kept_)[size_t(entry.number) - 1];
    // Header values repeat on each row while line values change: an entry with four lines gives
    // four rows with the same NameBl and Out.
    for (const auto& item : *entry.lines) {
        const clsProds& line = item->clsProds();
        insert.set(c.KodProd, line.Kod);
        insert.set(c.Out, entry.output);
        // The fields_ flags stay the same throughout the store, so these conditions cannot make
        // one row's columns differ from another's.
        if (fields_.sOut)
            setTextOrNull(insert, c.sOut, header.out);
        insert.set(c.NameBl, header.FullName);
        if (fields_.himSostav)
            setTextOrNull(insert, c.himSostav, entry.nutrition);
        insert.set(c.Kol, header.SV);
        insert.set(c.Price, line.En);
        // Field names do not match the columns here: dataUtv takes ID_Prod and dataSost takes
        // ID_Price of the line, while Code_Dish below takes ID_Price of the header. Likewise
        // reestrKod comes from ID_MB, kodKarty from Num_Norm and kodKalk from Num_In_Base.
        if (fields_.dataUtv)
            setTextOrNull(insert, c.dataUtv, line.ID_Prod);
        if (fields_.dataSost)
            setTextOrNull(insert, c.dataSost, line.ID_Price);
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
        if (fields_.reestrKod)
            insert.set(c.reestrKod, line.ID_MB);
        if (fields_.kodKarty)
            setTextOrNull(insert, c.kodKarty, line.Num_Norm);
        if (fields_.kodKalk)
            setTextOrNull(insert, c.kodKalk, line.Num_In_Base);
        insert.add();
        // Copies gathered before a failed store do no harm, because Save_All_Menu then returns
        // without handing them over.
        if (kept)
            kept->add(line);
    }
}

void VariantStore::showFailure(const QString& why)
{
    msgBox(QStringLiteral("Меню «") + name_ + QStringLiteral("» на ") + dateText_
                + QStringLiteral(" не сохранено:\n") + why
                + QStringLiteral("\nРанее сохранённое меню не изменено."),
            MsgButtons::Ok, MsgIcon::Critical, kTitle);
}

} // namespace

QString menuDateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

StoreResult SaveMenuToBase(WorkingMenu& menu, const QDate& datDate, qint64 lngKodReal,
                           qint32 lngKodMenu)
{
    // No list is passed, so a single store gathers no copies and does not mark the menu as kept.
    return VariantStore(menu, datDate, lngKodReal, lngKodMenu).run();
}

// Each variant has its own transaction, so those stored before a failure remain stored.
void Save_All_Menu(WorkingMenu& menu, const QDate& date, const std::function<qint64()>& point)
{
    std::optional<qint64> kodReal;
    bool all = true;
    std::vector<EntryContent> kept;
    kept.reserve(size_t(menu.arrBludo_.upper()));
    // Entries without lines get an element too, which keeps entry k at index k − 1.
    for (int k = 1; k <= menu.arrBludo_.upper(); ++k)
        kept.emplace_back(size_t(menu.arrBludo_[k].Count()) * 256);
    for (int v = 1; v <= menu.arrMenuNames_.variants(); ++v) {
        // The count is tested before arrRation_ is indexed. A variant skipped here leaves `all` as
        // it was, so it does not prevent the marking at the end.
        if (v > menu.variantCount() || menu.arrRation_[v].colBludo().Count() == 0) {
            msgBox(QStringLiteral("В меню: ") + menu.arrMenuNames_(1, v) + u'\n'
                        + QStringLiteral("нет рецептур"),
                    MsgButtons::Ok, MsgIcon::Information, kTitle);
            continue;
        }
        // The point is asked for once, at the first variant that has something to store, and then
        // reused; if all are empty it is not asked for.
        if (!kodReal)
            kodReal = point();
        // As the answer does not change between variants, −1 ends the work before the first store.
        if (*kodReal == -1)
            return;
        const StoreResult stored = VariantStore(menu, date, *kodReal, v, &kept).run();
        if (stored == StoreResult::Failed)
            return;
        // A declined variant does not end the loop but rules out the marking: Stored, Declined,
        // Stored leaves `all` false.
        all = all && stored == StoreResult::Stored;
    }
    if (all)
        menu.markKeptWith(std::move(kept));
}
