// Names of C++ types, for log lines and the names of scene objects.
#pragma once

#include <QString>

#include <typeinfo>

/// With its enclosing namespaces and classes.
QString FullTypeName(const std::type_info& type);
/// Without them, and without template arguments.
QString ShortTypeName(const std::type_info& type);

template <class T>
QString FullTypeName() {
  return FullTypeName(typeid(T));
}

template <class T>
QString ShortTypeName() {
  return ShortTypeName(typeid(T));
}
