// Marks a button whose wiring a scene check should look at. It does nothing while the app runs.
#pragma once

#include "engine/input/AbstractButton.h"
#include "engine/scene/Component.h"

/// The settings say what the check expects of the button's listeners.
class EnsureButtonHasListener : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(AbstractButton* button MEMBER button)
  Q_PROPERTY(bool checkListenerCount MEMBER checkListenerCount)
  Q_PROPERTY(int expectedListenerCount MEMBER expectedListenerCount)
  Q_PROPERTY(bool warnOnEmptyListener MEMBER warnOnEmptyListener)
  Q_PROPERTY(bool warnOnListenerWithoutTargetMethod MEMBER warnOnListenerWithoutTargetMethod)
  Q_PROPERTY(bool warnOnObjectFieldNull MEMBER warnOnObjectFieldNull)

 public:
  QPointer<AbstractButton> button;
  bool checkListenerCount = true;
  int expectedListenerCount = 1;
  bool warnOnEmptyListener = true;
  bool warnOnListenerWithoutTargetMethod = true;
  bool warnOnObjectFieldNull = false;
};
