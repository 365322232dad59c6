// The stock and the waste: draws one or three cards, recycles without limit, and undoes both.
#pragma once

#include "engine/motion/Tween.h"
#include "framework/lifetime/SingleInstance.h"
#include "game/table/RecordedMove.h"
#include "game/table/World.h"

/// Its object is the stock's place on the table.
class DrawCard : public SingleInstance<DrawCard> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool isEmpty READ IsEmpty NOTIFY lookChanged)
  Q_PROPERTY(bool isHinted MEMBER _isHinted NOTIFY lookChanged)

 public:
  /// The last card of each is its top.
  const CardList& Stock() const { return ListCardResult; }
  const CardList& Waste() const { return ListCardDrawn; }
  bool IsEmpty() const { return ListCardResult.isEmpty(); }
  std::optional<int> GetLastCardDrawn() const;

  /// Set by a recycle, cleared whenever a hint exists or a move completes: this pass has offered nothing so far.
  bool resetDeck = false;

  /// Starts over with that stock and an empty waste.
  void InitCardDraw(const CardList& stock);
  /// For the automatic finish: hands over all cards of both.
  CardList GetListCardDraw();

  /// One draw, or a recycle when the stock is empty.
  void Draw(GameData::eModeDraw mode);
  /// For a moment after each draw, so that taps cannot pile up.
  bool IsLocked() const { return _lock.IsActive(); }
  void Undo(const RecordedMove& move);

  /// Takes a played card off the waste; `SortCardDraw` closes the fan afterwards.
  void RemoveCard(int value);
  /// Fans the waste's top three cards out to the left, with the others beneath the third.
  void SortCardDraw() const;
  /// Where a card of the stock or the waste rests.
  World::Position PlaceOf(int value) const;

  void ShowHintDraw() { SetHinted(true); }
  void TurnOffShowHint() { SetHinted(false); }

 signals:
  void lookChanged();

 protected:
  void OnStart() override;

 private:
  int TakeFromStock();
  void DrawOne();
  void DrawThree();
  void Reset();
  void UndoRecycle();
  void UndoDraw(const CardList& cards);
  void SetHinted(bool isHinted);

  CardList ListCardResult;
  CardList ListCardDrawn;
  bool _isHinted = false;
  Tween _lock;
};
