// The milestone tokens that the handler has accepted and the attribution service has not confirmed yet, and the ones
// it has confirmed: the two records that carry milestones across restarts.
#pragma once

#include <QStringList>

#include <memory>
#include <vector>

#include "engine/core/Json.h"

/// One accepted token. Shared, so that a retransmission that waits for it sees what became of it meanwhile.
struct BufferedEvent {
  QString token;
  /// Never stored: after a restart every entry is idle.
  bool TransmissionInProgress = false;
};

/// Stored as {"bufferedEvents": [{"token": ...}, ...]}, oldest first.
class EventBuffer {
 public:
  std::shared_ptr<BufferedEvent> GetEvent(const QString& eventToken) const;
  void Add(const QString& eventToken);
  /// Every entry with the token.
  void RemoveEvent(const QString& eventToken);
  bool IsEmpty() const { return _bufferedEvents.empty(); }
  /// A snapshot of the entries not in transmission, in buffer order.
  std::vector<std::shared_ptr<BufferedEvent>> IdleEvents() const;

  /// Nothing stored leaves the buffer empty. Malformed text throws and leaves it as it was.
  void Load(const QString& key);
  void Save(const QString& key) const;

 private:
  std::vector<std::shared_ptr<BufferedEvent>> _bufferedEvents;
};

/// Stored as {"sentEvents": [...]}, in confirmation order. A token may appear twice: a confirmation always counts.
class SentEvents {
 public:
  bool Contains(const QString& eventToken) const { return _sentEvents.contains(eventToken); }
  void Add(const QString& eventToken) { _sentEvents << eventToken; }
  const QStringList& Tokens() const { return _sentEvents; }

  void Load(const QString& key);
  void Save(const QString& key) const;

 private:
  QStringList _sentEvents;
};
