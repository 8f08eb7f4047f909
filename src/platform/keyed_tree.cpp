/*
 * Keeps a tree whose nodes are found by unique key or by order of adding, and turns Qt's events
 * into coded signals that handlers can answer. addNode enters each item in order_ and byKey_, and
 * a model reset empties both. TreeNode is a light handle of tree and item; an empty one yields
 * empty values and ignores changes. Expanding or collapsing through a handle raises quiet_, which
 * holds back nodeExpanded and nodeCollapsed, while nodeSelected depends on focusing_ alone.
 */
#include "platform/keyed_tree.h"

#include "common/errors.h"
#include "platform/image_list.h"
#include "platform/key_codes.h"
#include "platform/quiet_scope.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// Each item carries its key and image position in column 0, so a handle can read them without a
// search.
constexpr int KeyRole = Qt::UserRole;
constexpr int ImageRole = Qt::UserRole + 1;

// Relies on the arrow codes running from 37 to 40 without a gap, Left lowest and Down highest.
bool isArrowKey(int keyCode)
{
    return keyCode >= KeyCode::Left && keyCode <= KeyCode::Down;
}

} // namespace

// --- TreeNode ---------------------------------------------------------------

QString TreeNode::key() const
{
    return item_ ? item_->data(0, KeyRole).toString() : QString();
}

QString TreeNode::text() const
{
    return item_ ? item_->text(0) : QString();
}

void TreeNode::setText(const QString& text) const
{
    if (item_)
        item_->setText(0, text);
}

int TreeNode::image() const
{
    return item_ ? item_->data(0, ImageRole).toInt() : 0;
}

TreeNode TreeNode::parent() const
{
    return item_ ? tree_->nodeOf(item_->parent()) : TreeNode();
}

int TreeNode::childCount() const
{
    return item_ ? item_->childCount() : 0;
}

TreeNode TreeNode::child(int position) const
{
    if (!item_ || position < 1 || position > item_->childCount())
        return {};
    return TreeNode(tree_, item_->child(position - 1));
}

// Counts among siblings, unlike KeyedTree::node(position), which counts by adding. After adding
// root A, its child B and root C, C has index 2 but is node 3.
int TreeNode::index() const
{
    if (!item_)
        return 0;
    if (QTreeWidgetItem* p = item_->parent())
        return p->indexOfChild(item_) + 1;
    return tree_->indexOfTopLevelItem(item_) + 1;
}

bool TreeNode::isExpanded() const
{
    return item_ && item_->isExpanded();
}

void TreeNode::setExpanded(bool expanded) const
{
    if (!item_)
        return;
    QuietScope quiet(tree_->quiet_);
    item_->setExpanded(expanded);
}

void TreeNode::select() const
{
    if (!item_)
        return;
    // Making a node current can expand its parents to scroll it into view; the scope keeps those
    // expansions unreported.
    QuietScope quiet(tree_->quiet_);
    tree_->setCurrentItem(item_);
}

bool TreeNode::isSelected() const
{
    return item_ && tree_->currentItem() == item_;
}

TreeNode TreeNode::addChild(const QString& key, const QString& text, int image) const
{
    // Without this test an empty handle would reach addNode as an empty relative and create a
    // top-level node.
    if (!item_)
        return {};
    return tree_->addNode(*this, key, text, image);
}

// --- KeyedTree --------------------------------------------------------------

KeyedTree::KeyedTree(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    header()->hide();
    // Long entries scroll sideways rather than being cut.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);

    // Every way of removing all items (ours or QTreeWidget::clear) resets the index.
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        // Runs before the items are deleted, so no lookup can return a dead pointer. quiet_ stays
        // raised until modelReset lowers it, so the two handlers must remain a pair.
        ++quiet_;
        forgetNodes();
    });
    connect(model(), &QAbstractItemModel::modelReset, this, [this] { --quiet_; });

    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem*) {
                // Current is null when the selection is cleared, which is not reported.
                if (current && !focusing_)
                    Q_EMIT nodeSelected();
            });
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (quiet_ == 0)
            Q_EMIT nodeExpanded(nodeOf(item));
    });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
        if (quiet_ == 0)
            Q_EMIT nodeCollapsed(nodeOf(item));
    });
}

KeyedTree::~KeyedTree()
{
    // The base class removes the items after this part is gone.
    disconnect(model(), nullptr, this, nullptr);
    disconnect(this, nullptr, this, nullptr);
}

TreeNode KeyedTree::node(int position) const
{
    if (position < 1 || position > count())
        throw AppError(TreeError::IndexOutOfBounds, QStringLiteral("Индекс вне диапазона"));
    return nodeOf(order_[size_t(position - 1)]);
}

TreeNode KeyedTree::node(const QString& key) const
{
    TreeNode n = findNode(key);
    if (!n)
        throw AppError(TreeError::ElementNotFound, QStringLiteral("Элемент не найден"));
    return n;
}

TreeNode KeyedTree::findNode(const QString& key) const
{
    return nodeOf(byKey_.value(key, nullptr));
}

