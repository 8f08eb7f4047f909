#include "menu/stored_menus.h"

#include "common/err_box.h"
#include "common/errors.h"
#include "common/messages.h"
#include "data/connection_layer.h"
#include "data/field_values.h"
#include "data/row_reader.h"
#include "common/bytes_hash.h"
#include "menu/content_bytes.h"
#include "menu/menu_table.h"
#include "menu/working_menu.h"

#include <deque>
#include <iterator>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

const QString kModule = QStringLiteral("frmMenu");

// Nothing can be read; the box has been shown.
struct Unread : OperationCancelled {};

// The rows of a load are read in one read transaction of connection "1",
// not each record in one of its own. Throws Unread when it cannot begin.
class ReadingScope {
public:
    ReadingScope()
    {
        Select_Base(Calc_Base);
        try {
            transaction_.emplace();
        } catch (const AppError& e) {
            Err_Box(e.description(), kModule, QStringLiteral("ReadMenuFromBase"), e.number());
            throw Unread{};
        }
    }

private:
    std::optional<BaseTransaction> transaction_;
};

// An entry as it is read: its header and its lines, each line made where it
// stays, and what its lines share.
struct ReadEntry {
    clsProds header;
    colBludo lines;
    EntryContent content; // the kept copy's bytes of the lines
    QString output;
    std::optional<qint32> registerCode; // Реестр_Код, when stored
};

// The entries of one group, in the order of their first rows.
struct Group {
    QString name;
    std::deque<ReadEntry> entries; // never moved once made
    BytesMap<size_t> byKey; // entryKey → its position
};

// The groups of one variant, in the order of their first rows.
struct VariantRows {
    std::vector<Group> groups;
    std::unordered_map<QString, size_t> byName;
};

// Which added fields the table has; Unread after the box of a failed query.
AddedFields tableFields()
{
    Select_Base(Calc_Base);
    if (!Exec_SQL(menuColumnsSql()))
        throw Unread{};
    return AddedFields::ofCurrentResult();
}

// Reads the stored rows of one day and point in one query by ID: the rows of
// one named variant selected by its name, or all rows of the day and point,
// each going to the variant its NameMenu names without regard to letter
// case, the variants named as their first rows spell them, in the order of
// those rows. What a row shares with the row before (its variant, group and
// entry, a date's text) is taken over, not worked out again.
class MenuReader {
public:
    enum class Rows { OfTheName, OfTheDay };

    MenuReader(const QDate& date, qint64 point, const QStringList& names, Rows rows,
               const AddedFields& fields)
        : dateText_(menuDateText(date)), point_(point), names_(names), byName_(rows == Rows::OfTheName),
          fields_(fields), variants_(size_t(names.size()))
    {
        for (qsizetype i = 0; i < names.size(); ++i)
            variantOf_.try_emplace(names.at(i).toCaseFolded(), size_t(i));
    }

    // The groups of each variant with their entries. Throws Unread.
    std::vector<VariantRows> read();
    // The variants' names: the one given, or those the rows of the day spell.
    const QStringList& names() const { return names_; }
    // Some row was read before the reading failed.
    bool rowsRead() const { return rowsRead_; }

private:
    // The select list's position of each column read; -1 for an added field the table lacks.
    struct Positions {
        explicit Positions(const RowReader& rows);
        int NameMenu, KodProd, Out, NameBl, Kol, Price, Brutto, Netto, SN, FN, BaseName, sOut,
            himSostav, Code_Dish, reestrKod, kodKarty, kodKalk, dataUtv, dataSost;
    };
    enum class Shown { Text, Date };

    QString selectSql() const;
    const Field& get(int position) const { return rows_->field(position); }
    bool repeated(int position) const { return rows_->repeated(position); }
    void readRow(QString& name);
    bool takeVariant(QString& name);
    bool takeGroup(bool sameVariant);
    void takeEntry(bool sameGroup);
    void entryKey(const QVariant& value);
    void addLine(ReadEntry& entry);
    ReadEntry entry(const QString& group);
    QString outputText();
    // An added field's text or date text; empty when the table lacks it or it is Null.
    const QString& shown(bool present, int position, Shown as);

