// The facts that the loading screen may show, one of them at a time.
#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class TriviaFactsAsset : public QObject {
  Q_OBJECT
  QML_ELEMENT
  /// Each entry is one fact's text.
  Q_PROPERTY(QStringList triviaFacts MEMBER _triviaFacts)

 public:
  /// Each with the same chance; empty when there is none.
  QString GetRandomFact() const;

 private:
  QStringList _triviaFacts;
};