TreeNode KeyedTree::addNode(const TreeNode& relative, const QString& key, const QString& text,
                            int image)
{
    // Checked before anything is created, so a duplicate key leaves the tree unchanged.
    if (byKey_.contains(key))
        throw AppError(TreeError::KeyNotUnique, QStringLiteral("Ключ не уникален в коллекции"));
    QuietScope quiet(quiet_);
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, KeyRole, key);
    item->setData(0, ImageRole, image);
    applyImage(item);
    if (relative)
        relative.item()->addChild(item);
    else
        addTopLevelItem(item);
    order_.push_back(item);
    byKey_.insert(key, item);
    return TreeNode(this, item);
}

TreeNode KeyedTree::selectedNode() const
{
    return nodeOf(currentItem());
}

TreeNode KeyedTree::nodeOf(QTreeWidgetItem* item) const
{
    // The cast lets lookups on a const tree return handles that can still change its nodes.
    return item ? TreeNode(const_cast<KeyedTree*>(this), item) : TreeNode();
}

void KeyedTree::setImageList(const ImageList* images)
{
    // The pointer is kept and read again by later addNode calls, so the list must outlive its use
    // here. Icons are set per item, so images added to the list afterwards need another call to
    // appear on existing nodes.
    images_ = images;
    for (QTreeWidgetItem* item : order_)
        applyImage(item);
}

void KeyedTree::applyImage(QTreeWidgetItem* item) const
{
    const int image = item->data(0, ImageRole).toInt();
    item->setIcon(0, images_ ? images_->image(image) : QIcon());
}

void KeyedTree::forgetNodes()
{
    order_.clear();
    byKey_.clear();
}

void KeyedTree::keyPressEvent(QKeyEvent* event)
{
    const int pressed = keyCodeOf(*event);
    bool dropped = false;
    if (pressed != 0) {
        // Handlers get a copy they can change: setting it to 0 drops the key, except for arrows,
        // which still move. The original in pressed is kept for that test.
        int keyCode = pressed;
        Q_EMIT keyDown(keyCode, shiftStateOf(event->modifiers()));
        dropped = keyCode == 0 && !isArrowKey(pressed);
    }
    const QString typed = typedText(*event);
    if (!typed.isEmpty()) {
        // Only the first character is offered, and a handler can drop it by setting it to 0,
        // arrows included.
        int charCode = typed.at(0).unicode();
        Q_EMIT keyPress(charCode);
        if (charCode == 0)
            dropped = true;
    }
    if (dropped) {
        event->accept();
        return;
    }
    // Comparing around the base call limits userSelectionMoved to moves made while the key is
    // handled, leaving out those made in the handlers above.
    QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    if (currentItem() != before)
        userSelectionMoved(currentItem());
}

void KeyedTree::keyReleaseEvent(QKeyEvent* event)
{
    // A held key sends repeated releases; skipping them leaves one keyUp, at the real release.
    if (!event->isAutoRepeat()) {
        const int keyCode = keyCodeOf(*event);
        if (keyCode != 0)
            Q_EMIT keyUp(keyCode, shiftStateOf(event->modifiers()));
    }
    QTreeWidget::keyReleaseEvent(event);
}

void KeyedTree::mousePressEvent(QMouseEvent* event)
{
    // The base class goes first, so handlers see the selection the click has made. Event positions
    // are relative to the viewport and are mapped to the whole widget.
    QTreeWidget::mousePressEvent(event);
    const QPoint p = viewport()->mapTo(this, event->position().toPoint());
    Q_EMIT mouseDown(mouseButtonCode(event->button()), shiftStateOf(event->modifiers()), p.x(),
                     p.y());
}

void KeyedTree::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeWidget::mouseReleaseEvent(event);
    const QPoint p = viewport()->mapTo(this, event->position().toPoint());
    Q_EMIT mouseUp(mouseButtonCode(event->button()), shiftStateOf(event->modifiers()), p.x(),
                   p.y());
}

void KeyedTree::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    Q_EMIT doubleClicked();
}

void KeyedTree::focusInEvent(QFocusEvent* event)
{
    // Taking the focus selects nothing by itself.
    const bool hadCurrent = currentItem() != nullptr;
    // With no current node, Qt picks one on focus. The flag silences nodeSelected meanwhile, and
    // the pick is then undone. It is lowered before gotFocus, so a node selected by that signal's
    // handler is reported.
    focusing_ = true;
    QTreeWidget::focusInEvent(event);
    if (!hadCurrent && currentItem())
        setCurrentItem(nullptr);
    focusing_ = false;
    Q_EMIT gotFocus();
}

QItemSelectionModel::SelectionFlags KeyedTree::selectionCommand(const QModelIndex& index,
                                                                const QEvent*) const
{
    // One node stays selected: no Ctrl-click or click on empty space clears it.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    // The event is ignored, so Ctrl and Shift cannot toggle or extend the selection.
    return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
}
