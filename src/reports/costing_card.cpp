/*
 * Fills costing cards from a template workbook and maps menu tree keys to the dish entries a
 * command covers. Calc_Prev and Calc_Prev_All start a fresh session, collect CardCall records and
 * hand them to runCards, which checks them before Preview_Calc writes the first. Preview_Calc
 * settles the date, opens the template and drives CardWriter, where products must precede totals
 * because totals continues from the running sum it leaves. A BadSetting thrown on the way is
 * caught in the two commands and ends them with a box.
 */
#include "reports/costing_card.h"

#include "common/base_func.h"
#include "common/err_box.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/tree_keys.h"
#include "config/configuration.h"
#include "config/settings_catalogue.h"
#include "data/connection_layer.h"
#include "data/field_values.h"
#include "menu/menu_node_keys.h"
#include "menu/working_menu.h"
#include "reports/borders.h"
#include "reports/card_settings.h"
#include "reports/excel_session.h"
#include "reports/menu_entries.h"
#include "reports/report_settings.h"

#include <QFileInfo>

#include <cmath>
#include <vector>

namespace {

const QString kModule = QStringLiteral("frmMenu");
const QString kProcedure = QStringLiteral("Preview_Calc");

void noEntryBox()
{
    Err_Box(QStringLiteral("Рецептура не обнаружена в массиве!"), QString(), QString(), 0);
}

// "12.03.2005" from a stored date text; an unreadable text stays as it is.
QString stampText(const QString& text)
{
    if (text.isEmpty())
        return text;
    const QDateTime d = parseDateText(text);
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : text;
}

class CardWriter {
public:
    CardWriter(const colBludo& lines, const CardSettings& s, double vat, Workbook& book)
        : lines_(lines), s_(s), vat_(vat), book_(book), line1_(lines.Item(1)->clsProds())
    {
    }

    void header(const QDate& date, const QString& sNumRaskl)
    {
        book_.setText(s_.sNameCard, line1_.NameND);
        // With day, month and year mapped to one cell the whole date goes there, as the separate
        // writes would overwrite each other.
        if (s_.sDay == s_.sMonth && s_.sMonth == s_.sYear) {
            book_.setText(s_.sDay, date.toString(QStringLiteral("dd.MM.yyyy")));
        } else {
            book_.setText(s_.sDay, date.toString(QStringLiteral("dd")));
            book_.setText(s_.sMonth, Month_Name(date.month(), true));
            book_.setText(s_.sYear, date.toString(QStringLiteral("yyyy")) + QStringLiteral(" г."));
        }
        book_.setText(s_.sTitleCard, readSetting(settings::sTitle));
        book_.setText(s_.sDateStamp, stampText(line1_.ID_Prod));
        // A shared cell gets both numbers joined: 15 and 3 give 15/3.
        if (s_.sNumCard == s_.sNumCalc) {
            book_.setText(s_.sNumCard, line1_.Num_Norm + u'/' + line1_.Num_In_Base);
        } else {
            book_.setText(s_.sNumCard, line1_.Num_Norm);
            book_.setText(s_.sNumCalc, line1_.Num_In_Base);
        }
        // An empty name skips the write, so the template's own content stays in the cell.
        const QString pop = readSetting(settings::Name_Pop);
        if (!pop.isEmpty())
            book_.setText(s_.sNamePOP, pop);
        const QString org = readSetting(settings::Name_Org);
        if (!org.isEmpty())
            book_.setText(s_.sNameOrg, org);
        book_.setText(s_.sRask, sNumRaskl);
    }

    void products()
    {
        total_ = s_.dSumm;
        for (int i = 1; i <= lines_.Count(); ++i) {
            const clsProds& line = lines_.Item(i)->clsProds();
            const int r = s_.lFSTr + i;
            book_.setNumber({r, s_.lNum}, i);
            book_.setText({r, s_.lName}, line.FullName);
            // The factor divides the norm and multiplies the price, so it cancels out in the sum.
            // Brutto 0.2, En 10 and factor 2 give norm 10, price 100 and sum 1000.
            book_.setNumber({r, s_.lNorm}, line.Brutto * 100 / s_.dKoefPrice);
            // Without a Brutto there is no price to derive, so the cell is cleared instead of
            // dividing by zero.
            if (line.Brutto != 0)
                book_.setNumber({r, s_.lPrice}, line.En / line.Brutto * s_.dKoefPrice);
            else
                book_.setText({r, s_.lPrice}, QString());
            recalculate({r, s_.lPrice});
            book_.setNumber({r, s_.lSumm}, line.En * 100);
            total_ += line.En;
        }
    }

