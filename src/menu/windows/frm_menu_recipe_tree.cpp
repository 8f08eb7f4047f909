// The recipe tree of frmMenu: bases, their dishes and a dish's products,
// loaded when first selected, and the type-ahead search.

#include "common/errors.h"
#include "config/configuration.h"
#include "menu/recipe_nodes.h"
#include "menu/type_ahead.h"
#include "menu/windows/frm_menu.h"
#include "menu/windows/tree_nodes.h"
#include "platform/hourglass.h"
#include "platform/key_codes.h"
#include "platform/keyed_tree.h"

#include <QLabel>
#include <QLineEdit>

namespace {

QStringList textsOf(const std::vector<TreeNode>& nodes)
{
    QStringList texts;
    for (const TreeNode& n : nodes)
        texts << n.text();
    return texts;
}

// The siblings of a node: its parent's children; AppError for a top-level node.
std::vector<TreeNode> siblingsOf(const TreeNode& node)
{
    return childrenOf(parentOf(node));
}

void selectCollapsed(const TreeNode& node)
{
    node.select();
    node.setExpanded(false);
}

} // namespace

void frmMenu::Prepare_Tree_Bl()
{
    const std::vector<NodeData> nodes = recipeBaseNodes();
    trvBl_->setImageList(&imlMainV_);
    trvBl_->clear();
    addNodes(*trvBl_, nodes);
    const TreeNode root = trvBl_->node(1);
    if (root.childCount() > 0) {
        root.select();
        root.setExpanded(true);
    }
}

void frmMenu::trvBlNodeSelected()
{
    const TreeNode s = trvBl_->selectedNode();
    if (!s || s.childCount() > 0)
        return;
    Hourglass wait;
    if (isBB(s.key()))
        addNodes(*trvBl_, baseDishNodes(s.key()));
    else if (config().Show_Bl_Prods)
        Show_Spis_Prod(s);
}

// Only a dish lists products.
void frmMenu::Show_Spis_Prod(const TreeNode& dish)
{
    if (isBl(dish.key()))
        addNodes(*trvBl_, dishProductNodes(dish.key(), dish.text()));
}

// The window sees the typed character before the tree; the tree itself does
// no keyboard search of its own, so the character is dropped there.
void frmMenu::trvBlKeyPress(int& charCode)
{
    const int typed = charCode;
    charCode = 0;
    if (!trvBl_->hasFocus())
        return;
    Search_Buffer_ = nextSearchBuffer(Search_Buffer_, typed);
    showSearchBuffer();
    if (const TreeNode s = trvBl_->selectedNode())
        searchFrom(s);
}

void frmMenu::searchFrom(const TreeNode& s)
{
    const bool children =
        typeAheadScope(s.key(), s.childCount() > 0, s.isExpanded()) == SearchScope::Children;
    const std::vector<TreeNode> scope = children ? childrenOf(s) : siblingsOf(s);
    const int from = children ? 1 : s.index();
    if (const int match = firstMatch(textsOf(scope), from, Search_Buffer_))
        selectCollapsed(scope[size_t(match - 1)]);
}

void frmMenu::showSearchBuffer()
{
    LblBuff_->setText(Search_Buffer_);
    LblBuff_->adjustSize();
}

// With a search text, Up and Down select the node next to the nearest match
// so that the tree's own move, which follows, lands on the match.
void frmMenu::trvBl_KeyDown(int& keyCode, int)
{
    const int key = keyCode;
    keyCode = 0;
    try {
        switch (key) {
        case KeyCode::Return:
            txtOut_->setFocus();
            break;
        case KeyCode::Left:
        case KeyCode::Right:
            Search_Buffer_.clear();
            showSearchBuffer();
            break;
        case KeyCode::Up:
        case KeyCode::Down: {
            const TreeNode s = trvBl_->selectedNode();
            if (Search_Buffer_.isEmpty() || !s)
                break;
            const std::vector<TreeNode> siblings = siblingsOf(s);
            const QStringList texts = textsOf(siblings);
            if (key == KeyCode::Up) {
                if (const int m = previousMatch(texts, s.index(), Search_Buffer_)) {
                    siblings[size_t(m - 1)].setExpanded(false);
                    selectCollapsed(siblings[size_t(m)]);
                }
            } else if (const int m = nextMatch(texts, s.index(), Search_Buffer_)) {
                selectCollapsed(siblings[size_t(m - 2)]);
            }
            break;
        }
        default:
            break;
        }
    } catch (const AppError&) {
        // Up or Down on the root: it has no siblings to search.
    }
}

void frmMenu::trvBl_GotFocus()
{
    Search_Buffer_.clear();
    showSearchBuffer();
}
