/*
 * Writes the platform's wording into the button whenever the component is enabled; anything but
 * iOS gets the Android text.
 */
#include "messaging/referral/ReferralButtonText.h"

#include "framework/environment/EnvironmentHelper.h"

QString ReferralButtonText::Text() {
  return EnvironmentHelper::IsIos() ? kIOS_REFERRAL_BUTTON_TEXT : kANDROID_REFERRAL_BUTTON_TEXT;
}

void ReferralButtonText::OnEnable() {
  if (referralButtonText) referralButtonText->setProperty("text", Text());
}

#include "moc_ReferralButtonText.cpp"
