/*
 * Turns the menu's variants into workbooks, one for each variant with dishes, listing the dishes
 * by group with output and price. The entry points differ only in the variant key they pass to
 * MenuExport, where an empty key means no filter. A run checks the cell map, reads the switches
 * and works out the rows in memory; only then does it start a session and write, so a bad setting
 * found in a price or row count leaves no half-written workbook. Saving and opening come once, at
 * the end.
 */
#include "reports/menu_export.h"

#include "common/err_box.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "common/tree_keys.h"
#include "costing/vat_rate.h"
#include "config/configuration.h"
#include "config/settings_catalogue.h"
#include "menu/calc_price_bludo.h"
#include "menu/menu_node_keys.h"
#include "menu/working_menu.h"
#include "reports/excel_session.h"
#include "reports/menu_entries.h"
#include "reports/report_settings.h"
#include "reports/rub_kop.h"

#include <QFileInfo>

#include <cmath>
#include <optional>
#include <vector>

namespace {

const QString kModule = QStringLiteral("frmMenu");
const QString kProcedure = QStringLiteral("Preview_Menu");

// A whole-number switch of section Calc; its default when not whole.
int calcSwitch(const Setting<int>& s)
{
    return readSetting(s).value_or(s.defaultValue);
}

// A product group within one variant; count is the first number in the marks of its dishes.
struct Group {
    QString name;
    int count = 0;
};

// One row of a variant's sheet, worked out before anything is written.
struct MenuRow {
    enum class Kind { Group, Dish, Nutrition } kind;
    QString name;
    QString mark; // a dish's formula text
    QString out;
    QString price;
};

struct VariantSheet {
    std::vector<MenuRow> rows;
};

class MenuExport {
public:
    MenuExport(WorkingMenu& menu, const MenuTreeKeys& tree, const QDate& date, const QString& only)
        : menu_(menu), tree_(tree), date_(date), only_(only), map_(config().Menu_Template)
    {
    }

    void run()
    {
        checkMap();
        showHs_ = calcSwitch(settings::bShowHSMenu);
        showGroups_ = calcSwitch(settings::bShowGroupMenu);
        pattern_ = pricePattern();
        vat_ = vatRate().value_or(0);
        // read once: nothing can change it while the export runs
        roubles_ = readSetting(settings::bShowRUB) == 1;
        std::vector<VariantSheet> sheets;
        for (int i = 1; i <= menu_.arrMenuNames_.variants(); ++i) {
            if (auto sheet = variant(i))
                sheets.push_back(std::move(*sheet));
        }
        // Must stay before Start_Excel, which discards the previous session: a failed check then
        // leaves that session as it was.
        checkRows(sheets);
        Start_Excel();
        for (const VariantSheet& sheet : sheets) {
            // Stops at the first template failure, but sheets written before it are still saved
            // and opened by show.
            if (!write(sheet))
                break;
        }
        static_cast<void>(objExcel().show()); // a failed save has shown its box; nothing follows
    }

private:
    // RoundPriceMenu; one it cannot read is told once and the default is used.
    static QString pricePattern()
    {
        const QString pattern = readSetting(settings::RoundPriceMenu);
        // Formatting 0 serves as the trial: a pattern that gives a text is accepted.
        if (formatByPattern(0, pattern))
            return pattern;
        // Shown, not thrown, so the export goes on with the default pattern.
        badSettingBox({settingName(settings::RoundPriceMenu), pattern});
        return defaultText(settings::RoundPriceMenu);
    }

    void checkMap() const
    {
        using namespace settings;
        // Pairs a setting with its value, so that a number out of range is reported under the name
        // the user has to correct.
        const std::pair<const Setting<int>*, int> values[] = {
            {&ПерваяСтрока, map_.firstRow}, {&ПерваяКолонка, map_.firstColumn},
            {&КолонкаИмя, map_.nameColumn}, {&КолонкаВыход, map_.outColumn},
            {&КолонкаЦена, map_.priceColumn}};
        for (const auto& [setting, value] : values) {
            // Comparing addresses picks out the one row setting; the others are columns and have
            // the column limit.
            const int limit = setting == &ПерваяСтрока ? kMaxRow : kMaxColumn;
            if (value < 1 || value > limit)
                throw BadSetting{settingName(*setting), QString::number(value)};
        }
    }

