#pragma once

// Positions in imlMainV (1-based) of the images the trees use.
namespace MainImage {
constexpr int Base = 22;    // recipe base
constexpr int Dish = 23;    // dish, dish entry
constexpr int Product = 24; // product, menu variant
constexpr int Root = 27;    // root of the recipe tree
constexpr int Group = 28;   // group of dishes
constexpr int Count = 29;
} // namespace MainImage
