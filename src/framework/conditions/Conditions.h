// The conditions from which QML builds the tree of a `ConditionallyActive`.
#pragma once

#include <QQmlEngine>

#include <algorithm>

#include "engine/core/WeakListProperty.h"

class ICondition {
 public:
  virtual ~ICondition() = default;
  virtual bool IsMet() const = 0;

  /// False for an object that is missing or no condition.
  static bool Holds(const QObject* object);
};

class Condition : public QObject, public ICondition {
  Q_OBJECT
  QML_ANONYMOUS
};

/// Its members are asked only until the answer is known. One that lives elsewhere is not met once it is gone.
class CompositeCondition : public Condition {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(QQmlListProperty<QObject> conditions READ Conditions)
  Q_CLASSINFO("DefaultProperty", "conditions")

 public:
  QQmlListProperty<QObject> Conditions() { return WeakListProperty(this, _conditions); }

 protected:
  QList<QPointer<QObject>> _conditions;
};

class LogicalAndOperator : public CompositeCondition {
  Q_OBJECT
  QML_ELEMENT

 public:
  bool IsMet() const override { return std::ranges::all_of(_conditions, Holds); }
};

/// Met also when it has no members.
class LogicalOrOperator : public CompositeCondition {
  Q_OBJECT
  QML_ELEMENT

 public:
  bool IsMet() const override { return _conditions.isEmpty() || std::ranges::any_of(_conditions, Holds); }
};

class AccountTypeCondition : public Condition {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool isLimitedAccount MEMBER _isLimitedAccount)
  Q_PROPERTY(bool isFullAccount MEMBER _isFullAccount)
  Q_PROPERTY(bool requireAuthenticated MEMBER _requireAuthenticated)

 public:
  bool IsMet() const override;

 private:
  bool _isLimitedAccount = false;
  bool _isFullAccount = false;
  bool _requireAuthenticated = false;
};

/// Met when any of the chosen builds is this one.
class EnvironmentCondition : public Condition {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool isStaging MEMBER _isStaging)
  Q_PROPERTY(bool isProduction MEMBER _isProduction)
  Q_PROPERTY(bool isDebugBuild MEMBER _isDebugBuild)

 public:
  bool IsMet() const override;

 private:
  bool _isStaging = false;
  bool _isProduction = false;
  bool _isDebugBuild = false;
};

class PlatformCondition : public Condition {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool isAndroid MEMBER _isAndroid)
  Q_PROPERTY(bool isIos MEMBER _isIos)

 public:
  bool IsMet() const override;

 private:
  bool _isAndroid = false;
  bool _isIos = false;
};

/// Follows the toggle that shaking the device flips.
class ShakeCondition : public Condition {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool invertToggle MEMBER _invertToggle)

 public:
  bool IsMet() const override;

 private:
  bool _invertToggle = false;
};

class TestLoopCondition : public Condition {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool requiresTestLoop MEMBER _requiresTestLoop)
  Q_PROPERTY(bool requiresNotTestLoop MEMBER _requiresNotTestLoop)

 public:
  bool IsMet() const override;

 private:
  bool _requiresTestLoop = false;
  bool _requiresNotTestLoop = false;
};

/// Met when any of the chosen scenes is loaded or, if asked, active.
class SceneCheckerCondition : public Condition {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool sceneMustBeActive MEMBER _sceneMustBeActive)
  Q_PROPERTY(bool inBootScene MEMBER _inBootScene)
  Q_PROPERTY(bool inGameScene MEMBER _inGameScene)
  Q_PROPERTY(bool inSplashScene MEMBER _inSplashScene)
  Q_PROPERTY(bool inLoadingScene MEMBER _inLoadingScene)
  Q_PROPERTY(bool inDashboardScene MEMBER _inDashboardScene)

 public:
  bool IsMet() const override;

 private:
  bool _sceneMustBeActive = false;
  bool _inBootScene = false;
  bool _inGameScene = false;
  bool _inSplashScene = false;
  bool _inLoadingScene = false;
  bool _inDashboardScene = false;
};

class CheatingBuild : public Condition {
  Q_OBJECT
  QML_ELEMENT

 public:
  bool IsMet() const override;
};

class AdQualityCondition : public Condition {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool adQualityInstalled MEMBER _adQualityInstalled)

 public:
  bool IsMet() const override;

 private:
  bool _adQualityInstalled = false;
};
