#pragma once

#include "model/subscript.h"

#include <memory>
#include <vector>

// A 1-based array whose elements are made empty when first reached: an
// index past the upper bound grows the array up to it.
template <class T>
class LazyArray {
public:
    // The element at index 1, 2, …; SubscriptError below 1.
    T& operator[](int index)
    {
        if (index < 1)
            throw SubscriptError();
        if (index > upper())
            grow(index);
        return *items_[static_cast<size_t>(index - 1)];
    }

    // The highest index in use; 0 when empty.
    int upper() const { return static_cast<int>(items_.size()); }

    // Exactly n fresh elements; the previous ones are released.
    void redim(int n)
    {
        items_.clear();
        grow(n);
    }

    // Exactly n elements, keeping those below n.
    void redimPreserve(int n)
    {
        if (n < upper())
            items_.resize(static_cast<size_t>(n < 0 ? 0 : n));
        else
            grow(n);
    }

    void clear() { items_.clear(); }

private:
    void grow(int n)
    {
        items_.reserve(static_cast<size_t>(n));
        while (upper() < n)
            items_.push_back(std::make_unique<T>());
    }

    std::vector<std::unique_ptr<T>> items_;
};
