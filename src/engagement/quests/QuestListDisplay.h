// The quest list of the streak window: one row per quest, open quests first and the nearest to done first among
// them, rebuilt whole when the quests change.
#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <map>

#include "data/models/QuestConfig.h"
#include "engagement/quests/QuestDisplay.h"

class QuestListDisplay : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlComponent* questTemplate MEMBER questTemplate)
  Q_PROPERTY(QQuickItem* questContainerContent MEMBER questContainerContent)
  Q_PROPERTY(QQuickItem* questContainerLoading MEMBER questContainerLoading)

 public:
  using Quest = QuestDisplay::Quest;
  using Command = QuestDisplay::Command;
  using PreviousProgressGetter = std::function<int(const Quest& quest)>;

  static constexpr auto kNO_MORE_PARTY_POWER =
      "You're out of Party Power. Come back when it’s refilled, explore other Zorvo games in the meantime!";

  static const ULogPrefixer& Log();

  /// Rebuilds the rows when the quests changed: another configuration object, or one whose reset time has passed.
  Task<> SetupAsync(std::shared_ptr<const QuestConfig> questConfig, Command closeStreakWindow, bool isCreatingWindow,
                    QuestDisplay::QuestClaimAttemptEventHandler onQuestClaimAttempt,
                    QuestDisplay::QuestClaimedEventHandler onQuestClaimed,
                    PreviousProgressGetter previousProgressGetter);
  /// For the window's forced claim: every row, in display order.
  Q_INVOKABLE void ClaimAll();
  void SetAllowedToEnterGame(bool allowed);
  void SetLoadingIndicatorsShown(bool shown);

  /// Quest id to place; two quests with one id are an `ArgumentError`.
  static std::map<QString, int> CreateQuestSortingOrder(const QuestConfig& config);
  /// What the button of a quest that cannot be claimed yet does.
  static Command CreateCommandForQuest(const Quest& quest, Command closeStreakWindow);

  const QList<QPointer<QuestDisplay>>& Rows() const { return _questDisplays; }

  QPointer<QQmlComponent> questTemplate;
  QPointer<QQuickItem> questContainerContent;
  QPointer<QQuickItem> questContainerLoading;

 private:
  Task<> Rebuild(std::shared_ptr<const QuestConfig> questConfig, Command closeStreakWindow,
                 QuestDisplay::QuestClaimAttemptEventHandler onQuestClaimAttempt,
                 QuestDisplay::QuestClaimedEventHandler onQuestClaimed, PreviousProgressGetter previousProgressGetter);
  bool HaveQuestsChanged(const QuestConfig* given) const;
  static Command EnterGameCommand(IndividualQuestConfig::QuestType type, Command closeStreakWindow);

  QList<QPointer<QuestDisplay>> _questDisplays;
  std::map<QString, int> _questSortingOrder;
  std::shared_ptr<const QuestConfig> _currentQuestConfig;
  bool _allowedToEnterGame = false;
};
