#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

// Hashes bytes by a view of them, so that a map keyed by std::string is
// searched with a string_view without making a string.
struct BytesHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};

// A map keyed by bytes, searched by a view of them.
template <class T>
using BytesMap = std::unordered_map<std::string, T, BytesHash, std::equal_to<>>;
