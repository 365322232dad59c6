// A fact to read while the loading screen is up, with a made-up number on it.
#pragma once

#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "shell/boot/TriviaFactsAsset.h"

class LoadingScreenTrivia : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Animator* animator MEMBER animator)
  Q_PROPERTY(QQuickItem* triviaText MEMBER triviaText)
  Q_PROPERTY(QQuickItem* triviaFactNumberText MEMBER triviaFactNumberText)
  Q_PROPERTY(TriviaFactsAsset* facts MEMBER facts)
  Q_PROPERTY(int numRandomDigits MEMBER numRandomDigits)

 public:
  static constexpr auto kTransitionIn = "TransitionIn";

  QPointer<Animator> animator;
  QPointer<QQuickItem> triviaText;
  QPointer<QQuickItem> triviaFactNumberText;
  QPointer<TriviaFactsAsset> facts;
  int numRandomDigits = 4;

  /// "#" and the number without leading zeros: 42 reads "#42", and 0 reads "#".
  static QString FactNumberText(qint64 number);

  /// The loading screen's clouds come in or leave. Whether it is the first load makes no difference.
  Q_INVOKABLE void OnLoadingScreenTransition(bool transitionIn, bool firstLoad);

 protected:
  void OnEnable() override;

 private:
  qint64 RandomFactNumber() const;
};
