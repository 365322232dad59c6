/*
 * Builds the rows of the quest list and the command behind each "Play" button. SetupAsync wraps
 * Rebuild, which removes the old rows, works out the order, creates the new rows one by one and
 * then waits for their setups. The list of rows stays empty until that is done, so ClaimAll and
 * SetAllowedToEnterGame reach only finished rows. The configuration is remembered last, which
 * makes a rebuild that broke off run again at the next setup.
 */
#include "engagement/quests/QuestListDisplay.h"

#include "data/models/StableSort.h"
#include "data/models/UserRewardConfig.h"
#include "data/user_data/UserDataManager.h"
#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "engine/time/Time.h"
#include "framework/logging/ULog.h"
#include "framework/logging/ULogPrefixer.h"
#include "messaging/notification_center/SafeUrlOpening.h"
#include "shell/alerts/Alert.h"
#include "shell/dashboard/DashboardManager.h"
#include "shell/navigation/AppRedirect.h"
#include "ui/extensions/TransformExtensions.h"

namespace {

using QuestType = IndividualQuestConfig::QuestType;

// Takes the place of the progress of every claimed quest in the sort key, so that progress does
// not order claimed quests among themselves.
constexpr int kClaimedProgressKey = 2147483647;

QString TypeName(QuestType type) {
  return QMetaEnum::fromType<QuestType>().valueToKey(static_cast<int>(type));
}

}  // namespace

const ULogPrefixer& QuestListDisplay::Log() {
  static const ULogPrefixer log = ULogPrefixer::Get<QuestListDisplay>();
  return log;
}

// Compares the claimed state first, then progress, then required progress. An open quest at 2 of 5
// has the key (-1, 2, 5); a claimed one that required 5 has (1, 2147483647, 5). Quests with equal
// keys keep the order of the configuration, as the sort is stable.
std::map<QString, int> QuestListDisplay::CreateQuestSortingOrder(const QuestConfig& config) {
  std::vector<Quest> ordered(config.Quests().begin(), config.Quests().end());
  StableSortBy(ordered, [](const Quest& quest) {
    return std::tuple(quest->Claimed() ? 1 : -1, quest->Claimed() ? kClaimedProgressKey : quest->Progress(),
                      quest->RequiredProgress());
  });
  std::map<QString, int> order;
  for (const Quest& quest : ordered) {
    const QString id = quest->QuestId().value_or(QString());
    // The size is read before the insertion, so places count up from 0. Quests without an id share
    // one key, so two of them fail as duplicates too.
    if (!order.emplace(id, static_cast<int>(order.size())).second) {
      throw ArgumentError("An item with the same key has already been added. Key: " + id);
    }
  }
  return order;
}

// Compares the address, not the content: a quest marked as claimed inside the same configuration
// object causes no rebuild. Once the reset time has passed, even the same object counts as
// changed.
bool QuestListDisplay::HaveQuestsChanged(const QuestConfig* given) const {
  if (!_currentQuestConfig) return true;
  if (_currentQuestConfig->NextResetTimeUtc() < Time::UtcNow()) return true;
  return given != _currentQuestConfig.get();
}

Task<> QuestListDisplay::SetupAsync(std::shared_ptr<const QuestConfig> questConfig, Command closeStreakWindow,
                                    bool /*isCreatingWindow*/,
                                    QuestDisplay::QuestClaimAttemptEventHandler onQuestClaimAttempt,
                                    QuestDisplay::QuestClaimedEventHandler onQuestClaimed,
                                    PreviousProgressGetter previousProgressGetter) {
  // However the rebuild ends, the spinner goes; a list that goes meanwhile ends here too.
  const auto rebuild =
      co_await Rebuild(std::move(questConfig), std::move(closeStreakWindow), std::move(onQuestClaimAttempt),
                       std::move(onQuestClaimed), std::move(previousProgressGetter))
          .Settled();
  SetLoadingIndicatorsShown(false);
  // Passes a failure of the rebuild on to the caller, now that the content is visible again.
  rebuild.Result();
}

