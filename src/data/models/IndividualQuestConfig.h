// One quest: what it asks of the player, how far the player has come, and what it pays.
#pragma once

#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

#include "data/models/AnswerMap.h"

/// Immutable apart from `MarkClaimed`. Equal quests have equal claim, id, progress, target, reward and type; the
/// description and the launch target do not count.
class IndividualQuestConfig {
  Q_GADGET

 public:
  enum class RewardType { PlayerPoints, StreakPoints, StreakTokens, KeepStreak, Unknown };
  Q_ENUM(RewardType)
  /// Parsing never gives `PlayingTargetedGame`: the quest screens use it for a launch quest that names this app.
  enum class QuestType { PlayAnyGame, LaunchGame, LaunchUrl, PlayingTargetedGame };
  Q_ENUM(QuestType)

  /// Where a launch quest sends the player. Absent for a quest without a type.
  struct QuestParameters {
    std::optional<QString> BundleId;
    std::optional<QString> LandingUrl;
    std::optional<QString> Url;

    /// Each a text, else empty.
    static QuestParameters Parse(const AnswerMap& quest);
    bool operator==(const QuestParameters&) const = default;
  };

  /// The keys that a staging build expects.
  static const QStringList& Keys();

  /// Throws for a malformed quest; an unusable quest type is logged and read as `PlayAnyGame`.
  static std::shared_ptr<IndividualQuestConfig> From(const Json& quest);
  static QuestType ParseQuestType(const AnswerMap& quest, QuestParameters& parameters);
  /// Throws `ArgumentError` without the key.
  static RewardType ParseRewardType(const AnswerMap& quest);

  static std::shared_ptr<IndividualQuestConfig> Create(const QString& questId, int progress, int requiredProgress,
                                                       const QString& description, bool claimed, RewardType rewardType,
                                                       int rewardAmount, QuestType questType);
  /// A copy with another claim and progress.
  std::shared_ptr<IndividualQuestConfig> Mutate(bool claimed, int currentProgress) const;
  /// After a successful claim; the only change ever made to a parsed quest.
  void MarkClaimed() { _claimed = true; }

  bool Claimed() const { return _claimed; }
  const std::optional<QString>& Description() const { return _description; }
  const std::optional<QString>& QuestId() const { return _questId; }
  int RequiredProgress() const { return _requiredProgress; }
  int RewardAmount() const { return _rewardAmount; }
  int Progress() const { return _progress; }
  RewardType Reward() const { return _reward; }
  QuestType Type() const { return _type; }
  const QuestParameters& TypeSpecificParameters() const { return _typeSpecificParameters; }

  bool CanBeClaimed() const { return !_claimed && _progress >= _requiredProgress; }
  /// The quest's button leads into the game.
  bool WillEnterGame() const { return _type == QuestType::PlayAnyGame && !CanBeClaimed(); }

  bool Equals(const IndividualQuestConfig* other) const;
  /// Two absent quests are equal too.
  static bool Equals(const IndividualQuestConfig* first, const IndividualQuestConfig* second);
  friend bool operator==(const IndividualQuestConfig& first, const IndividualQuestConfig& second) {
    return first.Equals(&second);
  }
  /// Of exactly the fields that equality compares.
  size_t Hash(size_t seed = 0) const;
  friend size_t qHash(const IndividualQuestConfig& quest, size_t seed = 0) { return quest.Hash(seed); }

 private:
  IndividualQuestConfig() = default;

  bool _claimed = false;
  std::optional<QString> _description;
  std::optional<QString> _questId;
  int _requiredProgress = 0;
  int _rewardAmount = 0;
  int _progress = 0;
  RewardType _reward = RewardType::Unknown;
  QuestType _type = QuestType::PlayAnyGame;
  QuestParameters _typeSpecificParameters;
};
