// Asks whether one class derives from another, or from any instance of a class template.
#pragma once

#include <type_traits>

namespace TypeExtensions {
namespace detail {

template <template <class...> class Generic, class... Arguments>
void AsInstanceOf(const Generic<Arguments...>*);

}  // namespace detail

/// A class is not its own subclass.
template <class Type, class Base>
constexpr bool IsSubclassOfEx() {
  return std::is_base_of_v<Base, Type> && !std::is_same_v<Base, Type>;
}

/// An instance of the template counts too.
template <class Type, template <class...> class Generic>
constexpr bool IsSubclassOfEx() {
  return requires(const Type* object) { detail::AsInstanceOf<Generic>(object); };
}

}  // namespace TypeExtensions
