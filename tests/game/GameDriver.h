// The app in its game scene, with a seeded deal and a player's ways of touching the table.
#pragma once

#include "game/rules/Hint.h"
#include "game/table/Compute.h"
#include "game/table/DrawCard.h"
#include "game/table/Table.h"
#include "support/Driver.h"

class GameDriver : public Driver {
 public:
  enum class Style { Tap, Drag };

  struct Deal {
    int seed = 1;
    int cardsPerDraw = 1;
    /// Waits until the server's remote settings offer undo.
    bool offersUndo = false;
  };

  int wins = 0;
  int losses = 0;

  using Driver::Driver;

  /// Starts the app, enters the game scene and waits until the cards are dealt.
  void Begin(const Deal& deal);
  /// The same with the deal that the stored settings give: straight in on a first run, else through the dashboard.
  void Enter();
  /// On the dashboard: taps its play button and waits until the game has begun and the loading screen has lifted.
  void PlayFromDashboard();
  /// Loads a new game scene in place of this one and lets it deal, as the loading screen would.
  void ReloadGameScene();
  void Settle();
  /// Replaces the game with that position. Cards that it does not name fill the foundations.
  void Arrange(const std::vector<CardList>& tableau, const std::vector<int>& faceDown, const CardList& stock = {});
  /// Lays out a game that one tap wins, taps it, and waits for the server's answer to the report.
  void WinAtOnce();
  /// Lays out a game with no move left, lets the game find that out, and waits for the server's answer.
  void LoseAtOnce();

  static const Board& GetBoard() { return Compute::Instance()->GetBoard(); }
  static const DrawCard& Pile() { return *DrawCard::Instance(); }
  static QList<Hint> Hints() { return Rule::FindHints(GetBoard(), Pile().Waste()); }

  /// On the stage: a point of the card that stays in view when it is covered, and a column's anchor.
  static QPointF PointOf(int value);
  static QPointF PointOfColumn(int column);

  /// Each waits until the table is still again.
  void TapCard(int value);
  void DragCard(int value, QPointF to);
  void TapStock();
  /// Makes the first hinted move, or else draws.
  void FollowHint(Style style);

  /// What must hold at any moment: 52 distinct cards, in columns that the rules could have built.
  static testing::AssertionResult IsModelSound();
  /// What must hold once the table is still: every view is where the model says, and faces the way it says.
  static testing::AssertionResult DoViewsMatchModel();

 private:
  void EndAtOnce(const std::function<void()>& play);
};

/// "QH", "10S", "AC".
int operator""_card(const char* name, size_t length);
