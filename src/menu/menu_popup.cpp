/*
 * Holds the popup menu as a fixed list and maps a chosen item to its command. The two functions
 * are tied by position: submenu parents and five of the commands are given as item numbers, so
 * inserting or moving an item means adjusting those parent numbers and the switch together.
 */
#include "menu/menu_popup.h"

namespace {

const QString kExcel = QStringLiteral("&Excel");
const QString kWord = QStringLiteral("&Word");
const QString kToExcel = QStringLiteral("в Excel");
const QString kToWord = QStringLiteral("в Word");
const QString kExportHelp = QStringLiteral("Экспорт меню");

} // namespace

std::vector<MenuPopupItem> menuPopupItems()
{
    // The last item hangs under "SelMenu" by key and leaves its parent number 0. The price item
    // and the Word items start disabled.
    return {
        {QStringLiteral("&Сохранить"), QStringLiteral("Сохранить меню в базу"), 0, {}, {}, true},
        {QStringLiteral("&Экспорт меню"), kExportHelp, 0, {}, {}, true},
        {kExcel, kToExcel, 2, {}, {}, true},
        {kWord, kToWord, 2, {}, {}, false},
        {QStringLiteral("&Очистить"), QStringLiteral("Очистить составленное меню"), 0, {}, {}, true},
        {QStringLiteral("-"), {}, 0, {}, {}, true},
        {QStringLiteral("&Экспорт калькуляции"), kExportHelp, 0, {}, {}, true},
        {kExcel, kToExcel, 7, {}, {}, true},
        {kWord, kToWord, 7, {}, {}, false},
        {QStringLiteral("Экспорт &всей калькуляции"), kExportHelp, 0, {}, {}, true},
        {kExcel, kToExcel, 10, {}, {}, true},
        {kWord, kToWord, 10, {}, {}, false},
        {QStringLiteral("-"), {}, 0, {}, {}, true},
        {QStringLiteral("Корректировка цены"), {}, 0, {}, kCorPriceKey, false},
        {QStringLiteral("&Экспорт выбранного меню"), kExportHelp, 0, {}, QStringLiteral("SelMenu"), true},
        {kExcel, kToExcel, 0, QStringLiteral("SelMenu"), QStringLiteral("SelMenuEx"), true},
    };
}

MenuCommand menuPopupCommand(int number, const QString& key)
{
    // Captions cannot tell the items apart, as "&Excel" occurs four times; 3, 8 and 11 are the
    // ones under 2, 7 and 10.
    switch (number) {
    case 1:
        return MenuCommand::Save_All_Menu;
    case 3:
        return MenuCommand::Preview_All_Menu;
    case 5:
        return MenuCommand::Clear_Menu;
    case 8:
        return MenuCommand::Calc_Prev;
    case 11:
        return MenuCommand::Calc_Prev_All;
    default:
        break;
    }
    if (key == kCorPriceKey)
        return MenuCommand::CorPrice;
    if (key == QStringLiteral("SelMenuEx"))
        return MenuCommand::Preview_Select_Menu;
    // Separators, submenu parents and the Word items end here.
    return MenuCommand::None;
}
