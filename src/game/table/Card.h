// The view of one card: which it is, where it belongs, and its flights and flips.
#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "game/rules/Board.h"
#include "game/table/World.h"

/// A card has one flight and one flip at a time. A newer one, or placing or facing it directly, ends the older.
class Card : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int value READ Value NOTIFY lookChanged)
  Q_PROPERTY(int indexCardBack MEMBER IndexCardBack NOTIFY lookChanged)
  Q_PROPERTY(bool isFlip READ IsFlip NOTIFY lookChanged)
  Q_PROPERTY(bool isHinted MEMBER _isHinted NOTIFY lookChanged)
  Q_PROPERTY(bool isLifted MEMBER _isLifted NOTIFY lookChanged)
  /// Shrinks to 0 and grows back to 1 as the card turns over.
  Q_PROPERTY(double widthFactor MEMBER _widthFactor NOTIFY widthFactorChanged)

 public:
  /// What the rest of the game makes of a flight.
  enum class Flight { Cosmetic, Moving, BeingDrawn };

  int Value() const { return m_Value; }
  void SetValue(int value);
  void SetCardBack(int index);
  QString ToString() const { return "Card " + CardValue::GetDisplayString(m_Value); }

  int Column() const { return m_column; }
  /// From 0 at the bottom; -1 while it is not placed.
  int Index() const { return m_Index; }
  /// Says where it belongs, without moving it.
  void Assign(int column, int index);
  /// Where it rests.
  World::Position Home() const;

  const World::Position& Position() const { return _position; }
  void Place(const World::Position& position);
  void ChangePosition() { Place(Home()); }
  /// Glides home.
  void UpdatePosition();
  /// On arrival it takes the depth `restZ`, if one is given, and then `onArrival` runs.
  Tween FlyTo(const World::Position& target, double seconds, Flight flight, std::optional<double> restZ = {},
              std::function<void()> onArrival = {});
  bool IsMoving() const { return _flight.IsActive() && _flightKind != Flight::Cosmetic; }
  bool IsBeingDrawn() const { return _flight.IsActive() && _flightKind == Flight::BeingDrawn; }

  /// Face up.
  bool IsFlip() const { return _isFlip; }
  /// Face up or down at once.
  void Open() { ShowFace(true); }
  void Default() { ShowFace(false); }
  /// Takes `seconds` for each half of the turn.
  Tween TurnOver(bool faceUp, double seconds);
  bool IsFlipping() const { return _flip.IsActive(); }

  void ShowHint() { SetLook(_isHinted, true); }
  void HideHint() { SetLook(_isHinted, false); }
  void SetLifted(bool isLifted) { SetLook(_isLifted, isLifted); }

  /// Face down, in the draw pile, and without a highlight.
  void ResetCard();

 signals:
  void lookChanged();
  void widthFactorChanged();

 private:
  void MoveItem(const World::Position& position);
  void ShowFace(bool faceUp);
  void SetWidthFactor(double factor);

  template <class T>
  void SetLook(T& field, T value) {
    if (std::exchange(field, value) != value) emit lookChanged();
  }

  int m_Value = -1;
  int m_column = Column::kDRAW_STACK_COL_INDEX;
  int m_Index = -1;
  int IndexCardBack = 0;
  bool _isFlip = false;
  bool _isHinted = false;
  bool _isLifted = false;
  double _widthFactor = 1;

  World::Position _position;
  Tween _flight;
  Flight _flightKind = Flight::Cosmetic;
  Tween _flip;
};
