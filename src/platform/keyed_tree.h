#pragma once

#include <QHash>
#include <QString>
#include <QTreeWidget>

#include <vector>

class ImageList;
class KeyedTree;

// Error numbers of the tree's node collection.
namespace TreeError {
inline constexpr int IndexOutOfBounds = 35600;
inline constexpr int ElementNotFound = 35601;
inline constexpr int KeyNotUnique = 35602;
} // namespace TreeError

// A node of a KeyedTree; a null node stands for "none" (no parent, no selection).
class TreeNode {
public:
    TreeNode() = default;

    bool isNull() const { return item_ == nullptr; }
    explicit operator bool() const { return item_ != nullptr; }
    bool operator==(const TreeNode& other) const { return item_ == other.item_; }

    QString key() const;
    QString text() const;
    void setText(const QString& text) const;
    int image() const;

    // The parent node; null for a top-level node.
    TreeNode parent() const;
    int childCount() const;
    // The child at a position from 1; null outside 1 to childCount().
    TreeNode child(int position) const;
    // Position among its siblings, from 1.
    int index() const;

    bool isExpanded() const;
    // Expands or collapses without raising the tree's expand/collapse notifications.
    void setExpanded(bool expanded) const;

    // Selects the node; the tree raises nodeSelected() as for the user's selection.
    void select() const;
    bool isSelected() const;

    // Appends a child (see KeyedTree::addNode).
    TreeNode addChild(const QString& key, const QString& text, int image = 0) const;

    QTreeWidgetItem* item() const { return item_; }

private:
    friend class KeyedTree;
    TreeNode(KeyedTree* tree, QTreeWidgetItem* item) : tree_(tree), item_(item) {}

    KeyedTree* tree_ = nullptr;
    QTreeWidgetItem* item_ = nullptr;
};

Q_DECLARE_METATYPE(TreeNode)

// A tree whose nodes have unique keys and are counted in the order of adding.
// Nodes are added and removed only through this class (or QTreeWidget::clear()).
class KeyedTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit KeyedTree(QWidget* parent = nullptr);
    ~KeyedTree() override;

    // Nodes at all levels, in the order of adding.
    int count() const { return int(order_.size()); }
    // The node at a position from 1; AppError IndexOutOfBounds outside 1 to count().
    TreeNode node(int position) const;
    // The node with exactly this key; AppError ElementNotFound when there is none.
    TreeNode node(const QString& key) const;
    // The node with this key, or null.
    TreeNode findNode(const QString& key) const;

    // Adds a node at the top level (relative null) or as the relative's last child.
    // A key the tree already holds throws AppError KeyNotUnique and adds nothing.
    TreeNode addNode(const TreeNode& relative, const QString& key, const QString& text,
                     int image = 0);
    TreeNode addNode(const QString& key, const QString& text, int image = 0)
    {
        return addNode(TreeNode(), key, text, image);
    }

    // The selected node, or null.
    TreeNode selectedNode() const;
    // The node of one of the tree's items (null for nullptr).
    TreeNode nodeOf(QTreeWidgetItem* item) const;

    // Node images by position from 1 (0 or a position outside the list: none).
    void setImageList(const ImageList* images);
    const ImageList* imageList() const { return images_; }

Q_SIGNALS:
    // The selected node changed, by the user or by TreeNode::select().
    void nodeSelected();
    // The user expanded or collapsed a node.
    void nodeExpanded(TreeNode node);
    void nodeCollapsed(TreeNode node);
    // Key codes of key_codes.h. A handler may set keyCode to 0: the tree then
    // skips its own handling of the key, except for the arrow keys.
    void keyDown(int& keyCode, int shift);
    void keyUp(int keyCode, int shift);
    // The typed character's code; a handler may set it to 0 to drop the key.
    void keyPress(int& charCode);
    // Button codes of key_codes.h; x and y in pixels within the tree.
    void mouseDown(int button, int shift, int x, int y);
    void mouseUp(int button, int shift, int x, int y);
    void doubleClicked();
    void gotFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

    // The user's own actions that may change the selection (for subclasses).
    virtual void userSelectionMoved(QTreeWidgetItem*) {}

private:
    friend class TreeNode;

    void forgetNodes();
    void applyImage(QTreeWidgetItem* item) const;

    std::vector<QTreeWidgetItem*> order_;
    QHash<QString, QTreeWidgetItem*> byKey_;
    const ImageList* images_ = nullptr;
    int quiet_ = 0; // above zero: no expand/collapse notification (QuietScope)
    bool focusing_ = false;
};
