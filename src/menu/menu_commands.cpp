/*
 * Turns a node picked in the window's trees into a change of the working menu. The prefix of a key
 * chooses the case and the numbers in it give the variant and the entry, so the functions take
 * keys rather than positions. A delete goes from deleteFromMenu either straight to one entry or
 * through Del_Group to deleteEntries, which works backwards because a deletion renumbers the
 * entries after it. Adding and repricing test their input before they enter anything.
 */
#include "menu/menu_commands.h"

#include "common/err_box.h"
#include "common/errors.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/tree_keys.h"
#include "config/configuration.h"
#include "menu/add_bludo_to_menu.h"
#include "menu/calc_price_bludo.h"
#include "menu/menu_node_keys.h"
#include "menu/menu_tree_nodes.h"
#include "menu/recipe_nodes.h"
#include "menu/working_menu.h"
#include "recipes/recipe_catalogue.h"

#include <QStringList>

#include <cmath>

namespace {

const QString kMenuTitle = QStringLiteral("Меню");

// For the entry "blu" 2 5 under the variant "mmn" 2 the menu is asked to delete entry 5 of variant
// 2: the last number of each key, the variant's first.
bool deleteEntry(WorkingMenu& menu, const QString& key, const QString& variantKey)
{
    if (menu.deleteEntry(Key_Last_Num(variantKey), Key_Last_Num(key)))
        return true;
    msgBox(QStringLiteral("Не удалось идентифицировать рецептуру"), MsgButtons::Ok,
           MsgIcon::Critical, kMenuTitle);
    return false;
}

// Later entries of a group hold higher numbers: deleting from the last
// keeps the earlier keys valid.
bool deleteEntries(WorkingMenu& menu, const QStringList& keys, const QString& variantKey)
{
    bool deleted = false;
    // deleteEntry stands to the left of || so that it runs for each key; the other way round, the
    // first success would short-circuit the rest and leave those entries in the menu.
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        deleted = deleteEntry(menu, *key, variantKey) || deleted;
    return deleted;
}

// The keys of a group's entries as a rebuild shows them now: deleting a later
// group renumbers the entries above its own, in earlier groups too.
QStringList currentEntries(WorkingMenu& menu, const QString& groupKey)
{
    QStringList keys;
    // Binding the loop to a member of the returned temporary keeps the whole result alive until
    // the loop ends. Each call rebuilds and prices the entire tree, not just this group.
    for (const NodeData& node : menuTreeNodes(menu).nodes)
        if (node.parentKey == groupKey)
            keys << node.key;
    return keys;
}

void priceError(const QString& text)
{
    Err_Box(text, QString(), QString(), 0);
}

} // namespace

int selectedVariant(const QString& key, const QString& parentKey, const QString& grandparentKey)
{
    // The last number of a dish entry is the entry's own and that of a group is its place in the
    // variant, so both must take the variant from a key further up.
    if (isBl(key))
        return Key_Last_Num(grandparentKey);
    if (isMMenu(key))
        return Key_Last_Num(key);
    if (isSMenu(key))
        return Key_Last_Num(parentKey);
    return 0;
}

AddOutcome addDish(WorkingMenu& menu, const QString& dishKey, const QString& dishText,
                     int variant, const QString& typedOutput, qint64 point)
{
    const QString table = dishTable(dishKey);
    if (table.isEmpty())
        return AddOutcome::NoBase;
    // The text is thrown away: the call just asks whether the number the new entry would get still
    // fits the four characters of a tree key. 9999 fits, 10000 does not.
    if (Str4(menu.nextEntryNumber()).isEmpty())
        return AddOutcome::Failed;
    QString output = typedOutput.isEmpty() ? QStringLiteral("0") : typedOutput;
    return Add_Bludo_To_Menu(menu, dishNameOf(dishText), table, output, variant, point, true)
               ? AddOutcome::Added
               : AddOutcome::Failed;
}