    QString dateText_;
    qint64 point_;
    QStringList names_;
    bool byName_; // the query selects the one variant by its name
    bool rowsRead_ = false;
    AddedFields fields_;
    std::vector<VariantRows> variants_;
    std::unordered_map<QString, size_t> variantOf_; // a folded name → its variant
    std::optional<RowReader> rows_;
    std::optional<Positions> at_;
    // The variant, group and entry of the row read last.
    size_t variant_ = 0;
    size_t group_ = 0;
    size_t entry_ = 0;
    std::vector<QString> shown_;    // by position: the text made of the stored value read last
    std::vector<bool> shownValid_;
    std::string key_;             // the entry key being made
    size_t lastLines_ = 0;        // the lines and kept bytes of the entry made last
    size_t lastBytes_ = 0;
    ItemBlocks lineBlocks_; // the lines, many to an allocation
};

std::vector<VariantRows> MenuReader::read()
{
    Select_Base(Calc_Base);
    QVariantList values{dateText_, point_};
    if (byName_)
        values << names_.first();
    try {
        rows_.emplace(selectSql(), values);
    } catch (const AppError& e) {
        Msg_Base(e.description());
        throw Unread{};
    }
    at_.emplace(*rows_);
    QString name;
    qint32 row = 1;
    try {
        for (; rows_->next(); ++row) {
            rowsRead_ = true;
            readRow(name);
        }
    } catch (const AppError& e) {
        Err_Box(QStringLiteral("Строка ") + QString::number(row) + QStringLiteral(" меню «") + name
                    + QStringLiteral("» на ") + dateText_ + QStringLiteral(" не читается: ")
                    + e.description(),
                kModule, QStringLiteral("ReadMenuFromBase"), e.number());
        throw Unread{};
    }
    return std::move(variants_);
}

// The rows by ID: of the one variant by its name, else of the day and point.
// The dates come as they are stored and are read by storedDateAsText.
QString MenuReader::selectSql() const
{
    QStringList columns;
    for (const QString* c : {&MenuCol::ID, &MenuCol::NameMenu, &MenuCol::KodProd, &MenuCol::Out, &MenuCol::NameBl,
                             &MenuCol::Kol, &MenuCol::Price, &MenuCol::Brutto, &MenuCol::Netto,
                             &MenuCol::SN, &MenuCol::FN, &MenuCol::BaseName})
        columns << sqlName(*c);
    const std::pair<bool, const QString*> added[] = {
        {fields_.sOut, &MenuCol::sOut},          {fields_.himSostav, &MenuCol::himSostav},
        {fields_.Code_Dish, &MenuCol::Code_Dish}, {fields_.reestrKod, &MenuCol::reestrKod},
        {fields_.kodKarty, &MenuCol::kodKarty}, {fields_.kodKalk, &MenuCol::kodKalk}};
    for (const auto& [present, c] : added) {
        if (present)
            columns << sqlName(*c);
    }
    for (const auto& [present, c] : {std::pair{fields_.dataUtv, &MenuCol::dataUtv},
                                     std::pair{fields_.dataSost, &MenuCol::dataSost}}) {
        if (present)
            columns << QStringLiteral("CAST(%1 AS TEXT) AS %1").arg(sqlName(*c));
    }
    const QString condition =
        byName_ ? variantCondition()
                           : QStringLiteral(" WHERE %1 = ? AND %2 = ? AND %3 IS NOT NULL")
                                 .arg(sqlName(MenuCol::Date), sqlName(MenuCol::ID_Real),
                                      sqlName(MenuCol::NameMenu));
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
           + menuTableName() + condition + QStringLiteral(" ORDER BY ") + sqlName(MenuCol::ID);
}

