/*
 * Starts routines on one shared component in the persistent scene, which is created at the first
 * call.
 */
#include "framework/threading/RoutineHost.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

namespace {

class RoutineHoster : public Component {
 public:
  static RoutineHoster& Instance() {
    static QPointer<RoutineHoster> instance;
    // Tested on each call, so a destroyed host is replaced by a new one.
    if (!IsLive(instance)) {
      instance = SceneObject::AddComponent<RoutineHoster>(SceneObject::Create("RoutineHoster", Scenes::Persistent()));
    }
    return *instance;
  }
};

}  // namespace

RoutineHandle RoutineHost::Start(Routine routine) {
  return RoutineHoster::Instance().StartRoutine(std::move(routine));
}