    // Every row of every sheet inside the sheet.
    void checkRows(const std::vector<VariantSheet>& sheets) const
    {
        for (const VariantSheet& sheet : sheets) {
            // The first row counts as one of the rows, hence the minus 1: first row 10 with 5 rows
            // ends in row 14. The 64-bit sum cannot overflow for a large first row.
            if (qint64(map_.firstRow) + qint64(sheet.rows.size()) - 1 > kMaxRow)
                throw BadSetting{settingName(settings::ПерваяСтрока), QString::number(map_.firstRow)};
        }
    }

    // The group of an entry: the ID of its first product line.
    QString groupOf(const clsProds& header)
    {
        const colBludo* lines = entryLines(menu_, entryNumber(header));
        // An empty result, from an entry without lines or from an empty ID, keeps the dish off the
        // sheet.
        return lines ? lines->Item(1)->clsProds().ID : QString();
    }

    // Both template failures show their box here, so the caller only has to test for nullptr.
    Workbook* openTemplate()
    {
        const QString path = templatePath(kMenuTemplateFile);
        if (!QFileInfo(path).isFile()) {
            Err_Box(QStringLiteral("Нет шаблона меню"), kModule, kProcedure, 0);
            return nullptr;
        }
        try {
            return &objExcel().Open(path);
        } catch (const WorkbookError& e) {
            templateErrorBox(path, e, kModule, kProcedure);
            return nullptr;
        }
    }

    // The rows of variant i, or nothing when it gives no workbook.
    std::optional<VariantSheet> variant(int i)
    {
        const QString key = QStringLiteral("mmn") + Str4(i);
        // The key is built in the form of the tree's variant keys, so it serves both this filter
        // and the child lookup below.
        if (!only_.isEmpty() && only_ != key)
            return std::nullopt;
        colBludo* headers = variantHeaders(menu_, i);
        if (!tree_.hasChildren(key) || !headers || headers->Count() == 0)
            return std::nullopt;

        // Runs parallel to the headers. A dish without a group still gets its empty place, or the
        // index j below would point at the wrong dish.
        std::vector<QString> groupOfEntry;
        // Groups keep the order of their first dish, which becomes their order on the sheet.
        // Headers of groups A, B, A give A with count 2, then B with count 1.
        std::vector<Group> groups;
        for (const auto& item : *headers) {
            const QString g = groupOf(item->clsProds());
            groupOfEntry.push_back(g);
            if (g.isEmpty())
                continue;
            auto it = std::find_if(groups.begin(), groups.end(), [&](const Group& x) { return x.name == g; });
            if (it == groups.end())
                groups.push_back({g, 1});
            else
                ++it->count;
        }
        VariantSheet sheet;
        for (const Group& group : groups) {
            if (showGroups_ != 0)
                sheet.rows.push_back({MenuRow::Kind::Group, group.name, {}, {}, {}});
            int j = 0;
            for (const auto& item : *headers) {
                // j is raised for skipped dishes too, so dish gets the 1-based position among the
                // variant's headers, not within the group. Headers A, B, A give the marks 2/1 and
                // 2/3 under A, and 1/2 under B.
                if (groupOfEntry[std::size_t(j++)] == group.name)
                    dish(sheet, item->clsProds(), group.count, j);
            }
        }
        return sheet;
    }

    void dish(VariantSheet& sheet, const clsProds& header, int count, int j)
    {
        const double price = priceOf(header);
        // The mark is a formula yielding a quoted text, so 2/1 is shown as it stands and not taken
        // for a date or a division. The price is stored as text as well, already in its final
        // form.
        sheet.rows.push_back({MenuRow::Kind::Dish, header.FullName, QStringLiteral("=\"%1/%2\"").arg(count).arg(j),
                              header.out, roubles_ ? Rub_Kop(price) : formatByPattern(price, pattern_).value_or(QString())});
        // Pushed right after its dish, as the position in the list is the only link between the
        // two rows.
        const QString hs = kodText(header);
        if (showHs_ != 0 && !hs.isEmpty())
            sheet.rows.push_back({MenuRow::Kind::Nutrition, hs, {}, {}, {}});
    }

