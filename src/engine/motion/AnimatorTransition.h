// A way from one state of an animator to another, taken when all of its conditions hold.
#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class AnimatorTransition : public QObject {
  Q_OBJECT
  QML_ELEMENT
  /// Empty for any state on the layer of `to`; without a trigger, any but `to` itself.
  Q_PROPERTY(QString from MEMBER From)
  Q_PROPERTY(QString to MEMBER To)
  /// A trigger that must be set; taking the transition clears it.
  Q_PROPERTY(QString trigger MEMBER Trigger)
  /// The values that bool and integer parameters must have: `when: ({Visible: true, Step: 2})`.
  Q_PROPERTY(QVariantMap when MEMBER When)
  /// Waits until the current clip has played through.
  Q_PROPERTY(bool afterClip MEMBER AfterClip)

 public:
  QString From;
  QString To;
  QString Trigger;
  QVariantMap When;
  bool AfterClip = false;
};
