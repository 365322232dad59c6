/*
 * Clears the label on enabling, then fetches the uid at each identity change and writes it through
 * TextFor, unless the display was destroyed during the wait.
 */
#include "ui/widgets/AccountUidDisplay.h"

#include "backend/auth/IProxyUser.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/logging/ULog.h"
#include "framework/tasks/ComponentExtensions.h"

namespace {

constexpr qsizetype kGuestSuffixLength = 2;

void SetText(QQuickItem* label, const QString& text) {
  if (label) label->setProperty("text", text);
}

}  // namespace

// "A7_L" becomes "A7"; with trimming off it stays whole. A uid that is empty, or empty once
// trimmed, shows as `kUnknownUid`.
QString AccountUidDisplay::TextFor(const QString& uid, bool trimTrailingL) {
  const QString shown = trimTrailingL && Auth::HasLimitedAccountSuffix(uid) ? uid.chopped(kGuestSuffixLength) : uid;
  return shown.isEmpty() ? kUnknownUid : shown;
}

void AccountUidDisplay::OnEnable() {
  SetText(accountUidLabel, {});
  // An update that fails is reported as an error that nobody awaited; the label keeps its text.
  Auth::IdentityChangedImmediate(WhileEnabled(), [this](Auth::IProxyUser&) { ShowUid(); });
}

Task<> AccountUidDisplay::ShowUid() {
  const ScopedToken lifetime = ComponentExtensions::DestroyedOrExitedCancellationToken(this);
  const QString uid = co_await Auth::User().GetUidAsync();
  if (uid.isEmpty() && EnvironmentHelper::IsLimitedAccountEnabled()) {
    ULog::LogError("account uid display: received empty uid");
  }
  // The wait may outlast the display, so the token is tested before members are touched.
  if (!lifetime.Token().IsCancelled()) SetText(accountUidLabel, TextFor(uid, trimTrailingL));
}

#include "moc_AccountUidDisplay.cpp"
