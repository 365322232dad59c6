// Switches the loading screen between its trivia and its plain look. Trivia is off, so the plain look shows.
#pragma once

#include <QQmlListProperty>

#include "engine/scene/Component.h"

class TriviaManager : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlListProperty<QQuickItem> enableIfTriviaMode READ EnableIfTriviaMode)
  Q_PROPERTY(QQmlListProperty<QQuickItem> disableIfTriviaMode READ DisableIfTriviaMode)

 public:
  static constexpr bool kIsTriviaMode = false;

  QQmlListProperty<QQuickItem> EnableIfTriviaMode();
  QQmlListProperty<QQuickItem> DisableIfTriviaMode();

 protected:
  void OnEnable() override;

 private:
  QList<QPointer<QQuickItem>> _enableIfTriviaMode;
  QList<QPointer<QQuickItem>> _disableIfTriviaMode;
};
