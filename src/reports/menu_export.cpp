#include "reports/menu_export.h"

#include "common/err_box.h"
#include "common/numbers.h"
#include "common/tree_keys.h"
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

namespace {

const QString kModule = QStringLiteral("frmMenu");
const QString kProcedure = QStringLiteral("Preview_Menu");

// A whole-number switch of section Calc; its default when not whole.
int calcSwitch(const char16_t* key)
{
    const auto v = parseNumber(readSetting(Reg::Calc, key));
    if (v && *v == std::floor(*v) && std::abs(*v) < 2147483648.0)
        return int(*v);
    return toWhole(QString::fromUtf16(catalogueDefault(Reg::Calc, key)));
}

struct Group {
    QString name;
    int count = 0;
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
        showHs_ = calcSwitch(u"bShowHSMenu");
        showGroups_ = calcSwitch(u"bShowGroupMenu");
        pattern_ = pricePattern();
        Start_Excel();
        for (int i = 1; i <= menu_.arrMenuNames.variants(); ++i) {
            if (!templateFailed_)
                variant(i);
        }
        static_cast<void>(objExcel().Show()); // a failed save has shown its box; nothing follows
    }

private:
    // RoundPriceMenu; one it cannot read is told once and the default is used.
    static QString pricePattern()
    {
        const QString pattern = readSetting(Reg::Calc, u"RoundPriceMenu");
        if (formatByPattern(0, pattern))
            return pattern;
        Bad_Setting_Box({QStringLiteral("RoundPriceMenu"), pattern});
        return QString::fromUtf16(catalogueDefault(Reg::Calc, u"RoundPriceMenu"));
    }

    void checkMap() const
    {
        const std::pair<const char16_t*, int> values[] = {
            {u"ПерваяСтрока", map_.firstRow}, {u"ПерваяКолонка", map_.firstColumn},
            {u"КолонкаИмя", map_.nameColumn}, {u"КолонкаВыход", map_.outColumn},
            {u"КолонкаЦена", map_.priceColumn}};
        for (const auto& [key, value] : values) {
            const int limit = key == std::u16string_view(u"ПерваяСтрока") ? kMaxRow : kMaxColumn;
            if (value < 1 || value > limit)
                throw BadSetting{QString::fromUtf16(key), QString::number(value)};
        }
    }

    // The group of an entry: the ID of its first product line.
    QString groupOf(const clsProds& header)
    {
        const colBludo* lines = Entry_Lines(menu_, Entry_Number(header));
        return lines ? lines->Item(1)->clsProds().ID : QString();
    }

    Workbook* openTemplate()
    {
        const QString path = Template_Path(kMenuTemplateFile);
        if (!QFileInfo(path).isFile()) {
            Err_Box(QStringLiteral("Нет шаблона меню"), kModule, kProcedure, 0);
            templateFailed_ = true;
            return nullptr;
        }
        try {
            return &objExcel().Open(path);
        } catch (const WorkbookError& e) {
            Err_Box(QStringLiteral("Не удалось открыть шаблон: ") + e.reason(), kModule, kProcedure, 0);
            templateFailed_ = true;
            return nullptr;
        }
    }

    void variant(int i)
    {
        const QString key = QStringLiteral("mmn") + Str4(i);
        if (!only_.isEmpty() && only_ != key)
            return;
        colBludo* headers = Variant_Headers(menu_, i);
        if (!tree_.hasChildren(key) || !headers || headers->Count() == 0)
            return;
        Workbook* book = openTemplate();
        if (!book)
            return;
        int row = map_.firstRow;
        book->setText({5, 1}, date_.toString(QStringLiteral("dd.MM.yyyy")));

        std::vector<Group> groups;
        for (const auto& item : *headers) {
            const QString g = groupOf(item->clsProds());
            if (g.isEmpty())
                continue;
            auto it = std::find_if(groups.begin(), groups.end(), [&](const Group& x) { return x.name == g; });
            if (it == groups.end())
                groups.push_back({g, 1});
            else
                ++it->count;
        }
        for (const Group& group : groups) {
            if (showGroups_ != 0) {
                book->setText({row, map_.nameColumn}, group.name);
                book->setBold({row, map_.nameColumn}, map_.boldGroups);
                ++row;
            }
            int j = 0;
            for (const auto& item : *headers) {
                ++j;
                if (groupOf(item->clsProds()) == group.name)
                    dish(*book, row, item->clsProds(), group.count, j);
            }
        }
    }

    void dish(Workbook& book, int& row, const clsProds& header, int count, int j)
    {
        book.setFormula({row, map_.firstColumn},
                        QStringLiteral("=\"%1/%2\"").arg(count).arg(j));
        book.setText({row, map_.nameColumn}, header.FullName);
        book.setText({row, map_.outColumn}, header.out);
        const double price = Calc_Price_Bludo(menu_, Entry_Number(header), header.SV);
        const auto rub = parseNumber(readSetting(Reg::Calc, u"bShowRUB"));
        book.setText({row, map_.priceColumn}, rub && *rub == 1 ? Rub_Kop(price) : formatByPattern(price, pattern_).value_or(QString()));
        ++row;
        const QString hs = Kod_Text(header);
        if (showHs_ != 0 && !hs.isEmpty()) {
            const CellRef cell{row, map_.nameColumn};
            book.setText(cell, hs);
            book.setFontSize(cell, book.fontSize(cell) - 2);
            book.setItalic(cell, true);
            ++row;
        }
    }

    WorkingMenu& menu_;
    const MenuTreeKeys& tree_;
    QDate date_;
    QString only_;
    MenuTemplate map_;
    int showHs_ = 0;
    int showGroups_ = 1;
    QString pattern_;
    bool templateFailed_ = false;
};

} // namespace

void Preview_Menu(WorkingMenu& menu, const MenuTreeKeys& tree, const QDate& date, const QString& sKeyMenu)
{
    try {
        MenuExport(menu, tree, date, sKeyMenu).run();
    } catch (const BadSetting& bad) {
        Bad_Setting_Box(bad);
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
    if (isBl(selectedKey))
        key = tree.parentOf(tree.parentOf(selectedKey));
    else if (isSMenu(selectedKey))
        key = tree.parentOf(selectedKey);
    else if (isMMenu(selectedKey))
        key = selectedKey;
    if (!key.isEmpty())
        Preview_Menu(menu, tree, date, key);
}
