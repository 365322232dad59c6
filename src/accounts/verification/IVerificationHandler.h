// What a code entry's strategy may tell the code entry view to do.
#pragma once

#include <QString>

class VerificationController;

class IVerificationHandler {
 public:
  virtual ~IVerificationHandler() = default;

  virtual void SetTopText(const QString& text) = 0;
  /// Styled text, built with `RichText`.
  virtual void SetBodyText(const QString& styledText) = 0;
  virtual void SetInvalidCode() = 0;
  virtual void SetRetriesExhausted() = 0;
  virtual void SetVerificationComplete() = 0;
  /// The flow leaves the view; the view lets its strategy go.
  virtual void SetFinished() = 0;
  virtual void ResetUI() = 0;
  virtual void AbortVerification() = 0;

  /// Whether the view shows this strategy's code entry now.
  virtual bool IsDrivenBy(const VerificationController* controller) const = 0;
};