Task<> QuestListDisplay::Rebuild(std::shared_ptr<const QuestConfig> questConfig, Command closeStreakWindow,
                                 QuestDisplay::QuestClaimAttemptEventHandler onQuestClaimAttempt,
                                 QuestDisplay::QuestClaimedEventHandler onQuestClaimed,
                                 PreviousProgressGetter previousProgressGetter) {
  if (!questConfig) throw ArgumentNullError("questConfig");
  if (!HaveQuestsChanged(questConfig.get())) {
    Console::Log("No changes to quests; skip UI update");
    co_return;
  }
  SetLoadingIndicatorsShown(true);
  // Hidden at once, so that the new rows take their places in this frame rather than after the old ones have gone.
  if (questContainerContent) {
    for (QQuickItem* old : SceneObject::ChildrenOf(questContainerContent)) SceneObject::SetActive(old, false);
    TransformExtensions::DestroyAllChildren(questContainerContent);
  }
  // From here until the rows are finished, calls that go through this list find nothing to act on.
  _questDisplays.clear();
  _questSortingOrder = CreateQuestSortingOrder(*questConfig);

  std::vector<Quest> ordered(questConfig->Quests().begin(), questConfig->Quests().end());
  // The places were computed from this same configuration just above, so a missing id is not
  // expected; it would be logged and share place 0 with the first quest.
  const auto placeOf = [this](const Quest& quest) {
    const QString id = quest->QuestId().value_or(QString());
    const auto place = _questSortingOrder.find(id);
    if (place != _questSortingOrder.end()) return place->second;
    Console::Error("Quest " + id + " not found in sorting order");
    return 0;
  };
  StableSortBy(ordered, placeOf);

  QList<QPointer<QuestDisplay>> rows;
  std::vector<Task<>> setups;
  for (const Quest& quest : ordered) {
    // Tested for every row because the container can be destroyed while a row is being created. An
    // empty quest list needs no container.
    if (!questContainerContent) throw NullValueError("questContainerContent is null");
    // One row after another, each over as many frames as it takes, so that the rows keep their order and no frame
    // holds the whole list.
    QQuickItem* item = co_await Resources::InstantiateAsync(questTemplate, questContainerContent.data());
    item->setObjectName("Quest Display: " + quest->QuestId().value_or(QString()));
    auto* row = Find::On<QuestDisplay>(item);
    if (!row) throw InvalidOperationError("the quest template has no QuestDisplay");
    rows << row;
    // The setup is kept and awaited only after the last row exists, so a slow reward does not hold
    // up the next row. Without a getter the previous progress is 0 and the bar starts empty.
    setups.push_back(row->SetupAsync(quest, onQuestClaimAttempt, onQuestClaimed,
                                     CreateCommandForQuest(quest, closeStreakWindow),
                                     previousProgressGetter ? previousProgressGetter(quest) : 0));
  }
  // A row that fails its setup stays as it was made; the others complete.
  for (const Task<>& setup : setups) co_await setup.Settled();

  // A new row allows entering the game by default, while this list does not, so the list's value
  // has to be handed down. This also covers a change made during the rebuild, which reached none
  // of the new rows.
  for (const QPointer<QuestDisplay>& row : rows) {
    if (row) row->SetAllowedToEnterGame(_allowedToEnterGame);
  }
  _questDisplays << rows;
  // Set only once everything above has succeeded; after an earlier exception, HaveQuestsChanged
  // still reports a change for this configuration.
  _currentQuestConfig = questConfig;
}

void QuestListDisplay::ClaimAll() {
  Console::Log("Claiming all quests");
  // Goes over a copy, because a claim calls the window's handler, and a rebuild started from there
  // would clear the list during the loop.
  for (const QPointer<QuestDisplay>& row : QList(_questDisplays)) {
    if (row) row->AttemptClaim();
  }
}