DeleteOutcome deleteFromMenu(WorkingMenu& menu, const MenuPick& selected)
{
    if (!isBl(selected.key))
        return Del_Group(menu, selected);
    // select stays empty on this path, so no node is named for selection after a single entry
    // goes.
    DeleteOutcome outcome;
    outcome.deleted = deleteEntry(menu, selected.key, selected.grandparentKey);
    return outcome;
}

DeleteOutcome Del_Group(WorkingMenu& menu, const MenuPick& selected)
{
    DeleteOutcome outcome;
    if (selected.children.empty())
        return outcome;
    // Whatever is not a variant is handled as a group, so its parentKey has to be the variant's
    // key.
    if (isMMenu(selected.key)) {
        // Groups are numbered by first appearance, so emptying the last one leaves the "smn" keys
        // of the earlier ones valid. Entry keys do shift, which is why they are fetched anew for
        // each group.
        for (auto group = selected.children.rbegin(); group != selected.children.rend(); ++group)
            outcome.deleted =
                deleteEntries(menu, currentEntries(menu, group->key), selected.key) || outcome.deleted;
        outcome.select = selected.key;
    } else {
        // The picked children's keys can be used as they are, since nothing has been deleted yet.
        QStringList keys;
        for (const MenuPick& entry : selected.children)
            keys << entry.key;
        outcome.deleted = deleteEntries(menu, keys, selected.parentKey);
        outcome.select = selected.parentKey;
    }
    return outcome;
}

bool Clear_Menu(WorkingMenu& menu, bool ask)
{
    // With ask false the condition ends before msgBox, so no question appears. An answer other
    // than Yes counts as a refusal.
    if (ask
        && msgBox(QStringLiteral("Активное меню удалится,") + u'\n' + QStringLiteral("продолжить?"),
                  MsgButtons::YesNo, MsgIcon::Information, QStringLiteral("Разработка меню"))
               != MsgAnswer::Yes)
        return false;
    menu.setVariants(config().Menu_Types);
    return true;
}

bool CorPrice(WorkingMenu& menu, const QString& entryKey, const QString& variantKey)
{
    const int k = Key_Last_Num(entryKey);
    clsProds* header = menu.header(FIndex(variantKey), k);
    // Finding a header by number is not enough: the key is built again from the variant and k and
    // must match. "blu" 3 5 given with variant 2 becomes "blu" 2 5 and is refused.
    if (!header || Node_Key(QStringLiteral("blu"), {Key_Last_Num(variantKey), k}) != entryKey) {
        priceError(QStringLiteral("Рецептура не обнаружена в массиве!"));
        return false;
    }
    // Markup 0 gives the bare cost, which the new markup is measured against and which divides the
    // price below, so it must not be zero.
    const double base = Calc_Price_Bludo(menu, k, 0);
    if (base == 0) {
        priceError(QStringLiteral("Стоимость блюда равна нулю, корректировка цены невозможна!"));
        return false;
    }
    const std::optional<QString> answer =
        messages().input(QStringLiteral("Корректировка цены"),
                         QStringLiteral("Введите стоимость готового изделия:"),
                         formatNumber(0, u"0.00"));
    if (!answer || answer->isEmpty())
        return false;
    const std::optional<double> price = parseNumber(*answer);
    if (!price) {
        priceError(QStringLiteral("Цена может быть указана только числом!"));
        return false;
    }
    if (*price <= 0) {
        priceError(QStringLiteral("Цена должна быть больше нуля!"));
        return false;
    }
    // A base of 80 and a price of 100 give 100 / 80 * 100 - 100 = 25 percent; a price of 60 gives
    // -25, so selling below cost is accepted.
    const double markup = *price / base * 100 - 100;
    // A tiny base can push the quotient to infinity, and a NaN would slip past the comparisons
    // above, as they are false for it. Neither may reach SV.
    if (!std::isfinite(markup)) {
        priceError(QStringLiteral("Цена может быть указана только числом!"));
        return false;
    }
    header->SV = markup;
    return true;
}
