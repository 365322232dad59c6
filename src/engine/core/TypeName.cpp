/*
 * Turns the encoded names of C++ types into readable ones.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

QString FullTypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return QString(readable ? readable.get() : type.name()).remove("(anonymous namespace)::");
}

QString ShortTypeName(const std::type_info& type) {
  // Template arguments go first, as they may hold `::` themselves: `a::Box<b::Item>` becomes
  // `a::Box`, then `Box`.
  return FullTypeName(type).section('<', 0, 0).section("::", -1);
}
