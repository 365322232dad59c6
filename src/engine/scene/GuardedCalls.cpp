#include "engine/scene/GuardedCalls.h"

#include <private/qobject_p.h>

#include "engine/core/Console.h"

namespace {

/// Qt sends every call by index through an object's dynamic meta-object, if it has one.
class GuardedMetaObject final : public QDynamicMetaObjectData {
 public:
  explicit GuardedMetaObject(const QMetaObject* metaObject) : _metaObject(metaObject) {}

  QMetaObject* toDynamicMetaObject(QObject*) override { return const_cast<QMetaObject*>(_metaObject); }

  int metaCall(QObject* object, QMetaObject::Call call, int index, void** arguments) override {
    int remaining = -1;
    Console::Guarded([&] { remaining = object->qt_metacall(call, index, arguments); });
    return remaining;
  }

 private:
  const QMetaObject* _metaObject;
};

}  // namespace

void GuardCallsFromQml(QObject& object) {
  auto& slot = QObjectPrivate::get(&object)->metaObject;
  Q_ASSERT(!slot);
  // The object deletes it.
  slot = new GuardedMetaObject(object.metaObject());
}