    // The border functions work on the active workbook's selection, so the block is selected
    // first, and book_ must be the workbook opened last.
    void frame()
    {
        const int n = lines_.Count();
        const QString address = cellAddress({s_.lFSTr + 1, s_.lNum}, true) + u':'
                                + cellAddress({s_.lFSTr + n, s_.lSumm}, true);
        book_.select(*parseCellRange(address));
        Border_Box();
        Border_Inside();
    }

    // total_ arrives as the cost of one portion and becomes the selling price step by step. A sum
    // of 50 with 20 percent markup and 10 percent VAT gives rows of 5000, 1000, 60 and 66: the
    // first two are for 100 portions, the others for one.
    void totals(double dDopNac)
    {
        row_ = s_.lFSTr + lines_.Count() + 1;
        totalRow(readSetting(settings::summ100bl), total_ * 100);
        if (dDopNac != 0) {
            totalRow(readSetting(settings::Nac) + QStringLiteral(" (") + formatNumber(dDopNac, u"#.##")
                         + QStringLiteral("%):"),
                     total_ * 100 * dDopNac / 100);
            total_ = (dDopNac + 100) * total_ / 100;
        }
        totalRow(readSetting(settings::sale1bl), total_);
        if (vat_ != 0) {
            total_ = (vat_ + 100) * total_ / 100;
            totalRow(QStringLiteral("Цена с НДС"), total_);
        }
        const CellRef caption{row_, s_.lNum};
        book_.setText(caption, readSetting(settings::out));
        book_.setBold(caption, true);
        const CellRef out{row_, s_.lNorm};
        // A copy, because replace changes the string in place. The formula yields a text, so an
        // output such as 100/5 is not turned into a number or date; doubled quotes keep a quote in
        // the text from ending the formula's string.
        QString text = line1_.out;
        book_.setFormula(out, QStringLiteral("=\"") + text.replace(u'"', QStringLiteral("\"\"")) + u'"');
        book_.setBold(out, true);
        // Leaves one empty row between the output and the signature lines.
        row_ += 2;
        int r = row_;
        for (const Setting<QString>* title : {&settings::ZavTit, &settings::EconTit, &settings::DirTit}) {
            const CellRef cell{r++, s_.lName};
            book_.setText(cell, readSetting(*title));
            book_.setBold(cell, true);
            book_.setItalic(cell, true);
        }
    }

private:
    // Moves row_ down after writing, so successive calls stack; totals sets row_ before the first
    // one.
    void totalRow(const QString& caption, double amount)
    {
        const CellRef left{row_, s_.lNum};
        const CellRef right{row_, s_.lSumm};
        book_.setText(left, caption);
        book_.setBold(left, true);
        book_.setNumber(right, amount);
        book_.setBold(right, true);
        ++row_;
    }

    // The price to the unit of lCodeReCalc, when asked and the unit found once.
    void recalculate(CellRef price)
    {
        const int unit = cardRecalcUnit();
        if (unit == 0)
            return;
        Select_Base(Calc_Base);
        execSqlOrStop(QStringLiteral(R"(SELECT * FROM %1 WHERE "ID" = ?)").arg(sqlName(config().EDI_Table)),
                      {unit});
        if (Rec_Count() != 1)
            return;
        // The price is read back from the sheet, so products must write it first. A cell cleared
        // for a zero Brutto holds no number and is left alone.
        const CellContent current = book_.cell(price);
        if (current.kind != CellKind::Number)
            return;
        double koef = 0;
        try {
            koef = Get_Field(QStringLiteral("Koef")).number();
        } catch (const ConversionError&) {
            return;
        }
        const double recalculated = current.number / koef * s_.dKoefPrice;
        // A zero Koef or a result that is not finite leaves the price as products wrote it.
        if (koef != 0 && std::isfinite(recalculated))
            book_.setNumber(price, recalculated);
    }

    const colBludo& lines_;
    const CardSettings& s_;
    double vat_;
    Workbook& book_;
    const clsProds& line1_;
    // The cost of one portion after products; totals then raises it by markup and VAT.
    double total_ = 0;
    int row_ = 0;
};

// The dish headers of the variant a key's first number names.
colBludo* headersOfKey(WorkingMenu& menu, const QString& key)
{
    // A key without a readable number counts as no variant, so callers test only for nullptr.
    try {
        return variantHeaders(menu, Key_First_Num(key));
    } catch (const ConversionError&) {
        return nullptr;
    }
}

} // namespace

namespace {

// One card a command writes.
struct CardCall {
    int k;
    double dDopNac;
    QString sNumRaskl;
};

// Every card checked against the settings before the first is written; then
// written in order until one stops the command.
void runCards(WorkingMenu& menu, const std::vector<CardCall>& calls, const QDate& date)
{
    // An entry without lines is passed over here, since Preview_Calc reports it with its own box.
    // A bad value throws out of this loop before the command has opened a workbook.
    for (const CardCall& call : calls) {
        if (const colBludo* lines = entryLines(menu, call.k))
            checkCardFits(readCardSettings(), *lines, call.dDopNac, cardVat());
    }
    for (const CardCall& call : calls) {
        // A missing template or an entry without lines still returns true, so the remaining cards
        // are tried.
        if (!Preview_Calc(menu, call.k, date, call.dDopNac, call.sNumRaskl))
            return;
    }
}

} // namespace

