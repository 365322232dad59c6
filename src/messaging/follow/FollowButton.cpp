#include "messaging/follow/FollowButton.h"

#include "engine/core/Console.h"
#include "messaging/follow/FollowButtonManager.h"

void FollowButton::CreateFollowButton(int importedRewardAmount, const QString& importedImage, const QString& url,
                                      const QColor& color) {
  if (button) {
    button->Clicked.Clear();
    button->Clicked.Subscribe(this, [url] {
      if (auto* manager = FollowButtonManager::Instance()) manager->PopUpMessage(url);
      Console::Log("FollowButton: Added listener");
    });
  }
  if (rewardAmount) rewardAmount->setProperty("text", QString::number(importedRewardAmount));
  if (icon) icon->setProperty("name", importedImage);
  if (fillColor) fillColor->setProperty("color", color);
}

void FollowButton::CreateFollowButton(int importedRewardAmount, const QString& importedImage, const QString& url,
                                      const QColor& color, const QString& importedFollowText) {
  CreateFollowButton(importedRewardAmount, importedImage, url, color);
  if (followText) followText->setProperty("text", importedFollowText);
}
