// The game scene's settings panel: sound, draw mode, and the way to the card backs. Its object is the panel.
#pragma once

#include "framework/lifetime/SingleInstance.h"

class SettingController : public SingleInstance<SettingController> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool isSoundOn MEMBER _isSoundOn NOTIFY lookChanged)
  Q_PROPERTY(bool isOneDraw MEMBER _isOneDraw NOTIFY lookChanged)
  /// The back in the preview.
  Q_PROPERTY(int cardBack MEMBER _cardBack NOTIFY lookChanged)

 public:
  /// The panel was opened from the play screen.
  bool IsPlayGame = false;

  /// Applies the game's stored draw mode.
  static void InitMode();

  void ShowSetting(bool isPlayGame);
  void HideSetting() const;

  Q_INVOKABLE void SettingMode(bool isOneMode);
  Q_INVOKABLE void OnSoundClick();
  Q_INVOKABLE void OnCardPacksClick();
  Q_INVOKABLE void OnBackClick();

 signals:
  void lookChanged();

 protected:
  void OnStart() override { InitSettings(); }

 private:
  void InitSettings();
  void UpdateAudiController();
  void CheckCardBack();
  void CheckUiMode();

  bool _isSoundOn = true;
  bool _isOneDraw = true;
  int _cardBack = 0;
};
