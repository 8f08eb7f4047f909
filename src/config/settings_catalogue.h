#pragma once

#include "common/recipe_codec.h"
#include "config/setting.h"
#include "workbook/cell_ref.h"

#include <span>

// Every key the program reads through the section codes, with its type and
// the default its readers use. A default is written here and nowhere else.
namespace settings {

// start-up: folders, files and tables
inline constexpr Setting<QString> Dir_book{Reg::Data, u"Dir_book", u""}; // default: built from the program's folder
inline constexpr Setting<QString> Dir_of_Base{Reg::Data, u"Dir_of_Base", u"DB"};
inline constexpr Setting<QString> NameBlBase{Reg::Bl, u"NameBlBase", u"bl_base.mdb"};
inline constexpr Setting<QString> Shablon_Folder{Reg::Documents, u"Shablon_Folder", u"Шаблоны"};
inline constexpr Setting<QString> Table_Bl_Bases{Reg::Bl, u"Table_Bl_Bases", u"Base_ID"};
inline constexpr Setting<QString> NameBase{Reg::Calc, u"NameBase", u"db101.mdb"};
inline constexpr Setting<QString> Table_Client{Reg::Calc, u"Table_Client", u"dt101"};
inline constexpr Setting<QString> dbProd{Reg::Prod, u"dbProd", u"db011.MDB"};
inline constexpr Setting<QString> tbProd{Reg::Prod, u"tbProd", u"dt010"};
inline constexpr Setting<QString> tbProdCalc{Reg::Prod, u"tbProdCalc", u"dt102"};
inline constexpr Setting<QString> tbNakl{Reg::Prod, u"tbNakl", u"dt104"};
inline constexpr Setting<QString> tbMenu{Reg::Prod, u"tbMenu", u"Menu"};
inline constexpr Setting<QString> tbEDI{Reg::Prod, u"tbEDI", u"dt105"};
// every code 0–255 plus the offset stays four digits
inline constexpr Setting<int> Codec_Offset{Reg::Bl, u"Codec_Offset", kDefaultCodecOffset, 0, kMaxCodecOffset};
inline constexpr NumberedSetting Menu{Reg::Calc, u"Menu", 100};

// the cell layout of the menu export
inline constexpr Setting<int> ПерваяСтрока{Reg::MenuTemplate, u"ПерваяСтрока", 10};
inline constexpr Setting<int> ПерваяКолонка{Reg::MenuTemplate, u"ПерваяКолонка", 1};
inline constexpr Setting<int> КолонкаИмя{Reg::MenuTemplate, u"КолонкаИмя", 2};
inline constexpr Setting<int> КолонкаВыход{Reg::MenuTemplate, u"КолонкаВыход", 9};
inline constexpr Setting<int> КолонкаЦена{Reg::MenuTemplate, u"КолонкаЦена", 10};
inline constexpr Setting<bool> ВыделятьЖГруппы{Reg::MenuTemplate, u"ВыделятьЖГруппы", true, SwitchText::anyBoolean};

// processing values, pricing, VAT
inline constexpr Setting<bool> boolProcUseInBase{Reg::Calc, u"boolProcUseInBase", true, SwitchText::exact};
inline constexpr Setting<double> GlobalNac{Reg::Calc, u"GlobalNac", 0};
inline constexpr Setting<int> bNDS{Reg::Calc, u"bNDS", 0};
inline constexpr Setting<double> dNDS{Reg::Calc, u"dNDS", 18};
inline constexpr Setting<int> bReCalcPrice{Reg::Calc, u"bReCalcPrice", 0};
inline constexpr Setting<int> lCodeReCalc{Reg::Calc, u"lCodeReCalc", 0};
inline constexpr Setting<double> dKoefPrice{Reg::Calc, u"dKoefPrice", 1};

// menu and its export
inline constexpr Setting<int> bShowRUB{Reg::Calc, u"bShowRUB", 0};
inline constexpr Setting<int> bShowGroupMenu{Reg::Calc, u"bShowGroupMenu", 1};
inline constexpr Setting<int> bShowHSMenu{Reg::Calc, u"bShowHSMenu", 0};
inline constexpr Setting<QString> RoundPriceMenu{Reg::Calc, u"RoundPriceMenu", u"0.00"};

// captions of the costing card and of the preliminary costing
inline constexpr Setting<QString> summ100bl{Reg::Calc, u"summ100bl", u"Общая стоимость сырьевого набора на 100 блюд"};
inline constexpr Setting<QString> sale1bl{Reg::Calc, u"sale1bl", u"Продажная цена одного блюда"};
inline constexpr Setting<QString> out{Reg::Calc, u"out", u"Выход в готовом виде"};
inline constexpr Setting<QString> ZavTit{Reg::Calc, u"ZavTit", u"Зав. производством"};
inline constexpr Setting<QString> EconTit{Reg::Calc, u"EconTit", u"Экономист по ценам"};
inline constexpr Setting<QString> DirTit{Reg::Calc, u"DirTit", u"УТВЕРЖДАЮ: Директор"};
inline constexpr Setting<QString> Nac{Reg::Calc, u"Nac", u"Наценка"};
inline constexpr Setting<QString> sTitle{Reg::Calc, u"sTitle", u"КАЛЬКУЛЯЦИОННАЯ КАРТОЧКА № "};

// cells of the costing-card template
inline constexpr Setting<QString> sNameOrg{Reg::Calc, u"sNameOrg", u"D1"};
inline constexpr Setting<QString> sNamePOP{Reg::Calc, u"sNamePOP", u"D2"};
inline constexpr Setting<QString> sNameCard{Reg::Calc, u"sNameCard", u"F4"};
inline constexpr Setting<QString> sTitleCard{Reg::Calc, u"sTitleCard", u"A3"};
inline constexpr Setting<QString> sDay{Reg::Calc, u"sDay", u"C5"};
inline constexpr Setting<QString> sMonth{Reg::Calc, u"sMonth", u"E5"};
inline constexpr Setting<QString> sYear{Reg::Calc, u"sYear", u"H5"};
inline constexpr Setting<QString> sRask{Reg::Calc, u"sRask", u"M4"};
inline constexpr Setting<QString> sNumCard{Reg::Calc, u"sNumCard", u"L3"};
inline constexpr Setting<QString> sNumCalc{Reg::Calc, u"sNumCalc", u"L3"};
inline constexpr Setting<QString> sDateStamp{Reg::Calc, u"sDateStamp", u"L5"};

// columns and rows of the costing-card template, within the sheet
inline constexpr Setting<int> lNum{Reg::Calc, u"lNum", 1, 1, kMaxColumn};
inline constexpr Setting<int> lName{Reg::Calc, u"lName", 2, 1, kMaxColumn};
inline constexpr Setting<int> lNorm{Reg::Calc, u"lNorm", 9, 1, kMaxColumn};
inline constexpr Setting<QString> lPrice{Reg::Calc, u"lPrice", u"J"}; // column letters
inline constexpr Setting<QString> lSumm{Reg::Calc, u"lSumm", u"L"};   // column letters
inline constexpr Setting<int> lFSTr{Reg::Calc, u"lFSTr", 7, 0, kMaxRow};
inline constexpr Setting<int> dSumm{Reg::Calc, u"dSumm", 0, -kMaxRow};

// the organisation
inline constexpr Setting<QString> Name_Org{Reg::User, u"Name_Org", u""};
inline constexpr Setting<QString> Name_Pop{Reg::User, u"Name_Pop", u""};

// the suite's look of popup menus and grid headers
inline constexpr Setting<bool> OfficeXpStyle{Reg::UserInterface, u"OfficeXpStyle", true, SwitchText::anyBoolean};
inline constexpr Setting<bool> GradientHighlight{Reg::UserInterface, u"GradientHighlight", false, SwitchText::anyBoolean};
inline constexpr Setting<bool> ButtonHighlight{Reg::UserInterface, u"ButtonHighlight", false, SwitchText::anyBoolean};
inline constexpr Setting<int> HeaderStyle{Reg::UserInterface, u"HeaderStyle", 1};

} // namespace settings

// Every catalogued key: its section and key (for Menu, the stem).
struct CatalogueKey {
    Reg section;
    const char16_t* key;
};
std::span<const CatalogueKey> settingsCatalogue();
