// Switches scene objects on and off by a tree of conditions, which it checks again on chosen events.
#pragma once

#include <QQmlListProperty>

#include "engine/scene/Component.h"

/// It listens from creation to destruction, so it may switch off its own object and still bring it back.
class ConditionallyActive : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QObject* condition MEMBER _condition)
  Q_PROPERTY(ConditionChecks recheckConditions READ Checks WRITE SetChecks)
  Q_PROPERTY(bool deactivateConditionMetTargetsIfConditionNotMet MEMBER _deactivatesMetTargets)
  Q_PROPERTY(bool deactivateConditionNotMetTargetsIfConditionMet MEMBER _deactivatesNotMetTargets)
  Q_PROPERTY(QQmlListProperty<QQuickItem> conditionMetTargets READ MetTargets)
  Q_PROPERTY(QQmlListProperty<QQuickItem> conditionNotMetTargets READ NotMetTargets)

 public:
  enum ConditionCheck : int {
    None = 0,
    OnEnabled = 1,
    OnSceneLoaded = 2,
    OnSceneUnloaded = 4,
    OnUserIdentityChange = 8,
    OnShakeToggleChanged = 16,
    OnUserRewardConfigUpdated = 32,
    OnActiveSceneChanged = 128,
    OnRemoteConfigReady = 512,
    All = -1,
  };
  Q_DECLARE_FLAGS(ConditionChecks, ConditionCheck)
  Q_FLAG(ConditionChecks)

  /// False without a condition.
  bool IsConditionMet() const;
  Q_INVOKABLE void RecheckConditions();

 signals:
  /// One of the two follows every check, also when nothing changed.
  void conditionMet();
  void conditionNotMet();

 protected:
  void OnCreate() override;
  void OnEnable() override { RecheckOn(OnEnabled); }

 private:
  ConditionChecks Checks() const { return _recheckConditions; }
  void SetChecks(ConditionChecks checks) { _recheckConditions = checks; }
  QQmlListProperty<QQuickItem> MetTargets();
  QQmlListProperty<QQuickItem> NotMetTargets();
  void RecheckOn(ConditionCheck event);
  bool HasAnyEffect() const;

  QPointer<QObject> _condition;
  ConditionChecks _recheckConditions = All;
  bool _deactivatesMetTargets = true;
  bool _deactivatesNotMetTargets = true;
  QList<QPointer<QQuickItem>> _conditionMetTargets;
  QList<QPointer<QQuickItem>> _conditionNotMetTargets;
};
