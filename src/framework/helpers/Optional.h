// What the app adds to `std::optional`: a read that fails with one of our errors, and equality in which NaN is NaN.
#pragma once

#include <cmath>
#include <optional>

#include "engine/core/Errors.h"

namespace Optional {

/// Not a text or a JSON value, although those compare with null too.
template <class T>
concept PointerLike = requires(T pointer) {
  *pointer;
  pointer == nullptr;
};

template <class T>
std::optional<T> Empty() {
  return std::nullopt;
}

/// For a pointer, null is absent.
template <class T>
std::optional<T> OfNullable(T value) {
  if constexpr (PointerLike<T>) {
    if (value == nullptr) return std::nullopt;
  }
  return value;
}

template <class T>
std::optional<T> Of(T value) {
  auto present = OfNullable(std::move(value));
  if (!present) throw ArgumentNullError("value");
  return present;
}

template <class T>
T Value(const std::optional<T>& optional) {
  if (!optional) throw InvalidOperationError("Cannot retrieve value if it is not set");
  return *optional;
}

template <class T>
bool Equals(const std::optional<T>& a, const std::optional<T>& b) {
  if constexpr (std::is_floating_point_v<T>) {
    if (a && b && std::isnan(*a)) return std::isnan(*b);
  }
  return a == b;
}

}  // namespace Optional
