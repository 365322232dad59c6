/*
 * Fills the one follow button for the network on offer and sends its press to the manager's alert.
 * Parts that the scene leaves unset are skipped.
 */
#include "messaging/follow/FollowButton.h"

#include "engine/core/Console.h"
#include "messaging/follow/FollowButtonManager.h"

void FollowButton::CreateFollowButton(int importedRewardAmount, const QString& importedImage, const QString& url,
                                      const QColor& color) {
  if (button) {
    // Without this, a button filled for a second network would also open the first one's alert.
    button->Clicked.Clear();
    button->Clicked.Subscribe(this, [url] {
      if (auto* manager = FollowButtonManager::Instance()) manager->PopUpMessage(url);
      Console::Log("FollowButton: Added listener");
    });
  }
  if (rewardAmount) rewardAmount->setProperty("text", QString::number(importedRewardAmount));
  if (icon) icon->setProperty("name", importedImage);
  if (fillColor) fillColor->setProperty("color", color);
  // The one button serves every network in turn: a network to follow gets back the text that a page to visit replaced.
  if (_templateFollowText) SetFollowText(*_templateFollowText);
}

void FollowButton::CreateFollowButton(int importedRewardAmount, const QString& importedImage, const QString& url,
                                      const QColor& color, const QString& importedFollowText) {
  // This puts the kept text back first, so the order matters: the page's name has to be written
  // after it.
  CreateFollowButton(importedRewardAmount, importedImage, url, color);
  if (!followText) return;
  // Taken only once, while the item still shows its own text; a later call would find the restored
  // text.
  if (!_templateFollowText) _templateFollowText = followText->property("text").toString();
  SetFollowText(importedFollowText);
}

void FollowButton::SetFollowText(const QString& text) {
  if (followText) followText->setProperty("text", text);
}
