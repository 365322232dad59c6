// Shows the time left until a moment in UTC as text, redrawn once a second, with events when it starts and ends.
#pragma once

#include <QDateTime>

#include <chrono>

#include "engine/scene/Component.h"

/// Starts ended, at the Unix epoch. Its formats take {fmt} placeholders: "{0}", "{1:02}".
class CountdownTimer : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Style timerStyle MEMBER timerStyle)
  /// The number and the unit.
  Q_PROPERTY(QString prefixSuffixFormat MEMBER prefixSuffixFormat)
  /// The whole hours, the minutes and the seconds.
  Q_PROPERTY(QString timeFormat MEMBER timeFormat)
  Q_PROPERTY(bool hasEndText MEMBER hasEndText)
  /// Shown as it stands.
  Q_PROPERTY(QString textShownOnEnd MEMBER textShownOnEnd)
  Q_PROPERTY(QQuickItem* countdownText MEMBER countdownText)
  Q_PROPERTY(bool isEnded READ IsEnded NOTIFY endedChanged)

 public:
  enum class Style { Formatted, MostSignificant, TwoMostSignificant };
  Q_ENUM(Style)
  using TimeSpan = std::chrono::milliseconds;

  Style timerStyle = Style::Formatted;
  QString prefixSuffixFormat = "{0} {1}";
  QString timeFormat = "{0:02}H {1:02}M {2:02}S";
  bool hasEndText = false;
  QString textShownOnEnd;
  QPointer<QQuickItem> countdownText;

  bool IsEnded() const { return _isEnded; }
  QDateTime EndTimeUtc() const { return _endTimeUtc; }

  /// Runs again from now, and draws at once.
  void SetEndTime(const QDateTime& endTimeUtc, bool notifyStart);
  /// Nothing when it has ended already.
  void SetEnded(bool notify);

 signals:
  void timerStart(const QDateTime& endTimeUtc);
  void timerEnd();
  void endedChanged();

 protected:
  void OnEnable() override;
  void OnUpdate() override;

  virtual QString CombinePrefixSuffix(const QString& prefix, const QString& suffix) const;
  virtual QString GetTimingTextFormatted(TimeSpan timeLeft) const;
  virtual QString GetTimingTextMostSignificant(TimeSpan timeLeft) const;
  virtual QString GetTimingTextTwoMostSignificant(TimeSpan timeLeft) const;

 private:
  /// Draws only when the second of the clock has changed since the last time, unless that was forced.
  void Redraw();
  void SetIsEnded(bool isEnded);

  bool _isEnded = true;
  QDateTime _endTimeUtc = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
  int _lastTimerUpdateSecondValue = -1;
};
