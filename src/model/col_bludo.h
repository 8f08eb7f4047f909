#pragma once

#include "model/cls_bludo.h"

#include <memory>
#include <vector>

// Makes items in blocks, one allocation for many records: an item keeps its
// block alive as long as it is held. For collections filled in one go.
class ItemBlocks {
public:
    explicit ItemBlocks(int blockSize = 64) : blockSize_(blockSize) {}

    // A new empty item.
    std::shared_ptr<clsBludo> make();

private:
    int blockSize_;
    int used_ = 0;
    std::shared_ptr<clsBludo[]> block_;
};

// Ordered collection of clsBludo, addressed by 1-based position. Items are
// handed out shared: a change through a returned item is a change in the
// collection.
class colBludo {
public:
    // Appends a new empty item and returns it; items have no key.
    std::shared_ptr<clsBludo> Add();
    // The same, the item made by `blocks`.
    clsProds& addFrom(ItemBlocks& blocks);
    // The item at position 1 … Count; SubscriptError outside.
    std::shared_ptr<clsBludo> Item(int position) const;
    int Count() const;
    // Room for n items without growing.
    void reserve(int n) { items_.reserve(size_t(n)); }
    // Removes the item at position 1 … Count; the later ones move up.
    // SubscriptError outside, and the collection is unchanged.
    void Remove(int position);

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<std::shared_ptr<clsBludo>> items_;
};
