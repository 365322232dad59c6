// Sorts a list by a key and keeps the order in which equal keys arrived.
#pragma once

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

/// The standard library's stable sort leans on a buffer that this library version deprecates.
template <class T, class Projection>
void StableSortBy(std::vector<T>& items, Projection projection) {
  std::vector<std::size_t> order(items.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::sort(order, [&](std::size_t first, std::size_t second) {
    const auto& a = std::invoke(projection, items[first]);
    const auto& b = std::invoke(projection, items[second]);
    return a < b || (!(b < a) && first < second);
  });
  std::vector<T> sorted;
  sorted.reserve(items.size());
  for (const std::size_t index : order) sorted.push_back(std::move(items[index]));
  items = std::move(sorted);
}