void QuestListDisplay::SetAllowedToEnterGame(bool allowed) {
  _allowedToEnterGame = allowed;
  for (const QPointer<QuestDisplay>& row : _questDisplays) {
    if (row) row->SetAllowedToEnterGame(allowed);
  }
}

// The content and the spinner are never both switched on: showing one hides the other.
void QuestListDisplay::SetLoadingIndicatorsShown(bool shown) {
  SceneObject::SetActive(questContainerContent, !shown);
  SceneObject::SetActive(questContainerLoading, shown);
}

// The commands hold copies of the strings they need, so they do not depend on the quest later. An
// unsupported type throws here, before the row's setup begins, and therefore ends the whole
// rebuild rather than one row.
QuestListDisplay::Command QuestListDisplay::CreateCommandForQuest(const Quest& quest, Command closeStreakWindow) {
  const auto& parameters = quest->TypeSpecificParameters();
  switch (quest->Type()) {
    case QuestType::PlayAnyGame: return EnterGameCommand(QuestType::PlayAnyGame, std::move(closeStreakWindow));
    case QuestType::LaunchGame: {
      const QString bundleId = parameters.BundleId.value_or(QString());
      // A quest for the app that is already running enters its game directly instead of opening an
      // app or store link.
      if (bundleId == Application::Identifier()) {
        Command enter = EnterGameCommand(QuestType::PlayingTargetedGame, std::move(closeStreakWindow));
        return [bundleId, enter] {
          Log().Log("Quest: launch game " + bundleId + " (which is us)");
          enter();
        };
      }
      const QString landingUrl = parameters.LandingUrl.value_or(QString());
      return [bundleId, landingUrl] {
        Log().Log("Quest: launch game " + bundleId);
        ULog::LogEvent("launched_quest", "quest_type", TypeName(QuestType::LaunchGame));
        AppRedirect::OpenAppOrStoreLink(bundleId, landingUrl, false);
      };
    }
    case QuestType::LaunchUrl: {
      const QString url = parameters.Url.value_or(QString());
      return [url] {
        Log().Log("Quest: open url " + url);
        ULog::LogEvent("launched_quest", "quest_type", TypeName(QuestType::LaunchUrl));
        // The server's address goes out only where the app may send one.
        SafeUrlOpening::Open(url, Log());
      };
    }
    // As a quest's own type this has no command; the value serves above only as the logged type
    // when a launch quest targets this app.
    case QuestType::PlayingTargetedGame: break;
  }
  throw ArgumentOutOfRangeError("Type");
}

QuestListDisplay::Command QuestListDisplay::EnterGameCommand(IndividualQuestConfig::QuestType type,
                                                             Command closeStreakWindow) {
  // The dashboard and the party power are looked up at the click, not when the row is built, so
  // the command acts on the state of that moment. The type only affects the log event.
  return [type, closeStreakWindow] {
    DashboardManager* dashboard = DashboardManager::Instance();
    if (!dashboard) {
      Console::Warning("User wants to enter game, but not in dashboard. Hide window instead");
      if (closeStreakWindow) closeStreakWindow();
      return;
    }
    const UserDataManager* data = UserDataManager::Instance();
    const auto urc = data ? data->GetUserRewardConfigCachedValue() : nullptr;
    // A party power of 0 stops the play with an alert, 1 lets it through. Without a cached
    // configuration the play goes ahead.
    if (urc && urc->PartyPower() <= 0) {
      Alert("Error", kNO_MORE_PARTY_POWER, true).SetPositiveButton("Okay").Show();
      return;
    }
    // Logged only after the checks above, so a refused play does not count as a launched quest.
    ULog::LogEvent("launched_quest", "quest_type", TypeName(type));
    dashboard->OnPlayButtonPressed();
  };
}

#include "moc_QuestListDisplay.cpp"