MenuReader::Positions::Positions(const RowReader& rows)
    : NameMenu(rows.column(MenuCol::NameMenu)), KodProd(rows.column(MenuCol::KodProd)),
      Out(rows.column(MenuCol::Out)), NameBl(rows.column(MenuCol::NameBl)), Kol(rows.column(MenuCol::Kol)),
      Price(rows.column(MenuCol::Price)), Brutto(rows.column(MenuCol::Brutto)),
      Netto(rows.column(MenuCol::Netto)), SN(rows.column(MenuCol::SN)), FN(rows.column(MenuCol::FN)),
      BaseName(rows.column(MenuCol::BaseName)), sOut(rows.column(MenuCol::sOut)),
      himSostav(rows.column(MenuCol::himSostav)), Code_Dish(rows.column(MenuCol::Code_Dish)),
      reestrKod(rows.column(MenuCol::reestrKod)), kodKarty(rows.column(MenuCol::kodKarty)),
      kodKalk(rows.column(MenuCol::kodKalk)), dataUtv(rows.column(MenuCol::dataUtv)),
      dataSost(rows.column(MenuCol::dataSost))
{
}

void MenuReader::readRow(QString& name)
{
    const bool sameVariant = takeVariant(name);
    takeEntry(takeGroup(sameVariant));
    addLine(variants_[variant_].groups[group_].entries[entry_]);
}

// The row's variant; true when it is the one of the row before.
bool MenuReader::takeVariant(QString& name)
{
    const Field& stored = get(at_->NameMenu);
    if (repeated(at_->NameMenu))
        return true;
    name = stored.text();
    auto v = byName_ ? variantOf_.begin() : variantOf_.find(name.toCaseFolded());
    if (v == variantOf_.end()) {
        v = variantOf_.try_emplace(name.toCaseFolded(), variants_.size()).first;
        names_ << name;
        variants_.emplace_back();
    }
    const bool same = !variants_[v->second].groups.empty() && v->second == variant_;
    variant_ = v->second;
    return same;
}

// The row's group; true when it is the one of the row before.
bool MenuReader::takeGroup(bool sameVariant)
{
    const Field& stored = get(at_->BaseName);
    if (sameVariant && repeated(at_->BaseName))
        return true;
    VariantRows& variant = variants_[variant_];
    const QString groupName = stored.text();
    auto [groupIt, newGroup] = variant.byName.try_emplace(groupName, variant.groups.size());
    if (newGroup)
        variant.groups.push_back(Group{groupName, {}, {}});
    const bool same = sameVariant && groupIt->second == group_;
    group_ = groupIt->second;
    return same;
}

// The row's entry: the one whose stored dish values it carries.
void MenuReader::takeEntry(bool sameGroup)
{
    const std::pair<bool, int> columns[] = {
        {true, at_->NameBl}, {fields_.Code_Dish, at_->Code_Dish}, {true, at_->Out},
        {fields_.sOut, at_->sOut}, {true, at_->Kol}, {fields_.himSostav, at_->himSostav},
        {fields_.reestrKod, at_->reestrKod}};
    bool asBefore = sameGroup;
    for (const auto& [present, position] : columns) {
        if (present) {
            get(position);
            asBefore = asBefore && repeated(position);
        }
    }
    // The lines of an entry mostly follow one another.
    if (asBefore)
        return;
    key_.clear();
    for (const auto& [present, position] : columns)
        entryKey(present ? get(position).value() : QVariant());
    Group& group = variants_[variant_].groups[group_];
    auto found = group.byKey.find(key_);
    if (found == group.byKey.end()) {
        if (!group.entries.empty()) {
            const ReadEntry& last = group.entries.back();
            lastLines_ = size_t(last.lines.Count());
            lastBytes_ = last.content.size();
        }
        found = group.byKey.emplace(key_, group.entries.size()).first;
        group.entries.push_back(entry(group.name));
    }
    entry_ = found->second;
}

