// Marks a field whose value a developer's tool may offer as any implementation of a type; the app itself never
// reads it.
#pragma once

#include <QMetaObject>

#include "ui/extensions/RequiredArgument.h"

class SelectableImplementation {
 public:
  explicit SelectableImplementation(const QMetaObject* fieldType) : _fieldType(fieldType) {
    RequireArgument(fieldType, "fieldType");
  }

  const QMetaObject& FieldType() const { return *_fieldType; }

 private:
  const QMetaObject* _fieldType;
};
