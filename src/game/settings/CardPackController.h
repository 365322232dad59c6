// The card-back picker. Its object is the panel.
#pragma once

#include "framework/lifetime/SingleInstance.h"

class CardPackController : public SingleInstance<CardPackController> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int backCount MEMBER _backCount NOTIFY backCountChanged)
  /// -1 while the stored number names no back.
  Q_PROPERTY(int chosenBack MEMBER PreCardBack NOTIFY chosenBackChanged)

 public:
  /// Nothing when the stored number names no back.
  std::optional<int> StoredBack() const;

  void ShowCardPack() const;
  void HideCardPack() const;

  Q_INVOKABLE void OnCardBackClick(int indexCard);
  Q_INVOKABLE void OnBackClick();

 signals:
  void backCountChanged();
  void chosenBackChanged();

 protected:
  void OnStart() override;

 private:
  void Choose(int indexCard);

  int _backCount = 0;
  int PreCardBack = -1;
};
