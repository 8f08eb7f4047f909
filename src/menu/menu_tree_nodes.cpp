/*
 * Flattens the working menu into a list of nodes in which a parent comes before its children, and
 * separately remembers which nodes were expanded. build walks the variants, addVariant walks the
 * entries of one and asks groupOf for the parent of each, and nodes are appended to result_ as
 * they are made. Keys hold entry numbers, so a list goes stale once a deletion renumbers the menu.
 */
#include "menu/menu_tree_nodes.h"

#include "common/errors.h"
#include "common/numbers.h"
#include "common/tree_keys.h"
#include "menu/calc_price_bludo.h"
#include "menu/working_menu.h"
#include "platform/main_images.h"

namespace {

QString entryText(const clsProds& header, const QString& price)
{
    return header.FullName + QStringLiteral(" [") + price + QStringLiteral("] [") + header.out + u']';
}

class TreeBuilder {
public:
    explicit TreeBuilder(WorkingMenu& menu) : menu_(menu) {}

    MenuTreeRebuild build();

private:
    void addVariant(int v);
    // The key of the entry's group under the variant, added when new.
    QString groupOf(int v, const QString& variantKey, const QString& name);

    struct Child {
        QString key;
        QString text;
    };

    WorkingMenu& menu_;
    MenuTreeRebuild result_;
    std::vector<Child> children_; // of the variant being built
};

MenuTreeRebuild TreeBuilder::build()
{
    // The try encloses the whole loop, so the first key that fails ends the walk, and the nodes
    // gathered until then are still returned.
    try {
        for (int v = 1; v <= menu_.arrMenuNames_.variants(); ++v)
            addVariant(v);
    } catch (const OperationCancelled&) {
    }
    // A member is not moved out by a plain return; the builder is spent after this call.
    return std::move(result_);
}

void TreeBuilder::addVariant(int v)
{
    const QString variantKey = Node_Key(QStringLiteral("mmn"), {v});
    result_.nodes.push_back({variantKey, {}, menu_.arrMenuNames_(1, v), MainImage::Product});
    // Group numbers start from 1 again in each variant, and equal names in two variants stay
    // separate groups.
    children_.clear();
    // A variant beyond the bound of arrRation_ still shows its own node, without entries.
    if (v > menu_.arrRation_.upper())
        return;
    const int upper = menu_.arrBludo_.upper();
    for (const auto& item : menu_.arrRation_[v].colBludo()) {
        const clsProds& header = item->clsProds();
        const int k = entryNumber(header);
        // An entry number outside 1..upper gives no lines instead of an access out of bounds, and
        // the entry then lands in the group of the empty name.
        const colBludo* lines = k >= 1 && k <= upper ? &menu_.arrBludo_[k] : nullptr;
        const QString group = lines && lines->Count() > 0 ? lines->Item(1)->clsProds().ID : QString();
        const QString groupKey = groupOf(v, variantKey, group);
        const QString key = Node_Key(QStringLiteral("blu"), {v, k});
        QString price;
        try {
            price = formatNumber(Calc_Price_Bludo(menu_, k, header.SV), u"0.00");
        } catch (const OverflowError&) {
            result_.overflow = true; // the entry shows still, without its price
        }
        result_.nodes.push_back({key, groupKey, entryText(header, price), MainImage::Dish});
        if (k == upper)
            result_.newestKey = key;
    }
}

QString TreeBuilder::groupOf(int v, const QString& variantKey, const QString& name)
{
    for (const Child& c : children_)
        if (isSMenu(c.key) && c.text == name)
            return c.key;
    // The first name met gets number 1 and the next new one 2; a repeated name returned above and
    // uses up no number. The key is built before either list is touched, so a failure leaves no
    // half-added group.
    const QString key = Node_Key(QStringLiteral("smn"), {v, int(children_.size()) + 1});
    children_.push_back({key, name});
    result_.nodes.push_back({key, variantKey, name, MainImage::Group});
    return key;
}

} // namespace

MenuTreeRebuild menuTreeNodes(WorkingMenu& menu)
{
    return TreeBuilder(menu).build();
}

void ExpandMemory::remember(const QString& key, bool expanded)
{
    // The list starts with one pair of the empty key and false, so remembering an empty key
    // changes that pair instead of adding one.
    for (auto& [k, state] : pairs_)
        if (k == key) {
            state = expanded;
            return;
        }
    pairs_.emplace_back(key, expanded);
}

bool ExpandMemory::ShowExpandByKey(const QString& key) const
{
    for (const auto& [k, state] : pairs_)
        if (k == key)
            return state;
    return false;
}
