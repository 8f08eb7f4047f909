/*
 * Keeps the items as shared pointers in a vector and turns 1-based positions into its 0-based
 * indexes.
 */
#include "model/col_bludo.h"

#include "model/subscript.h"

std::shared_ptr<clsBludo> ItemBlocks::make()
{
    if (!block_ || used_ == blockSize_) {
        block_ = std::make_shared<clsBludo[]>(size_t(blockSize_));
        used_ = 0;
    }
    // Shares ownership of the whole block while pointing at one record in it. With blocks of 64,
    // the 65th call starts a new block and the old one lives on through its items.
    return std::shared_ptr<clsBludo>(block_, &block_[size_t(used_++)]);
}

std::shared_ptr<clsBludo> colBludo::Add()
{
    return items_.emplace_back(std::make_shared<clsBludo>());
}

clsProds& colBludo::addFrom(ItemBlocks& blocks)
{
    return items_.emplace_back(blocks.make())->clsProds();
}

std::shared_ptr<clsBludo> colBludo::Item(int position) const
{
    if (position < 1 || position > Count())
        throw SubscriptError();
    return items_[static_cast<size_t>(position - 1)];
}

int colBludo::Count() const
{
    return static_cast<int>(items_.size());
}

void colBludo::Remove(int position)
{
    if (position < 1 || position > Count())
        throw SubscriptError();
    items_.erase(items_.begin() + (position - 1));
}
