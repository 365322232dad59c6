// Whether the app was launched as a device-lab test loop, with which scenario, and the component that starts it.
#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "platform/TestLab.h"

/// Lives on an object of the first scene. Outside a test loop the object destroys itself; inside one it gains the
/// scenario component whose number the lab gave, unless a scene holds one already.
class TestLoops : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// Computed once, on the first read, which must be on the main thread. Afterwards any thread may read it. A
  /// failure to reach the lab is not retried: every read raises it again.
  static bool IsTestScenario();
  /// Throws outside a test loop.
  static TestLab& TestLabManager();
  static int ScenarioNum() { return TestLabManager().ScenarioNumber(); }

  /// A scenario class, under the number that the lab launches it with. At most one class may carry a number.
  template <std::derived_from<Component> T>
  static void RegisterScenario(int scenarioNum) {
    Scenarios().push_back({.name = ShortTypeName<T>(),
                           .scenarioNum = scenarioNum,
                           .isInstance = [](const Component& component) { return dynamic_cast<const T*>(&component); },
                           .addTo = [](QQuickItem* item) { SceneObject::AddComponent<T>(item); }});
  }

 protected:
  void OnCreate() override;

 private:
  struct ScenarioClass {
    QString name;
    int scenarioNum;
    std::function<bool(const Component&)> isInstance;
    std::function<void(QQuickItem*)> addTo;
  };

  static std::vector<ScenarioClass>& Scenarios();
  static bool DetermineIfTestScenario();
  static const ScenarioClass* FindScenarioClass(int scenarioNum);
  void CreateScenarioIfNecessary(const QList<int>& alreadyCreatedScenarios);
};
