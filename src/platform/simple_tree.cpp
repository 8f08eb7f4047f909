/*
 * Reports a clicked item as nodeClick() and can hide the selection while the tree is inactive.
 * Clicks reach the signal through userSelectionMoved(), the hook inherited from KeyedTree.
 */
#include "platform/simple_tree.h"

#include <QPalette>

SimpleTree::SimpleTree(QWidget* parent) : KeyedTree(parent)
{
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { userSelectionMoved(item); });
    setHideSelection(true);
}

void SimpleTree::setHideSelection(bool hide)
{
    hideSelection_ = hide;
    QPalette p = palette();
    // Hiding paints the inactive highlight in the plain Base and Text colours; the selection
    // itself stays. Both branches read colours this method never writes, so it can be switched
    // back and forth.
    if (hide) {
        p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Inactive, QPalette::Base));
        p.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   p.color(QPalette::Inactive, QPalette::Text));
    } else {
        p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
        p.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   p.color(QPalette::Active, QPalette::HighlightedText));
    }
    setPalette(p);
}

void SimpleTree::userSelectionMoved(QTreeWidgetItem* item)
{
    if (item)
        Q_EMIT nodeClick(nodeOf(item));
}
