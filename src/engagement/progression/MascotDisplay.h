// The mascot of one streak tier on its backdrop: it idles, and answers each reward that lands with a reaction chosen
// at random among those for the reward's kind, played after whatever reactions are waiting.
#pragma once

#include <QPointer>
#include <QQmlListProperty>
#include <QQueue>

#include "data/models/IndividualQuestConfig.h"
#include "engine/scene/Component.h"

class Animator;
class MascotReaction;

class MascotDisplay : public Component {
  Q_OBJECT
  QML_ELEMENT
  /// The mascot's clips are the states of this animator; a clip's cycle point is the end of each pass through it.
  Q_PROPERTY(Animator* mascot MEMBER mascot)
  Q_PROPERTY(QString mascotIdleClip MEMBER mascotIdleClip)
  Q_PROPERTY(QQmlListProperty<MascotReaction> mascotReactions READ MascotReactions)

 public:
  QPointer<Animator> mascot;
  QString mascotIdleClip;

  void QueueReactionTo(IndividualQuestConfig::RewardType questRewardType);
  void QueueReactionSequence(const QStringList& clips);
  void ClearReactions();

  bool IsReacting() const { return _reaction.IsRunning(); }
  int PendingReactionCount() const { return static_cast<int>(_pendingReactions.size()); }

  QQmlListProperty<MascotReaction> MascotReactions() { return {this, &_mascotReactions}; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine PlayReactions();
  Routine WaitForCyclePoint();
  void Play(const QString& clip);

  QList<MascotReaction*> _mascotReactions;
  QQueue<QString> _pendingReactions;
  RoutineHandle _reaction;
};
