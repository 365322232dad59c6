keltrum_sources(
  chains/BaseEventProcessorConfig
  chains/DeepLinkEventProcessorConfig
  chains/EventArgs
  chains/LenientJson
  chains/NotificationCenterEventProcessorConfig
  chains/NotificationEventData
  chains/NotificationEventProcessorConfig
  chains/PageMessageProcessorConfig
  chains/PageMessages
  chains/ReferralEventProcessorConfig
  chains/SequentialEventHandler
  chains/DeepLinkEventProcessorAsset.qml
  chains/NotificationCenterEventProcessorAsset.qml
  chains/NotificationEventProcessorAsset.qml
  chains/ReferralEventProcessorAsset.qml

  links/ActionHandler
  links/AppLaunchCommand
  links/DeepLinkInfo
  links/DeepLinkManager
  links/IgnoreLinksInTestLoopHandler
  links/OpenNonSelfLinksHandler
  links/OpenableUrl

  notification_center/NotificationCenterArgs
  notification_center/NotificationCenterBaseHandler

  notifications/GameNotifications
  notifications/LaunchData
  notifications/NotificationId
  notifications/ScheduledNotification

  referral/CodeRedemption
  referral/DiscordVerificationLinkHandler
  referral/PromoRedemptionManager
  referral/ReferralArgs
  referral/ReferralBaseHandler
  referral/ReferralHandler
  referral/ReferralLinkHandler
  referral/ReferralShareHandler
  referral/PromoCodePage.qml
  referral/ReferralPanel.qml
)
