#include "menu/working_menu.h"

#include "common/numbers.h"
#include "model/subscript.h"

#include <cmath>
#include <memory>
#include <utility>

namespace {

constexpr int kNameRows = 10;

std::unique_ptr<WorkingMenu>& instance()
{
    static std::unique_ptr<WorkingMenu> menu;
    return menu;
}

} // namespace

int Entry_Number(const clsProds& header)
{
    const auto n = parseNumber(header.ID);
    if (!n || *n != std::floor(*n) || *n < 1 || *n > 2147483647.0)
        return 0;
    return static_cast<int>(*n);
}

WorkingMenu::WorkingMenu()
{
    Set_Empty_Bludo();
}

void WorkingMenu::Set_Variants(const QStringList& names)
{
    const int n = static_cast<int>(names.size());
    Reset_Entries(n);
    arrMenuNames.redim(kNameRows, n);
    for (int v = 1; v <= n; ++v) {
        arrMenuNames(1, v) = names.at(v - 1);
        arrMenuNames(2, v) = QString::number(v);
    }
    Mark_Kept();
}

void WorkingMenu::Mark_Kept()
{
    kept_ = content();
}

bool WorkingMenu::Changed_Since_Kept()
{
    return !Is_Empty() && content() != kept_;
}

QString WorkingMenu::content()
{
    QStringList parts;
    const auto number = [](double d) { return QString::number(d, 'g', 17); };
    for (int v = 1; v <= arrMenuNames.variants(); ++v)
        parts << arrMenuNames(1, v);
    for (int v = 1; v <= arrRation.upper(); ++v) {
        parts << QStringLiteral("#%1").arg(v);
        for (const auto& item : arrRation[v].colBludo()) {
            const clsProds& h = item->clsProds();
            parts << h.ID << h.FullName << number(h.SV) << h.out << h.ID_Price << Kod_Text(h);
        }
    }
    for (int k = 1; k <= arrBludo.upper(); ++k) {
        parts << QStringLiteral("@%1").arg(k);
        for (const auto& item : arrBludo[k]) {
            const clsProds& l = item->clsProds();
            parts << l.Kod.toString() << number(l.En) << number(l.Brutto) << number(l.Netto) << l.ShortName
                  << l.FullName << l.ID << l.ID_Prod << l.ID_Price << QString::number(l.ID_MB) << l.Num_Norm
                  << l.Num_In_Base;
        }
    }
    return parts.join(QChar(0x1F));
}

void WorkingMenu::Reset_Entries(int variants)
{
    arrRation.redim(variants);
    Set_Empty_Bludo();
}

void WorkingMenu::Set_Empty_Bludo()
{
    arrBludo.redim(1);
}

int WorkingMenu::headerCount()
{
    int n = 0;
    for (int v = 1; v <= arrRation.upper(); ++v)
        n += arrRation[v].colBludo().Count();
    return n;
}

bool WorkingMenu::Is_Empty()
{
    if (arrBludo.upper() > 1)
        return false;
    if (arrBludo.upper() == 1 && arrBludo[1].Count() > 0)
        return false;
    return headerCount() == 0;
}

int WorkingMenu::Entry_Count()
{
    return Is_Empty() ? 0 : arrBludo.upper();
}

int WorkingMenu::Next_Entry_Number()
{
    return Is_Empty() ? 1 : arrBludo.upper() + 1;
}

int WorkingMenu::Add_Entry(int variant, Dish_Entry entry)
{
    colBludo lines;
    for (clsProds& line : entry.lines)
        lines.Add()->clsProds() = std::move(line);
    return Add_Entry(variant, std::move(entry.header), std::move(lines));
}

int WorkingMenu::Add_Entry(int variant, clsProds header, colBludo lines)
{
    if (variant < 1 || variant > arrRation.upper())
        throw SubscriptError();
    const int k = Next_Entry_Number();
    if (k == 1)
        Set_Empty_Bludo();
    else
        arrBludo.redimPreserve(k);
    header.ID = QString::number(k);
    arrRation[variant].colBludo().Add()->clsProds() = std::move(header);
    arrBludo[k] = std::move(lines);
    return k;
}

int WorkingMenu::Find_Entry(int variant, int k)
{
    if (variant < 1 || variant > arrRation.upper())
        return 0;
    const colBludo& headers = arrRation[variant].colBludo();
    for (int i = 1; i <= headers.Count(); ++i) {
        if (Entry_Number(headers.Item(i)->clsProds()) == k)
            return i;
    }
    return 0;
}

clsProds* WorkingMenu::Header(int variant, int k)
{
    const int position = Find_Entry(variant, k);
    return position == 0 ? nullptr : &arrRation[variant].colBludo().Item(position)->clsProds();
}

bool WorkingMenu::Delete_Entry(int variant, int k)
{
    const int position = Find_Entry(variant, k);
    const int n = arrBludo.upper();
    if (position == 0 || k > n)
        return false;
    arrRation[variant].colBludo().Remove(position);
    if (k == n) {
        if (k == 1)
            Set_Empty_Bludo();
        else
            arrBludo.redimPreserve(n - 1);
        return true;
    }
    for (int v = 1; v <= arrRation.upper(); ++v) {
        for (const auto& item : arrRation[v].colBludo()) {
            clsProds& header = item->clsProds();
            const int j = Entry_Number(header);
            if (j > k && j <= n)
                header.ID = QString::number(j - 1);
        }
    }
    for (int m = k; m < n; ++m)
        arrBludo[m] = std::move(arrBludo[m + 1]);
    arrBludo.redimPreserve(n - 1);
    return true;
}

WorkingMenu& Working_Menu()
{
    auto& menu = instance();
    if (!menu)
        menu = std::make_unique<WorkingMenu>();
    return *menu;
}

void resetWorkingMenu()
{
    instance().reset();
}
