// The quest progress the player saw when the streak window last closed, so that the next visit animates the gain.
#pragma once

#include <QDateTime>
#include <QString>

#include <map>
#include <memory>

class IndividualQuestConfig;
class QuestConfig;

/// Counts as expired from the start, and again once the quests it saw have reset.
class QuestProgressCache {
 public:
  /// Forgets what it saw before. Throws `ArgumentNullError` for a missing configuration.
  void RememberSeenProgress(const std::shared_ptr<const QuestConfig>& config);
  /// 0 for a quest it did not see, and for every quest once expired. Throws `ArgumentNullError` for a missing quest.
  int GetPreviouslySeenProgress(const std::shared_ptr<IndividualQuestConfig>& quest) const;

 private:
  std::map<QString, int> _questProgress;
  QDateTime _expiration = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
};
