// The 52 card views and their places: deals them, keeps long columns on screen, and says when they may be touched.
#pragma once

#include <QQmlComponent>

#include "engine/core/Lifetime.h"
#include "framework/lifetime/SingleInstance.h"
#include "game/table/Card.h"

/// Its object sits at the world's origin, and the cards are that object's children.
class Table : public SingleInstance<Table> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlComponent* cardTemplate MEMBER CardTemplate)
  Q_PROPERTY(QQmlComponent* frameTemplate MEMBER m_BG)
  /// Its top edge is the lowest line that a column may reach.
  Q_PROPERTY(QQuickItem* stackLimiter MEMBER _stackLimiter)

 public:
  /// The first deal of the scene, and every later one. The cards then wait in the stock's place.
  void InitTable();
  void ResetTable();
  void BeginMovingCardsToTableaus();
  /// Has the next deal shuffle from the highest card down, as the win animation leaves them.
  void SortOrderDescending();
  /// Gone at the next deal, or with the table.
  Owner ThisDeal() const { return _thisDeal; }
  /// The order of this game's deal, as `CardControl::LayOut` and `StockOf` read it.
  const CardList& DealtOrder() const { return _dealtOrder; }
  /// Has the next deal lay out that order rather than shuffle; none takes that back. `CardControl::IsDealOrder` must
  /// hold for it.
  void SetNextDeal(std::optional<CardList> order) { _nextDeal = std::move(order); }
  bool IsDealing() const { return sortingIntoTableaus; }

  Card& GetCard(int value) const { return *Cards.at(value); }
  const QList<Card*>& AllCards() const { return Cards; }
  /// Also before the first deal.
  void ChangeCardBack(int index);

  World::Position PlaceOf(int column, int index) const;
  double GetCardRatioForColumn(int column) const;
  /// Tightens or loosens the columns as soon as no card is out of its place.
  void RecomputeOnceStill();

  /// The stock's tap action.
  void DrawCard();
  /// Runs the lose test, and shows the loss the first time it holds.
  bool HasLost();

  /// A block for a pause or a question to the player.
  void BlockClick();
  void EnableClick();
  /// A block for the end of a game, which `EnableClick` does not lift.
  void BlockAllCard();
  void EnableAllCard();
  /// A deal, a landing, a hint or the end of the game has the table.
  bool IsBusy() const;
  bool AcceptsTouches() const;
  /// Nothing is held, flying or turning, and the table is not busy.
  bool IsStill() const;

  /// A drawn card is still on its way to the waste, or still turning face up there.
  bool IsDrawingCards() const;
  bool AreCardsFlipping() const;
  int GetNumCardsInFlightFromDrawing() const;
  int GetNumCardsInFlightFromTouch() const;
  void PrintCardsInFlight() const;

 protected:
  void OnCreate() override;

 private:
  void CloneCard();
  void CloneBG();
  void Restart();
  void StackCards();
  void SortCardsIntoTableaus(int column);
  void HandleOnDone();

  void OnSafeZoneChanged();
  void RecomputeStackCardRatios();
  Routine RecomputeWhenStill();
  Routine RecomputeNextFrame();
  bool CheckLose() const;

  QPointer<QQmlComponent> CardTemplate;
  QPointer<QQmlComponent> m_BG;
  QPointer<QQuickItem> _stackLimiter;

  /// By value. They are children of this component's object, and so live as long as it does.
  QList<Card*> Cards;
  /// The deal order. Each deal shuffles the order that the last one left.
  CardList CardValues;
  CardList _dealtOrder;
  std::optional<CardList> _nextDeal;
  std::array<double, Column::kTableauCount> CardColumnRatios{};
  int cardBackIndex = 0;
  Lifetime _thisDeal;
  /// From the moment a deal is made until its last column has landed.
  bool sortingIntoTableaus = true;
  bool _areClicksBlocked = false;
  bool _areAllCardsBlocked = false;
};
