/*
 * Fills in the badge's texts and drives its animator. `_isHighlighted` holds the highlight whether
 * or not the animator could be told, and repeated requests are measured against it. `Setup`
 * applies highlight, tokens and bonus in one go, while `Flash` first drops the highlight and then
 * fires its trigger.
 */
#include "engagement/streak_panel/BadgeDisplay.h"

#include <cmath>

#include "data/models/Decimal.h"
#include "engine/motion/Animator.h"
#include "engine/scene/SceneObject.h"

namespace {

void SetText(QQuickItem* text, const QString& value) {
  if (text) text->setProperty("text", value);
}

}  // namespace

void BadgeDisplay::Setup(bool isHighlighted, const Decimal& rewardPercentage, bool showRequiredTokens,
                         int requiredTokens) {
  SetHighlighted(isHighlighted, false);
  SetShowRequiredTokens(showRequiredTokens);
  SetRequiredTokens(requiredTokens);
  // Hides the number and its percent text together; the percentage passed in is then ignored.
  if (!showRewardPercentage) {
    SceneObject::SetActive(rewardPercentageText, false);
    SceneObject::SetActive(percentageText, false);
    return;
  }
  ShowRewardPercentage(rewardPercentage);
}

void BadgeDisplay::ShowRewardPercentage(const Decimal& rewardPercentage) {
  SetText(rewardPercentageText, QString::number(BonusPercent(rewardPercentage)));
  SceneObject::SetActive(rewardPercentageText, true);
  SceneObject::SetActive(percentageText, true);
}

int BadgeDisplay::BonusPercent(const Decimal& rewardPercentage) {
  // Scaling by a hundred moves the point, so the decimal stays exact until it becomes a float.
  constexpr int kPercentDigits = 2;
  // 0.125 is 125 units at scale 3 and becomes 125 at scale 1, that is 12.5, which rounds to 12;
  // 0.375 gives 37.5 and rounds to 38. A scale below 2, as in 0.5, cannot be lowered by two and is
  // multiplied as a double instead.
  const Decimal percent = rewardPercentage.Scale() >= kPercentDigits
                              ? Decimal(rewardPercentage.Units(), rewardPercentage.Scale() - kPercentDigits)
                              : Decimal::FromDouble(rewardPercentage.ToDouble() * 100);
  // The default rounding mode takes halves to the even neighbour.
  return static_cast<int>(std::nearbyint(static_cast<float>(percent.ToDouble())));
}

void BadgeDisplay::SetHighlighted(bool isActive, bool transitionInstantly) {
  // No change means no signal and no animator call.
  if (_isHighlighted == isActive) return;
  // An animator forgets its parameters while its object is hidden, so only a shown badge is told.
  if (animator && SceneObject::IsActiveInHierarchy(Item())) {
    // A flash still pending would otherwise play over the new highlight state.
    animator->ResetTrigger(kFlash);
    if (transitionInstantly) {
      animator->SetTrigger(kInstantActive);
    } else {
      // Clears an instant request left from before, which would cut the animated transition short.
      animator->ResetTrigger(kInstantActive);
    }
    animator->SetBool(kActive, isActive);
  }
  _isHighlighted = isActive;
  emit highlightChanged();
}

void BadgeDisplay::Flash() {
  // Returns at once for a badge that is not highlighted, leaving just the flash trigger.
  SetHighlighted(false, true);
  if (animator) animator->SetTrigger(kFlash);
}

void BadgeDisplay::SetRequiredTokens(int requiredTokens) {
  SetText(requiredTokensText, QString::number(requiredTokens));
}

void BadgeDisplay::SetShowRequiredTokens(bool show) {
  SceneObject::SetActive(requiredTokensText, show);
}

void BadgeDisplay::OnPointerClick() {
  emit clicked();
}

#include "moc_BadgeDisplay.cpp"
