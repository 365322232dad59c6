// The short survey after a cash-out: a rating chosen from a row of emoji, an optional remark, submit and skip. The
// answer goes to the server, and either way the player leaves for the dashboard.
#pragma once

#include <QColor>
#include <QQmlListProperty>

#include "cashout/survey/EmojiSelection.h"
#include "engine/scene/Component.h"

class CashOutUI;

class OpinionSurveyHandler : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(CashOutUI* cashOutHandler MEMBER CashOutHandler)
  Q_PROPERTY(QQmlListProperty<EmojiSelection> emojis READ EmojisList)
  Q_PROPERTY(AbstractButton* submitButton MEMBER SubmitButton)
  Q_PROPERTY(AbstractButton* skipButton MEMBER SkipButton)
  Q_PROPERTY(QQuickItem* optionalFeedbackField MEMBER OptionalFeedbackField)
  Q_PROPERTY(QQuickItem* emojiFlashPanel MEMBER EmojiFlashPanel)
  /// A rating has been chosen, so the submit button looks ready.
  Q_PROPERTY(bool submitEnabled READ SubmitEnabled NOTIFY submitEnabledChanged)

 public:
  static constexpr auto FEEDBACK_MESSAGE = "recordFeedback";
  static constexpr auto USER_RATING = "stars";
  static constexpr auto USER_FEEDBACK = "text";
  static constexpr double kFlashPhaseSeconds = 0.125;

  QPointer<CashOutUI> CashOutHandler;
  QList<QPointer<EmojiSelection>> Emojis;
  QPointer<AbstractButton> SubmitButton;
  QPointer<AbstractButton> SkipButton;
  QPointer<QQuickItem> OptionalFeedbackField;
  QPointer<QQuickItem> EmojiFlashPanel;

  bool SubmitEnabled() const { return _submitEnabled; }
  /// The rating of the chosen emoji; none until one is chosen.
  std::optional<int> SelectedRating() const;

  Q_INVOKABLE void FlashTheEmojiPanel();

 signals:
  void submitEnabledChanged();

 protected:
  void OnStart() override;

 private:
  QQmlListProperty<EmojiSelection> EmojisList();
  void EmojiSelected(EmojiSelection* emoji);
  void OpinionSubmitted();
  Routine FlashEmojiPanel();
  void LeaveForTheDashboard() const;

  QPointer<EmojiSelection> _selectedEmoji;
  bool _submitEnabled = false;
};
