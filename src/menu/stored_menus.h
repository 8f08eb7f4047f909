#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>

class WorkingMenu;

// Stored menus live in the stored-menu table (Menu_Table) of connection "1",
// one row per product line, the dish's own values repeated on each of its
// rows. A stored variant is the set of rows of one Date (the text
// "dd.mm.yyyy"), one ID_Real and one NameMenu, the name compared without
// regard to letter case. Every text enters its query as a bound value.

enum class StoreResult { Stored, Declined, Failed };

// The text a stored menu's date is kept and selected by: "dd.mm.yyyy".
QString menuDateText(const QDate& date);

// Stores variant v of the menu for the day and point of sale. When rows are
// stored for them already, asks "<name> на <date>\n уже существует в базе.\n
// Удалить его?" (no transaction is open while it shows); No gives Declined and
// changes nothing. Then, in one transaction, deletes those rows and adds one
// row per product line of each entry that has lines, entries in their order.
// A value that a column refuses gets Set_Field's box and the row is stored
// without it. Any other failure (a failed statement, an output that is not a
// number, a refused commit) rolls everything back and shows "Меню «<name>» на
// <date> не сохранено:\n<why>\nРанее сохранённое меню не изменено.": Failed,
// the table as it was. The working menu is never changed.
StoreResult SaveMenuToBase(WorkingMenu& menu, const QDate& datDate, qint64 lngKodReal,
                           qint32 lngKodMenu);

// Stores every variant that holds an entry; for one that holds none shows
// "В меню: <name>\nнет рецептур" and leaves its stored rows alone. The point
// of sale is asked for once, before the first variant is stored; −1 stores
// nothing. Stops at the first variant that fails; those stored before stay.
// With every variant that holds an entry stored, the menu counts as kept.
void Save_All_Menu(WorkingMenu& menu, const QDate& date, const std::function<qint64()>& point);

// The Date of every distinct pair of Date and ID_Real, in character order
// (day first); empty when nothing is stored.
QStringList Load_Menu_Dates();

// The variant names stored for the day and point, one spelling per name
// without regard to letter case (the first stored), in the order they were
// stored; rows without a name are left out. Empty when there are none.
QStringList MenuReadNames(const QDate& datDate, qint64 lngKodReal);

// Appends to the variant named strName (GetIDMenuGromName) the entries stored
// under that name for the day and point, with their stored costs. Groups come
// in the order of their first rows, a group's entries likewise, lines in the
// order they were stored. A row belongs to the entry whose stored dish values
// it carries (NameBl, Code_Dish, Out, sOut, Kol, Хим_состав, Реестр_Код; Null
// equals Null). Nothing is appended when nothing is stored, no variant bears
// the name, or a row cannot be read (after its box).
void ReadMenuFromBase(WorkingMenu& menu, const QDate& datDate, qint64 lngKodReal,
                      const QString& strName);

// The date a text of the list of stored dates names; nullopt after the box
// "Неверная дата меню: <text>" when it names none.
std::optional<QDate> storedMenuDate(const QString& text);

// Loads the menu stored for the day and point: `names` becomes MenuReadNames;
// with none, one empty name, false and the menu unchanged. Otherwise the working menu is
// dropped without a question and gets one variant per name, each read back by
// ReadMenuFromBase, and counts as kept; true. A row that cannot be read leaves the menu unchanged
// after its box (false).
[[nodiscard]] bool loadStoredMenu(WorkingMenu& menu, const QDate& date, qint64 point, QStringList& names);
