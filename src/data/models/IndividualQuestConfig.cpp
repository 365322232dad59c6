#include "data/models/IndividualQuestConfig.h"

#include <QHashFunctions>

#include <memory>

#include "data/config/Constants.h"
#include "framework/logging/ULog.h"
#include "framework/server/DictionaryExtensions.h"

namespace {

/// The service delivers whole numbers as 64-bit integers, of which a progress keeps the low 32 bits.
int ProgressOf(const AnswerMap& quest) {
  const Json* progress = quest.Find("progress");
  if (!progress) throw KeyNotFoundError("expected to find key 'progress'");
  if (!progress->is_number_integer()) {
    throw InvalidCastError("'progress' holds " + AnswerValue::KindName(*progress) + ", not a whole number");
  }
  return static_cast<int>(static_cast<quint32>(progress->get<quint64>()));
}

bool IsKnownBundleId(const QString& bundleId) {
  return !bundleId.isEmpty() && Constants::GameUnique::APP_BUNDLE_ID::ALL_BUNDLE_IDS().contains(bundleId);
}

IndividualQuestConfig::QuestType LaunchGameType(const IndividualQuestConfig::QuestParameters& parameters) {
  using enum IndividualQuestConfig::QuestType;
  const QString bundleId = parameters.BundleId.value_or("");
  if (!IsKnownBundleId(bundleId)) {
    ULog::LogError("invalid bundle id in quest config (unrecognized): '" + bundleId + "'");
    return PlayAnyGame;
  }
  if (Constants::GameUnique::APP_BUNDLE_ID::IsSelf(bundleId)) return PlayAnyGame;
  if (parameters.LandingUrl.value_or("").isEmpty()) {
    ULog::LogError("missing landing url in quest config for '" + bundleId + "'");
    return PlayAnyGame;
  }
  return LaunchGame;
}

}  // namespace

const QStringList& IndividualQuestConfig::Keys() {
  static const QStringList keys{"claimed", "description", "id", "rewardAmount", "progress", "requiredProgress"};
  return keys;
}

IndividualQuestConfig::QuestParameters IndividualQuestConfig::QuestParameters::Parse(const AnswerMap& quest) {
  const auto textOrEmpty = [&](std::string_view key) {
    const Json* value = quest.Find(key);
    return value && value->is_string() ? value->get<QString>() : QString("");
  };
  return {textOrEmpty("bundleId"), textOrEmpty("landingUrl"), textOrEmpty("url")};
}

std::shared_ptr<IndividualQuestConfig> IndividualQuestConfig::From(const Json& data) {
  DictionaryExtensions::LogIfMissingKeys(data, "QuestConfig::From", Keys());
  const AnswerMap quest(data);
  auto config = std::shared_ptr<IndividualQuestConfig>(new IndividualQuestConfig());
  config->_type = ParseQuestType(quest, config->_typeSpecificParameters);
  config->_claimed = quest.Lenient<bool>("claimed");
  config->_description = quest.Text("description");
  config->_questId = quest.Text("id");
  config->_requiredProgress = quest.Lenient<int>("requiredProgress");
  config->_rewardAmount = quest.Lenient<int>("rewardAmount");
  config->_reward = ParseRewardType(quest);
  config->_progress = ProgressOf(quest);
  return config;
}

IndividualQuestConfig::QuestType IndividualQuestConfig::ParseQuestType(const AnswerMap& quest,
                                                                       QuestParameters& parameters) {
  parameters = {};
  if (!quest.Has("questType")) return QuestType::PlayAnyGame;
  parameters = QuestParameters::Parse(quest);
  const QString type = quest.Text("questType").value_or("");
  if (type == "PLAY_ANY_GAME") return QuestType::PlayAnyGame;
  if (type == "LAUNCH_GAME") return LaunchGameType(parameters);
  if (type == "LAUNCH_URL") {
    if (!parameters.Url.value_or("").isEmpty()) return QuestType::LaunchUrl;
    ULog::LogError("missing url in quest config");
    return QuestType::PlayAnyGame;
  }
  ULog::LogError("unrecognized questType: " + type);
  return QuestType::PlayAnyGame;
}

IndividualQuestConfig::RewardType IndividualQuestConfig::ParseRewardType(const AnswerMap& quest) {
  if (!quest.Has("rewardType")) throw ArgumentError("expected rewardType key");
  const QString type = quest.Text("rewardType").value_or("");
  if (type == "PLAYER_POINTS") return RewardType::PlayerPoints;
  if (type == "STREAK_POINTS") return RewardType::StreakPoints;
  if (type == "STREAK_TOKENS") return RewardType::StreakTokens;
  if (type == "KEEP_STREAK") return RewardType::KeepStreak;
  return RewardType::Unknown;
}

std::shared_ptr<IndividualQuestConfig> IndividualQuestConfig::Create(const QString& questId, int progress,
                                                                     int requiredProgress, const QString& description,
                                                                     bool claimed, RewardType rewardType,
                                                                     int rewardAmount, QuestType questType) {
  auto config = std::shared_ptr<IndividualQuestConfig>(new IndividualQuestConfig());
  config->_claimed = claimed;
  config->_description = description;
  config->_questId = questId;
  config->_requiredProgress = requiredProgress;
  config->_rewardAmount = rewardAmount;
  config->_progress = progress;
  config->_reward = rewardType;
  config->_type = questType;
  return config;
}

std::shared_ptr<IndividualQuestConfig> IndividualQuestConfig::Mutate(bool claimed, int currentProgress) const {
  auto copy = std::make_shared<IndividualQuestConfig>(*this);
  copy->_claimed = claimed;
  copy->_progress = currentProgress;
  return copy;
}

bool IndividualQuestConfig::Equals(const IndividualQuestConfig* other) const {
  if (!other) return false;
  if (other == this) return true;
  return _claimed == other->_claimed && _questId == other->_questId && _requiredProgress == other->_requiredProgress &&
         _rewardAmount == other->_rewardAmount && _progress == other->_progress && _reward == other->_reward &&
         _type == other->_type;
}

bool IndividualQuestConfig::Equals(const IndividualQuestConfig* first, const IndividualQuestConfig* second) {
  if (!first || !second) return !first && !second;
  return first->Equals(second);
}

size_t IndividualQuestConfig::Hash(size_t seed) const {
  return qHashMulti(seed, _claimed, _questId.value_or(""), _questId.has_value(), _requiredProgress, _rewardAmount,
                    _progress, static_cast<int>(_reward), static_cast<int>(_type));
}

#include "moc_IndividualQuestConfig.cpp"
