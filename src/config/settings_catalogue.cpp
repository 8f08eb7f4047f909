#include "config/settings_catalogue.h"

#include "common/errors.h"
#include "config/settings_store.h"

namespace {

using Reg::Calc;
using Reg::User;

constexpr CatalogueKey kCatalogue[] = {
    // start-up
    {Calc, u"NameBase", u"db101.mdb"},
    {Calc, u"Table_Client", u"dt101"},
    {Calc, u"Menu", u"", 100},
    // processing values, pricing, VAT
    {Calc, u"boolProcUseInBase", u"True"},
    {Calc, u"GlobalNac", u"0"},
    {Calc, u"bNDS", u"0"},
    {Calc, u"dNDS", u"18"},
    {Calc, u"bReCalcPrice", u"0"},
    {Calc, u"lCodeReCalc", u"0"},
    {Calc, u"dKoefPrice", u"1"},
    // menu and its export
    {Calc, u"bShowRUB", u"0"},
    {Calc, u"bShowGroupMenu", u"1"},
    {Calc, u"bShowHSMenu", u"0"},
    {Calc, u"RoundPriceMenu", u"0.00"},
    // captions of the costing card and of the preliminary costing
    {Calc, u"summ100bl", u"Общая стоимость сырьевого набора на 100 блюд"},
    {Calc, u"sale1bl", u"Продажная цена одного блюда"},
    {Calc, u"out", u"Выход в готовом виде"},
    {Calc, u"ZavTit", u"Зав. производством"},
    {Calc, u"EconTit", u"Экономист по ценам"},
    {Calc, u"DirTit", u"УТВЕРЖДАЮ: Директор"},
    {Calc, u"Nac", u"Наценка"},
    {Calc, u"sTitle", u"КАЛЬКУЛЯЦИОННАЯ КАРТОЧКА № "},
    // cells of the costing-card template
    {Calc, u"sNameOrg", u"D1"},
    {Calc, u"sNamePOP", u"D2"},
    {Calc, u"sNameCard", u"F4"},
    {Calc, u"sTitleCard", u"A3"},
    {Calc, u"sDay", u"C5"},
    {Calc, u"sMonth", u"E5"},
    {Calc, u"sYear", u"H5"},
    {Calc, u"sRask", u"M4"},
    {Calc, u"sNumCard", u"L3"},
    {Calc, u"sNumCalc", u"L3"},
    {Calc, u"sDateStamp", u"L5"},
    // columns and rows of the costing-card template
    {Calc, u"lNum", u"1"},
    {Calc, u"lName", u"2"},
    {Calc, u"lNorm", u"9"},
    {Calc, u"lPrice", u"J"},
    {Calc, u"lSumm", u"L"},
    {Calc, u"lFSTr", u"7"},
    {Calc, u"dSumm", u"0"},
    // the organisation
    {User, u"Name_Org", u""},
    {User, u"Name_Pop", u""},
};

// "Menu7" matches the numbered row "Menu" up to its count.
bool matches(const CatalogueKey& row, QStringView key)
{
    const QStringView name(row.key);
    if (row.numbered == 0)
        return key == name;
    if (!key.startsWith(name) || key.size() == name.size())
        return false;
    const QStringView digits = key.mid(name.size());
    if (digits.startsWith(u'0'))
        return false;
    bool ok = false;
    const int n = digits.toInt(&ok);
    return ok && n >= 1 && n <= row.numbered;
}

[[noreturn]] void notCatalogued(int section, QStringView key)
{
    throw AppError(5, QStringLiteral("Настройка не описана в каталоге: %1\\%2")
                          .arg(Reg_Section(section).value_or(QString::number(section)), key));
}

} // namespace

std::span<const CatalogueKey> settingsCatalogue()
{
    return kCatalogue;
}

const char16_t* catalogueDefault(int section, QStringView key)
{
    for (const CatalogueKey& row : kCatalogue)
        if (row.section == section && matches(row, key))
            return row.defaultValue;
    return nullptr;
}

QString readSetting(int section, QStringView key)
{
    const char16_t* def = catalogueDefault(section, key);
    if (!def)
        notCatalogued(section, key);
    return Get_Reg(section, key.toString(), QString::fromUtf16(def));
}

void saveCheckSetting(int section, QStringView key, bool checked)
{
    if (!catalogueDefault(section, key))
        notCatalogued(section, key);
    Save_Reg(section, key.toString(), checked ? QStringLiteral("1") : QStringLiteral("0"));
}