bool Preview_Calc(WorkingMenu& menu, int lngBl, const QDate& datDate, double dDopNac, const QString& sNumRaskl)
{
    const CardSettings settings = readCardSettings();
    const QString path = templatePath(kCardTemplateFile);
    if (!QFileInfo(path).isFile()) {
        Err_Box(QStringLiteral("Нет шаблона калькуляции"), kModule, kProcedure, 0);
        return true;
    }
    const colBludo* lines = entryLines(menu, lngBl);
    if (!lines) {
        noEntryBox();
        return true;
    }
    const clsProds& line1 = lines->Item(1)->clsProds();
    QDate date = datDate;
    // In a product line ID_Price is read as a date text; an unreadable one falls back to datDate
    // just as an empty one does.
    if (!line1.ID_Price.isEmpty()) {
        const QDateTime first = parseDateText(line1.ID_Price);
        if (first.isValid())
            date = first.date();
    }
    const double vat = cardVat();
    // Repeats the check of runCards so that a direct call is covered too, and before Open, so a
    // card that does not fit adds no workbook to the session.
    checkCardFits(settings, *lines, dDopNac, vat);
    Workbook* book = nullptr;
    try {
        book = &objExcel().Open(path);
    } catch (const WorkbookError& e) {
        templateErrorBox(path, e, kModule, kProcedure);
        return true;
    }
    CardWriter card(*lines, settings, vat, *book);
    card.header(date, sNumRaskl);
    card.products();
    card.frame();
    card.totals(dDopNac);
    // Saves and opens this card at once. Earlier cards of the session are already marked saved and
    // opened, so they are not handled twice.
    return objExcel().show();
}

void Calc_Prev(WorkingMenu& menu, const QString& selectedKey, const QDate& date)
{
    const UnopenedScope unopened; // the cards that did not open, told once at the end
    try {
        if (isSMenu(selectedKey)) {
            msgBox(QStringLiteral("Просмотр группы недоступен"));
        } else if (isBl(selectedKey)) {
            // Started only in the branches that make cards; a group node leaves the previous
            // session in place.
            Start_Excel();
            colBludo* headers = headersOfKey(menu, selectedKey);
            const int k = Key_Last_Num(selectedKey);
            for (int i = 1; headers && i <= headers->Count(); ++i) {
                const clsProds& h = headers->Item(i)->clsProds();
                if (entryNumber(h) == k) {
                    // In a dish header SV is passed as the extra markup and ID_Price as the recipe
                    // number, unlike the date the same field gives in a product line.
                    runCards(menu, {{k, h.SV, h.ID_Price}}, date);
                    return;
                }
            }
            noEntryBox();
        } else if (isMMenu(selectedKey)) {
            Start_Excel();
            colBludo* headers = headersOfKey(menu, selectedKey);
            std::vector<CardCall> calls;
            for (int i = 1; headers && i <= headers->Count(); ++i) {
                const clsProds& h = headers->Item(i)->clsProds();
                calls.push_back({entryNumber(h), h.SV, h.ID_Price});
            }
            runCards(menu, calls, date);
        }
    } catch (const BadSetting& bad) {
        // unopened is still alive here, so this box comes before the warning about files that did
        // not open.
        badSettingBox(bad);
    }
}

void Calc_Prev_All(WorkingMenu& menu, const MenuTreeKeys& tree, const QDate& date)
{
    const UnopenedScope unopened; // the cards that did not open, told once at the end
    try {
        Start_Excel();
        std::vector<CardCall> calls;
        for (const MenuTreeNode& node : tree.nodes()) {
            if (!isBl(node.key))
                continue;
            // The variant is two levels above a dish node, with the group between them.
            const QString variantKey = tree.parentOf(node.parentKey);
            colBludo* headers = headersOfKey(menu, variantKey);
            const int v = headers ? FIndex(variantKey) : 0;
            for (int i = 1; headers && i <= headers->Count(); ++i) {
                const clsProds& h = headers->Item(i)->clsProds();
                // A header belongs to the node when the key rebuilt from its variant and entry
                // number equals the node's key. The loop does not stop at a match, so headers
                // repeating an entry number add a card each.
                if (QStringLiteral("blu") + Str4(v) + Str4(entryNumber(h)) == node.key)
                    calls.push_back({entryNumber(h), h.SV, QString()});
            }
        }
        runCards(menu, calls, date);
    } catch (const BadSetting& bad) {
        badSettingBox(bad);
    }
}
