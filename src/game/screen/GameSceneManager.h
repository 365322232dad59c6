// The game scene's root controller: it prepares the stored choices and records, then opens classic play.
#pragma once

#include "framework/lifetime/SingleInstance.h"
#include "game/arcade/ArcadeProgress.h"

/// Declare it after the table and the card-back picker, which must have started when it deals.
class GameSceneManager : public SingleInstance<GameSceneManager> {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum class GameMode { Arcade, Classis };

  GameMode m_GameMode = GameMode::Arcade;
  ArcadeProgress Arcade;

  static bool IsModeOneDraw();
  static void SettingMode(bool isOneMode);
  /// As stored: it may name no back at all.
  static int GetCardBack();
  static void SetCardBack(int cardBack);

 protected:
  void OnCreate() override;
  void OnStart() override;
};