    // The dish's price; BadSetting dNDS when only the VAT takes it past the range.
    double priceOf(const clsProds& header)
    {
        // On overflow the price is worked out again with VAT 0. If that throws too, its
        // OverflowError goes up; if it succeeds, the VAT alone is the cause and its setting is
        // reported.
        try {
            return Calc_Price_Bludo(menu_, entryNumber(header), header.SV, vat_);
        } catch (const OverflowError&) {
            if (vat_ == 0)
                throw;
            // past the range without VAT too: the lines' own overflow
            static_cast<void>(Calc_Price_Bludo(menu_, entryNumber(header), header.SV, 0));
            throw BadSetting{settingName(settings::dNDS), settingText(settings::dNDS)};
        }
    }

    // False when the template could not be opened: the command writes no more.
    bool write(const VariantSheet& sheet)
    {
        Workbook* book = openTemplate();
        if (!book)
            return false;
        // The date has a fixed place, row 5 of column 1, which the template map does not move.
        book->setText({5, 1}, date_.toString(QStringLiteral("dd.MM.yyyy")));
        int row = map_.firstRow;
        for (const MenuRow& r : sheet.rows) {
            // One sheet row per MenuRow, whatever its kind; checkRows relies on this when it works
            // out the last row.
            const CellRef name{row++, map_.nameColumn};
            if (r.kind == MenuRow::Kind::Dish)
                book->setFormula({name.row, map_.firstColumn}, r.mark);
            book->setText(name, r.name);
            if (r.kind == MenuRow::Kind::Group) {
                book->setBold(name, map_.boldGroups);
            } else if (r.kind == MenuRow::Kind::Dish) {
                book->setText({name.row, map_.outColumn}, r.out);
                book->setText({name.row, map_.priceColumn}, r.price);
            } else {
                // Relative to the size the cell already has: 12 becomes 10.
                book->setFontSize(name, book->fontSize(name) - 2);
                book->setItalic(name, true);
            }
        }
        return true;
    }

    WorkingMenu& menu_;
    const MenuTreeKeys& tree_;
    QDate date_;
    // The key of the one variant to export; empty lets every variant through.
    QString only_;
    // Taken once at construction, so write uses the same values that checkMap tested.
    MenuTemplate map_;
    int showHs_ = 0;
    int showGroups_ = 1;
    QString pattern_;
    double vat_ = 0;
    bool roubles_ = false;
};

} // namespace

void Preview_Menu(WorkingMenu& menu, const MenuTreeKeys& tree, const QDate& date, const QString& sKeyMenu)
{
    try {
        MenuExport(menu, tree, date, sKeyMenu).run();
    } catch (const BadSetting& bad) {
        badSettingBox(bad);
    }
}

void Preview_All_Menu(WorkingMenu& menu, const MenuTreeKeys& tree, const QDate& date)
{
    Preview_Menu(menu, tree, date, QString());
}

void Preview_Select_Menu(WorkingMenu& menu, const MenuTreeKeys& tree, const QString& selectedKey,
                         const QDate& date)
{
    QString key;
    // Climbs from the selected node to its variant: two levels from a dish, one from a group.
    // Another kind of node leaves the key empty.
    if (isBl(selectedKey))
        key = tree.parentOf(tree.parentOf(selectedKey));
    else if (isSMenu(selectedKey))
        key = tree.parentOf(selectedKey);
    else if (isMMenu(selectedKey))
        key = selectedKey;
    // An empty key must not go on, because Preview_Menu would take it as a request for the whole
    // menu.
    if (!key.isEmpty())
        Preview_Menu(menu, tree, date, key);
}
