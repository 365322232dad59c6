/*
 * Runs the survey from choice to exit. OnStart wires the buttons; choosing an emoji moves the
 * outline, stores the choice and enables submitting. Submit then sends the rating and remark and
 * leaves, while a submit before any choice only flashes the emoji panel and stays. Skip leaves
 * without sending.
 */
#include "cashout/survey/OpinionSurveyHandler.h"

#include "backend/functions/CloudFunctions.h"
#include "cashout/CashOutUI.h"
#include "engine/core/Text.h"
#include "engine/core/WeakListProperty.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Time.h"
#include "framework/logging/ULogPrefixer.h"
#include "framework/tasks/TaskExtensions.h"

namespace {

const ULogPrefixer& Log() {
  static const auto log = ULogPrefixer::Get<OpinionSurveyHandler>();
  return log;
}

// Same red, green and blue as the full yellow, so fading between the two changes only the opacity.
const QColor kClearYellow = QColor::fromRgbF(1, 0.92156863F, 0.015686275F, 0);
const QColor kYellow = QColor::fromRgbF(1, 0.92156863F, 0.015686275F, 1);
const QColor kRed = QColor::fromRgbF(1, 0, 0, 1);

QColor Blend(const QColor& from, const QColor& to, double factor) {
  // Clamped so that a late frame cannot overshoot the target colour. Halfway from yellow to red,
  // green goes from about 0.92 to 0.46 while red stays 1.
  const auto t = static_cast<float>(std::clamp(factor, 0.0, 1.0));
  return QColor::fromRgbF(
      from.redF() + (to.redF() - from.redF()) * t, from.greenF() + (to.greenF() - from.greenF()) * t,
      from.blueF() + (to.blueF() - from.blueF()) * t, from.alphaF() + (to.alphaF() - from.alphaF()) * t);
}

}  // namespace

QQmlListProperty<EmojiSelection> OpinionSurveyHandler::EmojisList() {
  return WeakListProperty(this, Emojis);
}

void OpinionSurveyHandler::OnStart() {
  if (SkipButton) SkipButton->Clicked.Subscribe(this, [this] { LeaveForTheDashboard(); });
  for (EmojiSelection* emoji : std::as_const(Emojis)) {
    if (!emoji || !emoji->Button) continue;
    // The handler keeps a weak pointer: if the emoji is gone by the time of a click, EmojiSelected
    // gets null and does nothing.
    const QPointer<EmojiSelection> choice = emoji;
    emoji->Button->Clicked.Subscribe(this, [this, choice] { EmojiSelected(choice); });
  }
  if (SubmitButton) SubmitButton->Clicked.Subscribe(this, [this] { OpinionSubmitted(); });
}

std::optional<int> OpinionSurveyHandler::SelectedRating() const {
  // Also none when the chosen emoji has been destroyed since.
  return _selectedEmoji ? std::optional(_selectedEmoji->Rating) : std::nullopt;
}

void OpinionSurveyHandler::EmojiSelected(EmojiSelection* emoji) {
  if (!emoji) return;
  // Clears every outline first, so that a second choice does not leave two of them showing.
  for (EmojiSelection* each : std::as_const(Emojis)) {
    if (each) SceneObject::SetActive(each->Outline, false);
  }
  _selectedEmoji = emoji;
  SceneObject::SetActive(emoji->Outline, true);
  // Signals on the first choice only; later choices find the flag already true.
  if (!std::exchange(_submitEnabled, true)) emit submitEnabledChanged();
}

void OpinionSurveyHandler::OpinionSubmitted() {
  if (!_submitEnabled) {
    FlashTheEmojiPanel();
    return;
  }
  // The flag stays true even if the chosen emoji or its button is destroyed, hence this second
  // test.
  if (_selectedEmoji && _selectedEmoji->Button) {
    const QString text = OptionalFeedbackField ? OptionalFeedbackField->property("text").toString() : QString();
    auto request = std::make_shared<Json>(Json{{USER_RATING, _selectedEmoji->Rating}, {USER_FEEDBACK, text}});
    // The answer is not awaited, so the player leaves at once, however long the call takes.
    TaskExtensions::FireAndForget(CloudFunctions::CallHttpsFunctionAsync(FEEDBACK_MESSAGE, std::move(request)));
    // The remark is the player's own words; only its length reaches the log, which analytics receives.
    Log().Log(Format("rating {0} with a remark of {1} characters", _selectedEmoji->Rating, text.size()));
  } else {
    Log().LogError("OpinionSurveyHandler -- Opinion submitted with no rating selected");
  }
  LeaveForTheDashboard();
}

void OpinionSurveyHandler::FlashTheEmojiPanel() {
  StartRoutine(FlashEmojiPanel());
}

Routine OpinionSurveyHandler::FlashEmojiPanel() {
  const std::array<std::pair<QColor, QColor>, 4> phases = {
      {{kClearYellow, kYellow}, {kYellow, kRed}, {kRed, kYellow}, {kYellow, kClearYellow}}};
  for (const auto& [from, to] : phases) {
    double elapsed = 0;
    // Four phases of 0.125 s make about half a second. With frames of 0.05 s a phase blends at 0,
    // 0.4 and 0.8, and the line after the loop sets the exact end colour.
    while (elapsed < kFlashPhaseSeconds) {
      // Tested anew on each pass, because the panel may be destroyed while the routine waits for a
      // frame.
      if (EmojiFlashPanel) EmojiFlashPanel->setProperty("color", Blend(from, to, elapsed / kFlashPhaseSeconds));
      co_await Wait::NextFrame();
      elapsed += Time::Delta(TimeBase::Scaled);
    }
    if (EmojiFlashPanel) EmojiFlashPanel->setProperty("color", to);
  }
}

void OpinionSurveyHandler::LeaveForTheDashboard() const {
  if (CashOutHandler) CashOutHandler->ToDashboardScene();
}

#include "moc_OpinionSurveyHandler.cpp"
