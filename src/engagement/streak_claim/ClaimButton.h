// A button of three states, claimed, claimable and not claimable, each with its picture, and a loading text that
// takes the place of its own while a claim is under way.
#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include "engine/input/AbstractButton.h"
#include "engine/scene/Component.h"

class ClaimButton : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(AbstractButton* button MEMBER button)
  Q_PROPERTY(QQuickItem* buttonText MEMBER buttonText)
  Q_PROPERTY(QQuickItem* loadingText MEMBER loadingText)
  Q_PROPERTY(QString claimableSprite MEMBER claimableSprite)
  Q_PROPERTY(QString notClaimableSprite MEMBER notClaimableSprite)
  Q_PROPERTY(QString claimedSprite MEMBER claimedSprite)
  /// The picture of the current state, which the button's image shows.
  Q_PROPERTY(QString sprite READ Sprite NOTIFY spriteChanged)

 public:
  enum class State { Claimed, Claimable, NotClaimable };
  Q_ENUM(State)

  /// Interactable in every state but `Claimed`.
  void SetState(State newState, const QString& text = {});
  void SetInteractable(bool interactable);
  /// Shows the loading text in place of the button's own.
  void SetLoading(bool loading);
  /// By the picture shown; throws `ArgumentOutOfRangeError` when it is none of the three.
  State CurrentState() const;
  QString Sprite() const { return _sprite; }

  /// Developer commands.
  Q_INVOKABLE void SetClaimed() { SetState(State::Claimed, "Claimed"); }
  Q_INVOKABLE void SetClaimable() { SetState(State::Claimable, "Claimable"); }
  Q_INVOKABLE void SetNotClaimable() { SetState(State::NotClaimable, "Not Claimable"); }

  QPointer<AbstractButton> button;
  QPointer<QQuickItem> buttonText;
  QPointer<QQuickItem> loadingText;
  QString claimableSprite;
  QString notClaimableSprite;
  QString claimedSprite;

 signals:
  void spriteChanged();

 private:
  QString SpriteOf(State state) const;

  QString _sprite;
};
