#pragma once

#include "platform/keyed_tree.h"

// The tree of bases and dishes: a keyed tree that reports the user's clicks on nodes
// and can keep its selection marked when it loses the focus.
class SimpleTree : public KeyedTree {
    Q_OBJECT
public:
    explicit SimpleTree(QWidget* parent = nullptr);

    // True (the default): the selection is not marked while the tree has no focus.
    bool hideSelection() const { return hideSelection_; }
    void setHideSelection(bool hide);

Q_SIGNALS:
    // The user clicked a node or moved the selection onto it with the keys;
    // selecting a node from the program raises nothing.
    void nodeClick(TreeNode node);

protected:
    void userSelectionMoved(QTreeWidgetItem* item) override;

private:
    bool hideSelection_ = true;
};
