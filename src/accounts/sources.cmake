keltrum_sources(
  animation/LoadingAnimation
  verification/IVerificationHandler
  verification/VerificationController
  verification/VerificationHandler
  verification/VerificationView.qml
)
