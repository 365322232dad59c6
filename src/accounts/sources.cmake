keltrum_sources(
  animation/LoadingAnimation
  verification/CashOutVerification
  verification/IVerificationHandler
  verification/VerificationController
  verification/VerificationHandler
  verification/VerificationView.qml
)