// Appends to the entry key a stored dish value that tells one entry from
// another: its type and its value. Null, of no type, differs from every
// value, the empty text included; numbers go by their bits, which tell apart
// the numbers their texts tell apart.
void MenuReader::entryKey(const QVariant& value)
{
    ContentBytes key(key_);
    const int type = value.isNull() ? int(QMetaType::UnknownType) : value.typeId();
    key.raw(type);
    switch (type) {
    case QMetaType::UnknownType: // Null
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
        key.raw(value.toLongLong());
        break;
    case QMetaType::Double:
        key.raw(value.toDouble());
        break;
    case QMetaType::QString:
        key.text(*static_cast<const QString*>(value.constData()));
        break;
    default:
        key.text(value.toString());
        break;
    }
}

const QString& MenuReader::shown(bool present, int position, Shown as)
{
    static const QString none;
    if (!present)
        return none;
    if (shown_.empty()) {
        shown_.resize(size_t(rows_->columnCount()));
        shownValid_.resize(shown_.size());
    }
    const Field& stored = get(position);
    QString& text = shown_[size_t(position)];
    if (!shownValid_[size_t(position)] || !repeated(position)) {
        text = as == Shown::Date ? storedDateAsText(stored.value()) : stored.text();
        shownValid_[size_t(position)] = true;
    }
    return text;
}

// sOut when it is there, else Out as a number's text, else "0".
QString MenuReader::outputText()
{
    if (fields_.sOut) {
        const Field& typed = get(at_->sOut);
        if (!typed.isNull())
            return typed.text();
    }
    const Field& out = get(at_->Out);
    return out.isNull() ? QStringLiteral("0") : out.text();
}

// A new entry of the group, its header made of the row's dish values.
ReadEntry MenuReader::entry(const QString& group)
{
    ReadEntry e;
    e.lines.reserve(int(lastLines_));
    e.content = EntryContent(lastBytes_);
    clsProds& h = e.header;
    h.FullName = get(at_->NameBl).text();
    h.ShortName = h.FullName;
    if (fields_.himSostav) {
        const Field& nutrition = get(at_->himSostav);
        if (!nutrition.isNull())
            h.Kod = nutrition.text();
    }
    e.output = outputText();
    h.out = e.output;
    h.SV = get(at_->Kol).number();
    const Field code = fields_.Code_Dish ? get(at_->Code_Dish) : Field(MenuCol::Code_Dish, {});
    h.ID_Price = code.isNull() ? QStringLiteral("0") : code.text();
    h.ID_Prod = group;
    if (fields_.reestrKod) {
        const Field& registerCode = get(at_->reestrKod);
        if (!registerCode.isNull())
            e.registerCode = registerCode.whole();
    }
    return e;
}

void MenuReader::addLine(ReadEntry& entry)
{
    clsProds& l = entry.lines.addFrom(lineBlocks_);
    const QVariant kod = rows_->value(at_->KodProd);
    l.Kod = !kod.isValid() || kod.isNull() ? QVariant(0) : kod;
    l.FullName = rows_->text(at_->FN);
    l.ShortName = rows_->text(at_->SN);
    l.Brutto = rows_->number(at_->Brutto);
    l.Netto = rows_->number(at_->Netto);
    l.NameND = entry.header.FullName;
    l.out = entry.output;
    l.ID = entry.header.ID_Prod;
    l.En = rows_->number(at_->Price);
    l.ID_Price = shown(fields_.dataSost, at_->dataSost, Shown::Date);
    l.ID_Prod = shown(fields_.dataUtv, at_->dataUtv, Shown::Date);
    l.Num_In_Base = shown(fields_.kodKalk, at_->kodKalk, Shown::Text);
    l.Num_Norm = shown(fields_.kodKarty, at_->kodKarty, Shown::Text);
    if (entry.registerCode)
        l.ID_MB = *entry.registerCode;
    entry.content.add(l);
}

