// Sends each milestone's attribution event once per installation: it keeps an accepted token in a stored buffer until
// the attribution service confirms it, then in a stored list of sent tokens that refuses any second sending.
#pragma once

#include "ads/attribution/EventBuffer.h"
#include "framework/lifetime/Singleton.h"
#include "framework/logging/ULogPrefixer.h"
#include "platform/Attribution.h"

class DownFunnelEvent;

/// Authored with its milestones on its own object and below it, so that it recognises their tokens; one made on
/// demand would have none. Main thread only.
class DownFunnelEventHandler : public Singleton<DownFunnelEventHandler> {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr auto kBufferKey = "DownFunnelEventBuffer";
  static constexpr auto kSentKey = "DownFunnelEvents_Sent";
  /// Seconds before a retransmission pass, and again before each token of it is sent.
  static constexpr double kRETRY_DELAY = 15.0;

  /// Refusals are only logged. A null token throws `ArgumentNullError`.
  void SendEvent(const QString& eventToken);

 protected:
  void OnStart() override;

 private:
  Routine StartUp();
  void LoadStoredLists();
  void Transmit(BufferedEvent& entry, bool retransmission);
  void OnAttributionInitialized();
  void OnEventSuccess(const Attribution::EventSuccess& success);
  void OnEventFailure(const Attribution::EventFailure& failure);
  Routine RetransmitPendingEvents();
  Routine WaitAndThenRetransmitEvent(std::shared_ptr<BufferedEvent> entry);
  void LogTokenEvent(const QString& eventName, const QString& eventToken) const;

  const ULogPrefixer _log = ULogPrefixer::Get<DownFunnelEventHandler>();
  EventBuffer _eventBuffer;
  QSet<QString> _recognizedEvents;
  SentEvents _persistent;
  QList<QPointer<DownFunnelEvent>> _milestones;
  bool _hasSeenStart = false;
};
