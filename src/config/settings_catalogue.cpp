/*
 * Lists the catalogued settings as plain section and key pairs, without their value types, so that
 * they can be walked in one loop. The table is built at compile time and handed out as a read-only
 * view.
 */
#include "config/settings_catalogue.h"

namespace {

template <class T>
constexpr CatalogueKey entry(const Setting<T>& s)
{
    // Only the pointer to the key is copied; it points to a string literal, which lives as long as
    // the program.
    return {s.section, s.key};
}

// Kept by hand in the order of the header's constants. A new setting needs a line here as well:
// without it the setting still builds and reads, but whoever walks the catalogue does not see it.
// Menu is a numbered setting that entry does not accept, so its stem is written out and one line
// stands for Menu1 to Menu100.
constexpr CatalogueKey kCatalogue[] = {
    entry(settings::Dir_book),
    entry(settings::Dir_of_Base),
    entry(settings::NameBlBase),
    entry(settings::Shablon_Folder),
    entry(settings::Table_Bl_Bases),
    entry(settings::NameBase),
    entry(settings::Table_Client),
    entry(settings::dbProd),
    entry(settings::tbProd),
    entry(settings::tbProdCalc),
    entry(settings::tbNakl),
    entry(settings::tbMenu),
    entry(settings::tbEDI),
    entry(settings::Codec_Offset),
    {settings::Menu.section, settings::Menu.stem},
    entry(settings::ПерваяСтрока),
    entry(settings::ПерваяКолонка),
    entry(settings::КолонкаИмя),
    entry(settings::КолонкаВыход),
    entry(settings::КолонкаЦена),
    entry(settings::ВыделятьЖГруппы),
    entry(settings::boolProcUseInBase),
    entry(settings::GlobalNac),
    entry(settings::bNDS),
    entry(settings::dNDS),
    entry(settings::bReCalcPrice),
    entry(settings::lCodeReCalc),
    entry(settings::dKoefPrice),
    entry(settings::bShowRUB),
    entry(settings::bShowGroupMenu),
    entry(settings::bShowHSMenu),
    entry(settings::RoundPriceMenu),
    entry(settings::summ100bl),
    entry(settings::sale1bl),
    entry(settings::out),
    entry(settings::ZavTit),
    entry(settings::EconTit),
    entry(settings::DirTit),
    entry(settings::Nac),
    entry(settings::sTitle),
    entry(settings::sNameOrg),
    entry(settings::sNamePOP),
    entry(settings::sNameCard),
    entry(settings::sTitleCard),
    entry(settings::sDay),
    entry(settings::sMonth),
    entry(settings::sYear),
    entry(settings::sRask),
    entry(settings::sNumCard),
    entry(settings::sNumCalc),
    entry(settings::sDateStamp),
    entry(settings::lNum),
    entry(settings::lName),
    entry(settings::lNorm),
    entry(settings::lPrice),
    entry(settings::lSumm),
    entry(settings::lFSTr),
    entry(settings::dSumm),
    entry(settings::Name_Org),
    entry(settings::Name_Pop),
    entry(settings::OfficeXpStyle),
    entry(settings::GradientHighlight),
    entry(settings::ButtonHighlight),
    entry(settings::HeaderStyle),
};

} // namespace

std::span<const CatalogueKey> settingsCatalogue()
{
    // The view stays valid after the return because the table has static storage.
    return kCatalogue;
}