// Appends the entries read for a variant to variant v, groups one after
// another; their lines' kept bytes to `contents`, when given.
void addEntries(WorkingMenu& menu, int v, VariantRows& read, std::vector<EntryContent>* contents = nullptr)
{
    for (Group& g : read.groups) {
        for (ReadEntry& e : g.entries) {
            menu.addEntry(v, std::move(e.header), std::move(e.lines));
            if (contents)
                contents->push_back(std::move(e.content));
        }
    }
}

// The text of one field in every record of the query's result; empty when
// the query fails (after its box).
QStringList fieldTexts(const QString& sql, const QVariantList& values, const QString& field)
{
    Select_Base(Calc_Base);
    QStringList texts;
    if (!Exec_SQL(sql, values))
        return texts;
    const qint32 n = Rec_Count();
    for (qint32 i = 1; i <= n; ++i) {
        if (i > 1)
            Rec_Next();
        texts << Get_Field(field).text();
    }
    return texts;
}

} // namespace

QStringList Load_Menu_Dates()
{
    return fieldTexts(QStringLiteral("SELECT DISTINCT %1, %2 FROM %3 ORDER BY %1")
                          .arg(sqlName(MenuCol::Date), sqlName(MenuCol::ID_Real), menuTableName()),
                      {}, MenuCol::Date);
}

QStringList MenuReadNames(const QDate& datDate, qint64 lngKodReal)
{
    // min() makes the bare column come from the first stored row of each name.
    const QString sql =
        QStringLiteral("SELECT %1, min(%2) FROM %3 WHERE %4 = ? AND %5 = ? AND %1 IS NOT NULL "
                       "GROUP BY %1 COLLATE %6 ORDER BY min(%2)")
            .arg(sqlName(MenuCol::NameMenu), sqlName(MenuCol::ID), menuTableName(),
                 sqlName(MenuCol::Date), sqlName(MenuCol::ID_Real), kNameCollation);
    return fieldTexts(sql, {menuDateText(datDate), lngKodReal}, MenuCol::NameMenu);
}

void ReadMenuFromBase(WorkingMenu& menu, const QDate& datDate, qint64 lngKodReal,
                      const QString& strName)
{
    const qint32 v = GetIDMenuGromName(menu.arrMenuNames_, strName);
    if (v < 1 || v > menu.variantCount())
        return;
    std::vector<VariantRows> read;
    try {
        ReadingScope reading;
        read = MenuReader(datDate, lngKodReal, {strName}, MenuReader::Rows::OfTheName, tableFields()).read();
    } catch (const Unread&) {
        return;
    }
    addEntries(menu, v, read.front());
}

std::optional<QDate> storedMenuDate(const QString& text)
{
    const QDateTime d = parseDateText(text);
    if (!d.isValid()) {
        msgBox(QStringLiteral("Неверная дата меню: ") + text, MsgButtons::Ok, MsgIcon::None,
               QStringLiteral("Меню"));
        return std::nullopt;
    }
    return d.date();
}

bool loadStoredMenu(WorkingMenu& menu, const QDate& date, qint64 point, QStringList& names)
{
    std::vector<VariantRows> variants;
    std::optional<MenuReader> reader;
    try {
        ReadingScope reading;
        reader.emplace(date, point, QStringList(), MenuReader::Rows::OfTheDay, tableFields());
        variants = reader->read();
        names = reader->names();
    } catch (const Unread&) {
        // A row that cannot be read leaves the names of what is stored.
        names = reader && reader->rowsRead() ? MenuReadNames(date, point) : QStringList();
    }
    if (names.isEmpty() || variants.empty()) {
        if (names.isEmpty())
            names = QStringList{QString()};
        return false;
    }
    // The menu dropped goes once the new one is in place: its records are not
    // freed between the reads and the records made of them.
    const auto dropped = std::pair(std::move(menu.arrRation_), std::move(menu.arrBludo_));
    menu.setVariants(names);
    std::vector<EntryContent> contents;
    for (size_t i = 0; i < variants.size(); ++i)
        addEntries(menu, int(i) + 1, variants[i], &contents);
    menu.markKeptWith(std::move(contents));
    return true;
}
