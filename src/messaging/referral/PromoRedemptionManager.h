// The promo-code screen: the player types a code, the server redeems it, and an alert tells how it went.
#pragma once

#include <QPointer>
#include <QQmlEngine>

#include "data/models/ServerResponse.h"
#include "engine/input/AbstractButton.h"
#include "engine/scene/Component.h"

class PromoRedemptionManager : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* promoCodeInputField MEMBER promoCodeInputField)
  Q_PROPERTY(QQuickItem* loadingScreen MEMBER loadingScreen)
  Q_PROPERTY(AbstractButton* submitButton MEMBER submitButton)

 public:
  /// The answer codes of "zorvosdk-resolveBuid", whose referral, promo and verification codes share one function.
  enum class PromoResponseCode {
    SelfRefer = 0,
    Unknown = 1,
    ReferralNotFound = 2,
    AlreadyActivated = 3,
    AlreadyReferred = 4,
    UnknownError = 5,
    DeadlineExceeded = 6,
    DiscordIDNotFound = 7,
    ZorvoEmailAlreadyVerified = 8,
    ZorvoEmailNotFound = 9,
    BuidNotFound = 10,
    Success = 11,
    DiscordVerificationSuccess = 12,
  };
  Q_ENUM(PromoResponseCode)

  struct PromoResult {
    /// A link to open after a success; empty for none.
    QString Action;
    QString Code;
    QString Message;
  };

  class PromoResponse;
  using IPromoResponse = IServerResponse<PromoResult, PromoResponseCode>;

  static constexpr auto PROMO_REDEMPTION_FUNC = "zorvosdk-resolveBuid";

  /// What the player reads for a refused code: the promo screen's wording, or that of links and verification.
  static QString PromoMessage(PromoResponseCode code);
  static QString ReferralMessage(PromoResponseCode code);

  /// An empty `code` means the input field's text.
  Q_INVOKABLE void SubmitPromoCode(const QString& code = {});

  QPointer<QQuickItem> promoCodeInputField;
  QPointer<QQuickItem> loadingScreen;
  QPointer<AbstractButton> submitButton;

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  Task<> SubmitAsync(QString code);
  void ShowDefaultSuccess(const PromoResult& result);
  void ShowDiscordSuccess(const PromoResult& result);
  void ClearInput();
  void SetLoading(bool isLoading);
  QString InputText() const;
};

/// The typed answer: its code under "code", and on success a link to open and a message.
class PromoRedemptionManager::PromoResponse final
    : public ServerResponse<PromoRedemptionManager::PromoResult, PromoRedemptionManager::PromoResponseCode> {
 public:
  PromoResponse();

  bool Success() const override;

 protected:
  QString ResultCodeKeyName() const override { return "code"; }
  PromoResult ParseResultFrom(const Json& data) const override;
};
